#pragma once

#include "platform/stage/item.h"

namespace quorvia {

// The one box in which a window names the control under the pointer.
class ToolTip : public Item {
 public:
  enum class Side { Above, Below };
  enum class Edge { Left, Right };  // the edge of the control that the box lines up with

  explicit ToolTip(Item* parent);

  // `offset` moves the box down. An empty text shows nothing.
  void Show(const Item& control, const QString& text, Side side, Edge edge = Edge::Right, double offset = 0);
  void Hide() { hide(); }
  const QString& Text() const { return text_; }

 private:
  void Paint(QPainter& painter) override;

  QString text_;
};

}  // namespace quorvia
