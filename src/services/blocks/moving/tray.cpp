#include "services/blocks/moving/tray.h"

#include <QPainter>

#include "platform/look.h"
#include "platform/media/picture.h"
#include "platform/rectangles.h"
#include "services/palette.h"

namespace quorvia {
namespace {

constexpr QColor kGround{0x22, 0x57, 0x41};
constexpr double kRadius = 150;
constexpr double kOutline = 30;
constexpr double kMarkedOutline = 100;

}  // namespace

void Tray::SetMarked(bool marked) {
  marked_ = marked;
  update();
}

void Tray::Paint(QPainter& painter) {
  PaintWith(painter, {}, [](QPainter&) {});
}

// Filling and stroking a large rounded frame costs many times a copy of its pixels, and a board repaints its trays at
// every drop.
void Tray::PaintWith(QPainter& painter, const QString& detail, const std::function<void(QPainter&)>& inside) {
  const bool lit = marked_ || IsHovered();
  const double outline = marked_ ? kMarkedOutline : kOutline;
  const QString key = QString("tray %1x%2 %3 %4|%5")
                          .arg(Rect().width())
                          .arg(Rect().height())
                          .arg(lit ? "lit" : "plain")
                          .arg(outline)
                          .arg(detail);
  PaintKept(painter, key, Inset(Rect(), -outline / 2), [&](QPainter& kept) {
    kept.setPen(QPen(lit ? palette::kCurrent.OnBoard : colour::kSky, outline));
    kept.setBrush(kGround);
    kept.drawRoundedRect(Rect(), kRadius, kRadius);
    inside(kept);
  });
}

}  // namespace quorvia
