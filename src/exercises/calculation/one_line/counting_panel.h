#pragma once

#include "core/problem.h"
#include "core/random.h"
#include "platform/stage/figure.h"

namespace quorvia {

// A board over the exercise that shows an addition or subtraction of numbers up to 10 as objects to count.
class CountingPanel : public Item {
 public:
  static bool CanShow(const Problem& problem);

  CountingPanel(Item* stage, const Problem& problem, RandomSource& random);

 private:
  void ShowAddition(Whole a, Whole b);
  void ShowSubtraction(Whole a, Whole b);
  void AddStrip(Whole count, QPointF top_left);
  void AddTag(const QString& name, QPointF strip, Whole object, double margin);

  Whole picture_set_;
  Figure* objects_;
};

}  // namespace quorvia
