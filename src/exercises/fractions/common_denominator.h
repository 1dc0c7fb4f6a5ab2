#pragma once

#include <QStringList>

#include "core/numbers/fraction.h"

namespace quorvia {

// Two fractions brought to one denominator. Any common denominator will do, as long as each new fraction equals the
// one it stands for; the solution takes the least.
struct CommonDenominator {
  Fraction First;
  Fraction Second;
  Whole Least = 1;
  Whole FirstFactor = 1;  // Least / First.Denominator
  Whole SecondFactor = 1;

  explicit CommonDenominator(Fraction first, Fraction second);

  // Whether the entries, the numerator and denominator of the first new fraction and then of the second, are right.
  // They are compared exactly, whatever their length; an entry that is empty or no number is wrong.
  bool Accepts(const QStringList& entries) const;
};

}  // namespace quorvia
