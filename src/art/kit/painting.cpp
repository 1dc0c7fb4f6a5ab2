#include "art/kit/painting.h"

#include <numbers>

namespace quorvia {

Sheet::Sheet(QPainter& painter, const QRectF& room, QSizeF size) : painter_(painter) {
  const double scale = std::min(room.width() / size.width(), room.height() / size.height());
  painter.save();
  painter.translate(RectAround(room.center(), size * scale).topLeft());
  painter.scale(scale, scale);
}

void FillRounded(QPainter& painter, const QRectF& area, double radius, const QBrush& fill) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawRoundedRect(area, radius, radius);
}

void FillPill(QPainter& painter, const QRectF& area, const QBrush& fill) {
  FillRounded(painter, area, std::min(area.width(), area.height()) / 2, fill);
}

QRectF FillRaised(QPainter& painter, const QRectF& area, double radius, double depth, QColor face, QColor edge) {
  const QRectF top = area.adjusted(0, 0, 0, -depth);
  FillRounded(painter, top.translated(0, depth), radius, edge);
  FillRounded(painter, top, radius, face);
  return top;
}

void FillStar(QPainter& painter, QPointF centre, double radius, QColor fill, double degrees) {
  QPolygonF outline;
  for (int corner = 0; corner < 10; ++corner) {
    const double angle = (degrees + corner * 36) * std::numbers::pi / 180;
    outline << centre + QPointF(std::sin(angle), -std::cos(angle)) * radius * (corner % 2 == 0 ? 0.9 : 0.45);
  }
  painter.setPen(QPen(fill, radius * 0.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(fill);
  painter.drawPolygon(outline);
}

void DrawCaption(QPainter& painter, const QRectF& area, const QString& text, double height, QColor ink,
                 Qt::Alignment alignment) {
  TextStyle style{height / kTwipsPerPoint, ink, Face::Friendly};
  if (const double width = style.Width(text); width > area.width()) style.Points *= area.width() / width;
  DrawLine(painter, area, text, style, alignment);
}

}  // namespace quorvia
