#pragma once

#include <QStringList>

#include <array>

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

  // Which of the entries (numerator and denominator of the first new fraction, then of the second) are right. Entries
  // may have any length: one that is no number, or too long for one, is wrong. When both fractions keep their values
  // over different denominators, the denominators are the wrong entries.
  std::array<bool, 4> Judge(const QStringList& entries) const;
};

}  // namespace quorvia
