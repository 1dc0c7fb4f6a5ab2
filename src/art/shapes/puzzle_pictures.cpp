#include "art/shapes/puzzle_pictures.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QThreadPool>

#include <algorithm>
#include <future>
#include <map>
#include <mutex>

#include "art/kit/painting.h"
#include "platform/media/picture.h"

namespace quorvia {
namespace puzzle_art {
namespace {

constexpr const char* kFolder = "Khac/XepHinh/";
// Around the figure, in the board's twips, so that its outline shows whole.
constexpr double kMargin = 60;
// The gaps between pieces that lie side by side are closed by this much in the model's silhouette.
constexpr double kSeal = 40;

QPolygonF Polygon(const puzzle::Triangle& triangle) { return QPolygonF({triangle[0], triangle[1], triangle[2]}); }

QRectF Sheet(int puzzle) { return puzzle::FigureExtent(puzzle).adjusted(-kMargin, -kMargin, kMargin, kMargin); }

// Draws in the board's twips onto a picture of half that size.
void OnHalfSheet(QPainter& painter, QSizeF size, int puzzle) {
  const QRectF sheet = Sheet(puzzle);
  painter.scale(size.width() / sheet.width(), size.height() / sheet.height());
  painter.translate(-sheet.topLeft());
}

}  // namespace

namespace {

// The figure's outline, in the board's twips. Uniting the pieces and sealing the slivers between them costs many
// times the painting, so each figure's is worked out once.
QPainterPath SealedOutline(int puzzle) {
  QPainterPath figure;
  for (const puzzle::Triangle& triangle : puzzle::LaidTriangles(puzzle, puzzle::Solution(puzzle))) {
    QPainterPath piece;
    piece.addPolygon(Polygon(triangle));
    piece.closeSubpath();
    figure = figure.united(piece);
  }
  // Pieces that meet leave slivers between them; a thin stroke of the same fill seals them, and the holes that it
  // leaves are dropped, so that only the figure's outline is drawn.
  QPainterPathStroker sealing;
  sealing.setWidth(kSeal);
  sealing.setJoinStyle(Qt::RoundJoin);
  const QList<QPolygonF> outlines = figure.united(sealing.createStroke(figure)).simplified().toSubpathPolygons();
  QPainterPath sealed;
  for (const QPolygonF& outline : outlines) {
    const bool is_hole = std::ranges::any_of(outlines, [&](const QPolygonF& other) {
      return &other != &outline && other.boundingRect().contains(outline.boundingRect()) &&
             other.containsPoint(outline.first(), Qt::OddEvenFill);
    });
    if (!is_hole) sealed.addPolygon(outline);
  }
  return sealed;
}

// The outlines of every figure, worked out on other threads from the first time that one is wanted or prepared.
std::shared_future<QPainterPath> OutlineOf(int puzzle) {
  static std::mutex guard;
  static std::map<int, std::shared_future<QPainterPath>> outlines;
  const std::scoped_lock lock(guard);
  if (outlines.empty()) {
    for (const int each : puzzle::Puzzles()) {
      auto promise = std::make_shared<std::promise<QPainterPath>>();
      outlines[each] = promise->get_future().share();
      QThreadPool::globalInstance()->start([promise, each] { promise->set_value(SealedOutline(each)); });
    }
  }
  const auto found = outlines.find(puzzle);
  if (found != outlines.end()) return found->second;
  std::promise<QPainterPath> made;
  made.set_value(SealedOutline(puzzle));
  return outlines[puzzle] = made.get_future().share();
}

}  // namespace

void PrepareModels() { OutlineOf(puzzle::Puzzles().front()); }

void PaintModel(QPainter& painter, QSizeF size, int puzzle) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  OnHalfSheet(painter, size, puzzle);
  painter.setPen(QPen(kModelEdge, 36, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(kModelFill);
  painter.drawPath(OutlineOf(puzzle).get());
  painter.restore();
}

void PaintSolution(QPainter& painter, QSizeF size, int puzzle) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  OnHalfSheet(painter, size, puzzle);
  const puzzle::Board board = puzzle::Solution(puzzle);
  const puzzle::Layout& layout = puzzle::LayoutOf(puzzle);
  for (int slot = 0; slot < puzzle::kSlots; ++slot) {
    painter.save();
    painter.translate(layout.Slots[slot]);
    PaintPiece(painter, board[slot]);
    painter.restore();
  }
  painter.restore();
}

void PaintBin(QPainter& painter, QSizeF size) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const double w = size.width();
  const double h = size.height();
  const QColor body{0x5D, 0x8A, 0x5A};
  const QColor dark = body.darker(150);
  QPainterPath can;
  can.moveTo(w * 0.2, h * 0.3);
  can.lineTo(w * 0.8, h * 0.3);
  can.lineTo(w * 0.72, h * 0.96);
  can.lineTo(w * 0.28, h * 0.96);
  can.closeSubpath();
  painter.setPen(QPen(dark, 30, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(body);
  painter.drawPath(can);
  painter.setPen(QPen(body.lighter(140), 40, Qt::SolidLine, Qt::RoundCap));
  for (const double x : {0.38, 0.5, 0.62}) painter.drawLine(QPointF(w * x, h * 0.4), QPointF(w * x, h * 0.86));
  painter.setPen(QPen(dark, 30));
  FillRounded(painter, QRectF(w * 0.12, h * 0.16, w * 0.76, h * 0.12), 30, body.lighter(115));
  painter.drawRoundedRect(QRectF(w * 0.12, h * 0.16, w * 0.76, h * 0.12), 30, 30);
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(QRectF(w * 0.42, h * 0.06, w * 0.16, h * 0.1), 20, 20);
  painter.restore();
}

void PaintPiece(QPainter& painter, int piece, QColor fill, QColor edge) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(edge, 24, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(fill);
  // The edge lies inside the triangle, so that pieces side by side do not cover each other's.
  const puzzle::Triangle triangle = puzzle::PieceTriangle(piece);
  const QPointF middle = (triangle[0] + triangle[1] + triangle[2]) / 3;
  QPolygonF inset;
  for (const QPointF corner : triangle) {
    const QPointF out = corner - middle;
    const double length = std::hypot(out.x(), out.y());
    inset << corner - out / length * 24;
  }
  painter.drawPolygon(inset);
  painter.restore();
}

void PaintKeptPiece(QPainter& painter, int piece) {
  PaintKept(
      painter, QString("puzzle piece %1").arg(piece), QRectF({}, puzzle::PieceSize(piece)),
      [piece](QPainter& kept) { PaintPiece(kept, piece); }, Placing::OnWholePixels);
}

Picture Model(int puzzle) {
  return Picture(QString("%1mau%2.gif").arg(kFolder).arg(puzzle), Sheet(puzzle).size() / 2,
                 [puzzle](QPainter& painter, QSizeF size) { PaintModel(painter, size, puzzle); });
}

Picture Solution(int puzzle) {
  return Picture(QString("%1help%2.gif").arg(kFolder).arg(puzzle), Sheet(puzzle).size() / 2,
                 [puzzle](QPainter& painter, QSizeF size) { PaintSolution(painter, size, puzzle); });
}

Picture Bin() { return Picture(QString(kFolder) + "thungrac.gif", puzzle::kBinSize, PaintBin); }

}  // namespace puzzle_art

void AddPuzzlePictures(MediaLibrary& media) {
  for (const int puzzle : puzzle::Puzzles()) {
    const QSizeF size = puzzle_art::Model(puzzle).Size();
    media.AddDrawing(puzzle_art::Model(puzzle).Name(), size,
                     [puzzle](QPainter& painter, QSizeF size) { puzzle_art::PaintModel(painter, size, puzzle); });
    media.AddDrawing(puzzle_art::Solution(puzzle).Name(), size,
                     [puzzle](QPainter& painter, QSizeF size) { puzzle_art::PaintSolution(painter, size, puzzle); });
  }
  media.AddDrawing(puzzle_art::Bin().Name(), puzzle::kBinSize, puzzle_art::PaintBin);
}

}  // namespace quorvia
