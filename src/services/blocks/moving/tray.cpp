#include "services/blocks/moving/tray.h"

#include <QPainter>

#include "platform/look.h"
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
  painter.setPen(
      QPen(marked_ || IsHovered() ? palette::kCurrent.OnBoard : colour::kSky, marked_ ? kMarkedOutline : kOutline));
  painter.setBrush(kGround);
  painter.drawRoundedRect(Rect(), kRadius, kRadius);
}

}  // namespace quorvia
