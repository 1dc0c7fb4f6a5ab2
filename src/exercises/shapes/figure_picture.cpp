/*
 * Fits a figure into the item's area once, in the constructor, and keeps the result in scale_ and
 * origin_, through which Place maps every figure coordinate. The constructor also hands the
 * circles, lines and dots to letters_ before it asks for a place for each letter, and Paint later
 * draws with the same mapping.
 */
#include "exercises/shapes/figure_picture.h"

#include <QPainter>

#include <cmath>

#include "platform/look.h"
#include "platform/rectangles.h"
#include "services/palette.h"

namespace quorvia {
namespace {

constexpr double kMargin = 420;  // twips round the figure for the letters
// This width and the dot radius go both to letters_ and to the painter, and neither is multiplied
// by scale_.
constexpr double kLineWidth = 45;
constexpr double kDotRadius = 55;
constexpr QColor kLine{0xF4, 0xF1, 0xE4};
constexpr QColor kCircle{0x9F, 0xDC, 0xFF};
constexpr QColor kDot = colour::kGold;

}  // namespace

FigurePicture::FigurePicture(Item* parent, const QRectF& area, VectorFigure figure, double letter_points)
    : Item(parent, area),
      figure_(std::move(figure)),
      letters_(kPointLetterText.Coloured(colour::kWhite).Resized(letter_points)) {
  QRectF extent;
  // QRectF's union ignores a rectangle without width and height, so a bare point would not count;
  // the tiny size makes it count.
  for (const FigurePoint& point : figure_.Points) extent |= QRectF(point.X, point.Y, 0.001, 0.001);
  for (const FigureCircle& circle : figure_.Circles) {
    extent |= QRectF(circle.X - circle.Radius, circle.Y - circle.Radius, 2 * circle.Radius, 2 * circle.Radius);
  }
  const QRectF room = Inset(Rect(), kMargin);
  // The tighter direction decides: an extent of 10 by 5 in a room of 3000 by 2000 gives min(300,
  // 400) = 300. The floor of 1 avoids dividing by zero for an empty figure.
  scale_ = std::min(room.width() / std::max(extent.width(), 1.0), room.height() / std::max(extent.height(), 1.0));
  origin_ = room.center() - extent.center() * scale_;

  letters_.Clear(Rect());
  for (const FigureCircle& circle : figure_.Circles) {
    letters_.AddCircle(Place(circle.X, circle.Y), circle.Radius * scale_, kLineWidth);
  }
  for (const QString& line : figure_.Lines) {
    for (int i = 1; i < line.size(); ++i) {
      const int from = figure_.IndexOf(line[i - 1]);
      const int to = figure_.IndexOf(line[i]);
      if (from < 0 || to < 0) continue;
      letters_.AddLine(QLineF(Place(figure_.Points[from].X, figure_.Points[from].Y),
                              Place(figure_.Points[to].X, figure_.Points[to].Y)),
                       kLineWidth);
    }
  }
  for (const FigurePoint& point : figure_.Points) letters_.AddDot(Place(point.X, point.Y), kDotRadius);
  for (int i = 0; i < static_cast<int>(figure_.Points.size()); ++i) {
    const FigurePoint& point = figure_.Points[i];
    letters_.Place(Place(point.X, point.Y), QString(point.Name), LetterDirection(i));
  }
}

QPointF FigurePicture::LetterDirection(int point) const {
  const FigurePoint& at = figure_.Points[point];
  QPointF away;
  for (const QString& line : figure_.Lines) {
    for (int i = 0; i < line.size(); ++i) {
      if (line[i] != at.Name) continue;
      // Both neighbours count, so an inner point of a line is pushed by two segments and an end by
      // one.
      for (const int j : {i - 1, i + 1}) {
        if (j < 0 || j >= line.size()) continue;
        const int other = figure_.IndexOf(line[j]);
        if (other < 0) continue;
        const QPointF towards(figure_.Points[other].X - at.X, figure_.Points[other].Y - at.Y);
        // Each neighbour adds a step of length 1, however far off it is: neighbours at (3, 0) and
        // (0, 4) from the point give (-1, -1).
        away -= towards / std::hypot(towards.x(), towards.y());
      }
    }
  }
  const double length = std::hypot(away.x(), away.y());
  // Opposite neighbours cancel out and a point on no line has no push, so such letters go up and
  // to the left.
  return length < 0.2 ? QPointF(-0.7, -0.7) : away / length;
}

void FigurePicture::Paint(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kCircle, kLineWidth));
  for (const FigureCircle& circle : figure_.Circles) {
    painter.drawEllipse(Place(circle.X, circle.Y), circle.Radius * scale_, circle.Radius * scale_);
  }
  painter.setPen(QPen(kLine, kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (const QString& line : figure_.Lines) {
    QPolygonF path;
    for (const QChar name : line) {
      const int point = figure_.IndexOf(name);
      if (point >= 0) path << Place(figure_.Points[point].X, figure_.Points[point].Y);
    }
    // A polyline is not closed by itself, so a closed outline has to repeat its first letter, as
    // in ABCA.
    painter.drawPolyline(path);
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(kDot);
  for (const FigurePoint& point : figure_.Points) painter.drawEllipse(Place(point.X, point.Y), kDotRadius, kDotRadius);
  letters_.DrawAll(painter, letters_.Style().Colour);
}

}  // namespace quorvia
