/*
 * Provides a button drawn by a movie, which reports the pointer through commands, and one that
 * paints itself as a raised pill. The first ties its tool tip and its click to those commands; the
 * second leaves clicks to Item and only draws its state.
 */
#include "services/windows/button.h"

#include <QPainter>

namespace quorvia {
namespace {

constexpr double kGapBelow = 10;

}  // namespace

Button::Button(Item* parent, const QString& movie_file, const QRectF& area, ToolTip& tool_tip, const QString& tip,
               std::function<void()> click, ToolTip::Side side, ToolTip::Edge edge)
    : MovieItem(parent, "Flash/Button/" + movie_file, area) {
  // The tool tip is held by reference and must outlive the button. A disabled button still shows
  // its tip; enabled_ blocks only the click.
  OnCommand = [this, &tool_tip, tip, click = std::move(click), side, edge](const QString& command) {
    if (command == button_command::kEntered) {
      tool_tip.Show(*this, tip, side, edge, side == ToolTip::Side::Below ? kGapBelow : 0);
      return;
    }
    tool_tip.Hide();
    if (command != button_command::kLeft && enabled_ && click) click();
  };
}

void Button::SetEnabled(bool enabled) {
  enabled_ = enabled;
  GotoFrame(enabled ? kEnabledFrame : kDisabledFrame);
}

TextButton::TextButton(Item* parent, const QString& text, const QRectF& area, QColor fill, std::function<void()> click)
    : Item(parent, area), text_(text), fill_(fill) {
  OnClick(std::move(click));
}

void TextButton::Paint(QPainter& painter) {
  const double depth = Rect().height() * 0.08;
  const QRectF base = Rect().adjusted(0, depth, 0, 0);
  // At a height of 640 the depth is 51.2: the face rests that far above its darker base, and
  // pressing drops it onto the base, label included.
  const QRectF face = IsPressed() ? base : base.translated(0, -depth);
  const double radius = face.height() / 2;
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill_.darker(135));
  painter.drawRoundedRect(base, radius, radius);
  painter.setBrush(IsHovered() ? fill_.lighter(110) : fill_);
  painter.drawRoundedRect(face, radius, radius);
  DrawLine(painter, face, text_, {face.height() * 0.52 / kTwipsPerPoint, colour::kWhite, Face::Friendly});
}

}  // namespace quorvia
