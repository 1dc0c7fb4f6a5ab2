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

  // Which of the entries, the numerator and denominator of the first new fraction and then of the second, are wrong.
  // They are compared exactly, whatever their length; an entry that is empty or no number is wrong. The common
  // denominator is the first one written over which both fractions can be written, and a denominator that differs
  // from it is wrong; a numerator is right that makes its fraction equal to its given one over its own denominator or
  // over the common one, so that where only a denominator is wrong, only it is marked.
  std::array<bool, 4> WrongEntries(const QStringList& entries) const;
  // Whether no entry is wrong.
  bool Accepts(const QStringList& entries) const;
};

}  // namespace quorvia
