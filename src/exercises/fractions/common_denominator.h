#pragma once

#include <QStringList>

#include <array>
#include <vector>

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

  // Which of the entries, the numerator and denominator of the first new fraction and then of the second, are wrong:
  // those that differ from the right answer nearest to them, which is the one over a common denominator that agrees
  // with them in the most entries. They are compared exactly, whatever their length; an entry that is empty or no
  // number is wrong. A numerator agrees where it makes its fraction equal to its given one over that denominator, so
  // that where only the denominators are wrong, only they are marked.
  std::array<bool, 4> WrongEntries(const QStringList& entries) const;
  // The right answers near the entries, each as the texts of the four boxes: over a denominator that the entries
  // write, or that stands under a numerator that they write, and over the least.
  std::vector<QStringList> RightAnswersNear(const QStringList& entries) const;
  // Whether no entry is wrong.
  bool Accepts(const QStringList& entries) const;
};

}  // namespace quorvia
