#pragma once

#include "core/random.h"
#include "platform/stage/item.h"

namespace quorvia {

// A board over the exercise that shows an addition or subtraction of numbers up to 10 as objects to count.
class CountingPanel : public Item {
 public:
  static bool CanShow(Operation operation, Whole a, Whole b);

  CountingPanel(Item* stage, Operation operation, Whole a, Whole b, RandomSource& random);

 private:
  void ShowAddition(Whole a, Whole b);
  void ShowSubtraction(Whole a, Whole b);
  void AddStrip(Whole count, QPointF top_left);
  void AddTag(const QString& name, QPointF strip, Whole object, double margin);
  double LeftOfRow(Whole count) const;

  Whole picture_set_;
};

}  // namespace quorvia
