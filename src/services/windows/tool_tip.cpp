/*
 * Sizes the tooltip to its text, places it beside a control and keeps it inside the stage. Show
 * does the measuring and stores the text, and Paint later draws a dark pill with that text in it.
 */
#include "services/windows/tool_tip.h"

#include <QPainter>

#include "platform/look.h"
#include "platform/rectangles.h"
#include "platform/stage/stage_window.h"

namespace quorvia {
namespace {

constexpr TextStyle kStyle{14, colour::kWhite, Face::Friendly, false};
constexpr double kHeight = 460;
constexpr double kRise = 490;
constexpr double kPadding = 150;
constexpr double kOverhang = 250;
constexpr double kStageMargin = 60;
constexpr double kAboveEverything = 1e6;

}  // namespace

ToolTip::ToolTip(Item* parent) : Item(parent) {
  setObjectName("picUnderTTip");
  setZValue(kAboveEverything);
  // Clicks pass through the box to whatever lies under it.
  setAcceptedMouseButtons(Qt::NoButton);
  hide();
}

void ToolTip::Show(const Item& control, const QString& text, Side side, Edge edge, double offset) {
  text_ = text;
  const QRectF anchor = control.mapRectToScene(control.Rect());
  const QRectF room = Inset(StageWindow::kStage, kStageMargin);
  // The cap also keeps the bounds of the clamp below in order, which std::clamp requires.
  const double width = std::min(kStyle.Width(text) + 2 * kPadding, room.width());
  const double left = edge == Edge::Left ? anchor.left() : anchor.right() + kOverhang - width;
  // Above, the box starts 490 over the control and is 460 high, which leaves a gap of 30.
  const double top = offset + (side == Side::Above ? anchor.top() - kRise : anchor.bottom());
  SetArea(parentItem()->mapRectFromScene(std::clamp(left, room.left(), room.right() - width),
                                         std::clamp(top, room.top(), room.bottom() - kHeight), width, kHeight));
  setVisible(!text.isEmpty());
  update();
}

void ToolTip::Paint(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour::kInk);
  painter.drawRoundedRect(Rect(), kHeight / 2, kHeight / 2);
  DrawLine(painter, Rect(), text_, kStyle);
}

}  // namespace quorvia
