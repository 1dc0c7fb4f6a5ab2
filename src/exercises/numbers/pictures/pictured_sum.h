#pragma once

#include <array>

#include "core/arithmetic.h"

namespace quorvia {

// An addition or subtraction seen as two groups of things: the two addends, or what is taken away and what is left.
struct PicturedSum {
  // The sum or difference that two groups show.
  static PicturedSum OfGroups(bool adds, Whole first, Whole second) {
    return adds ? PicturedSum{adds, first, second} : PicturedSum{adds, first + second, first};
  }

  Operation Does() const { return Adds ? Operation::Add : Operation::Subtract; }
  Whole Result() const { return Apply(Does(), First, Second); }
  std::array<Whole, 2> Groups() const { return Adds ? std::array{First, Second} : std::array{Second, Result()}; }

  bool Adds;
  Whole First;
  Whole Second;
};

}  // namespace quorvia
