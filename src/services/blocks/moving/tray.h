#pragma once

#include <functional>

#include "platform/stage/item.h"

namespace quorvia {

// A framed place on the board for things that are counted together. One that takes the pointer lights up under it.
class Tray : public Item {
 public:
  Tray(Item* parent, const QRectF& area) : Item(parent, area) {}

  bool IsMarked() const { return marked_; }
  void SetMarked(bool marked);

 protected:
  void Paint(QPainter& painter) override;
  // The tray with what `inside` paints on its ground, from a rendering kept for its size and outline; `detail` names
  // whatever `inside` paints.
  void PaintWith(QPainter& painter, const QString& detail, const std::function<void(QPainter&)>& inside);

 private:
  bool marked_ = false;
};

}  // namespace quorvia
