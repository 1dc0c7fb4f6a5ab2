/*
 * Paints the icons in code: Drawn prepares a transparent canvas and hands its painter to a
 * callback that sets brushes and shapes, which FolderIcon does once for each icon state and
 * PlayIcon once.
 */
#include "platform/tree_icons.h"

#include <QPainter>

#include "platform/look.h"

namespace quorvia {
namespace {

// `paint` draws on a square of kTreeIconPixels.
QPixmap Drawn(const std::function<void(QPainter&)>& paint) {
  QPixmap pixmap(2 * kTreeIconPixels, 2 * kTreeIconPixels);
  // Makes the 48 by 48 pixels count as 24 by 24 units for the callbacks. It comes before the
  // painter, which takes its scale from the pixmap when it begins.
  pixmap.setDevicePixelRatio(2);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  paint(painter);
  return pixmap;
}

}  // namespace

// The tree shows an icon's "on" state while its node is open.
QIcon FolderIcon(QColor colour) {
  QIcon icon;
  for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
    const auto paint = [&](QPainter& painter) {
      painter.setBrush(colour.darker(130));
      painter.drawRoundedRect(QRectF(2, 4, 9, 6), 2, 2);
      painter.drawRoundedRect(QRectF(2, 6, 19, 14), 2, 2);
      painter.setBrush(colour);
      // The closed front covers the back's lower part; the open one leans right.
      if (state == QIcon::Off) return painter.drawRoundedRect(QRectF(2, 8.5, 19, 11.5), 2, 2);
      painter.drawPolygon(QPolygonF({{6, 11}, {24, 11}, {20.5, 20}, {2.5, 20}}));
    };
    icon.addPixmap(Drawn(paint), QIcon::Normal, state);
  }
  return icon;
}

QIcon PlayIcon() {
  return Drawn([](QPainter& painter) {
    painter.setBrush(colour::kGreen);
    painter.drawEllipse(QRectF(3, 3, 18, 18));
    painter.setBrush(colour::kWhite);
    painter.drawPolygon(QPolygonF({{9.5, 7.5}, {17, 12}, {9.5, 16.5}}));
  });
}

}  // namespace quorvia
