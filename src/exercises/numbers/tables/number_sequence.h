#pragma once

#include "core/problem.h"
#include "core/random.h"

namespace quorvia {

// Numbers with a constant step on one of five pictures, some of them hidden.
struct NumberSequence {
  Whole Picture = 1;  // 1 to 3 have ten cells, 4 and 5 twelve
  Whole First = 0;
  Whole Step = 1;
  std::vector<Whole> HiddenCells;

  static NumberSequence Of(const Problem& problem);
  void StoreIn(Problem& problem) const;

  Whole Length() const { return Picture <= 3 ? 10 : 12; }
  Whole At(Whole cell) const { return First + cell * Step; }
};

// `range` is the number that the sequence does not pass (10, 15, 20, 30, 40 ... 90), or 1 for two digits and 2 for
// three. With 0 the sequence begins at `former_first`, provided that it then keeps to two digits.
NumberSequence DrawNumberSequence(RandomSource& random, Whole range, Whole former_first);

}  // namespace quorvia
