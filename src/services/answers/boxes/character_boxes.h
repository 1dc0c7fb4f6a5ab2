#pragma once

#include "services/answers/boxes/box_answer.h"

namespace quorvia {

enum class Order { LeftToRight, RightToLeft };

// A row of boxes of one character each, filled from one end.
class CharacterBoxes : public BoxAnswer {
 public:
  explicit CharacterBoxes(Order order) : order_(order) {}

  // Adds a box for each character of `text`; the boxes share `area` equally. Several runs continue one row.
  void AddRun(Item& parent, const QRectF& area, const QString& text, const QString& accepts = kDigits,
              const BoxStyle& style = {});

  // The keypad's comma empties a box that takes no comma.
  void KeypadKey(const QString& command) override;

 protected:
  int BoxToward(int index, Qt::Key key) const override;

 private:
  Order order_;
};

}  // namespace quorvia
