#include "exercises/shapes/figure_picture.h"

#include <QPainter>

#include <cmath>

#include "platform/look.h"
#include "services/palette.h"

namespace quorvia {
namespace {

constexpr double kMargin = 330;  // twips round the figure for the letters
constexpr double kLineWidth = 45;
constexpr double kDotRadius = 55;
constexpr double kLetterDistance = 190;
constexpr TextStyle kLetterText{.Points = 15, .Colour = colour::kWhite, .Typeface = Face::Sans};
constexpr QColor kLine{0xF4, 0xF1, 0xE4};
constexpr QColor kCircle{0x9F, 0xDC, 0xFF};
constexpr QColor kDot = colour::kGold;

}  // namespace

FigurePicture::FigurePicture(Item* parent, const QRectF& area, VectorFigure figure)
    : Item(parent, area), figure_(std::move(figure)) {
  for (const FigurePoint& point : figure_.Points) extent_ |= QRectF(point.X, point.Y, 0.001, 0.001);
  for (const FigureCircle& circle : figure_.Circles) {
    extent_ |= QRectF(circle.X - circle.Radius, circle.Y - circle.Radius, 2 * circle.Radius, 2 * circle.Radius);
  }
}

QPointF FigurePicture::LetterDirection(int point) const {
  const FigurePoint& at = figure_.Points[point];
  QPointF away;
  for (const QString& line : figure_.Lines) {
    for (int i = 0; i < line.size(); ++i) {
      if (line[i] != at.Name) continue;
      for (const int j : {i - 1, i + 1}) {
        if (j < 0 || j >= line.size()) continue;
        const int other = figure_.IndexOf(line[j]);
        if (other < 0) continue;
        const QPointF towards(figure_.Points[other].X - at.X, figure_.Points[other].Y - at.Y);
        away -= towards / std::hypot(towards.x(), towards.y());
      }
    }
  }
  const double length = std::hypot(away.x(), away.y());
  return length < 0.2 ? QPointF(-0.7, -0.7) : away / length;
}

void FigurePicture::Paint(QPainter& painter) {
  if (figure_.Points.empty() && figure_.Circles.empty()) return;
  const QRectF room = Rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
  const double scale =
      std::min(room.width() / std::max(extent_.width(), 1.0), room.height() / std::max(extent_.height(), 1.0));
  const QPointF origin = room.center() - extent_.center() * scale;
  const auto place = [&](double x, double y) { return origin + QPointF(x, y) * scale; };

  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kCircle, kLineWidth));
  for (const FigureCircle& circle : figure_.Circles) {
    painter.drawEllipse(place(circle.X, circle.Y), circle.Radius * scale, circle.Radius * scale);
  }
  painter.setPen(QPen(kLine, kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (const QString& line : figure_.Lines) {
    QPolygonF path;
    for (const QChar name : line) {
      const int point = figure_.IndexOf(name);
      if (point >= 0) path << place(figure_.Points[point].X, figure_.Points[point].Y);
    }
    painter.drawPolyline(path);
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(kDot);
  for (const FigurePoint& point : figure_.Points) painter.drawEllipse(place(point.X, point.Y), kDotRadius, kDotRadius);
  for (int i = 0; i < static_cast<int>(figure_.Points.size()); ++i) {
    const FigurePoint& point = figure_.Points[i];
    const QPointF centre = place(point.X, point.Y) + LetterDirection(i) * kLetterDistance;
    const QRectF box(centre - QPointF(200, 200), QSizeF(400, 400));
    DrawLine(painter, box, QString(point.Name), kLetterText);
  }
}

}  // namespace quorvia
