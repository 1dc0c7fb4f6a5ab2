#pragma once

#include <optional>

#include "platform/stage/item.h"

namespace quorvia {

class Label;

// A group that is laid out at its natural size, in any coordinates, and then shown as a whole in the middle of the
// room it has: magnified for the back of the class where there is space, reduced where there is not.
// What the descendants of `group` cover, in the group's coordinates; with `shown_only`, those that show.
QRectF Extent(const QGraphicsItem& group, bool shown_only = false);

class Figure : public Item {
 public:
  static constexpr double kUsualZoom = 1.6;
  // The least zoom at which a text still reads from the back of the class.
  static constexpr double kReadableZoom = 0.72;

  Figure(Item* parent, const QRectF& room, double largest_zoom = kUsualZoom)
      : Item(parent), room_(room), largest_zoom_(largest_zoom) {}

  const QRectF& Room() const { return room_; }
  // The room of the next fit.
  void SetRoom(const QRectF& room) { room_ = room; }
  // The widest that a line may be and still read from the back of the class, the figure fitted across its room.
  double ReadableWidth() const { return room_.width() / kReadableZoom; }
  double LargestZoom() const { return largest_zoom_; }
  void SetLargestZoom(double zoom) { largest_zoom_ = zoom; }

  // The next fit first wraps `text` as WrapToFit does, once the rest of the figure is laid out.
  void WrapFirst(Label& text, double narrowest, double widest, const QSizeF& reach = {});

  // Hidden items count too, so that nothing moves when they appear.
  void Fit();
  void FitInto(const QRectF& room);
  // Fits what shows now into the middle of `room`, or as near it as `reach` lets what is hidden stay inside `reach`
  // too, so that nothing moves when it appears.
  void FitAround(const QRectF& room, const QRectF& reach);

 private:
  void WrapPending();

  QRectF room_;
  double largest_zoom_;
  struct Wrapping {
    Label* Text;
    double Narrowest;
    double Widest;
    QSizeF Reach;
  };
  std::optional<Wrapping> pending_;
};

// Wraps `text`, a label of `figure` that hangs from its top, at the width from `narrowest` to `widest` at which the
// figure fits its room largest, and moves what stands below the text by as much as the text grew or shrank, and what
// stands right of it by as much as it widened. A story above a tall board so takes fewer lines, and one beside a wide
// board more, before the figure is reduced. With a `reach`, what shows fits the room and what is hidden too fits the
// reach, as in FitAround.
void WrapToFit(Figure& figure, Label& text, double narrowest, double widest, const QSizeF& reach = {});

}  // namespace quorvia
