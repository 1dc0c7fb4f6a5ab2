#pragma once

#include "core/problem.h"
#include "core/random.h"

namespace quorvia {

// A whole number, a decimal or a fraction, as it is written and as it is read.
struct WrittenNumber {
  explicit WrittenNumber(const Problem& problem);

  QString Digits;       // of a fraction, the numerator
  QString Denominator;  // empty unless it is a fraction
  QString Words;

  bool IsFraction() const { return !Denominator.isEmpty(); }
  bool IsDecimal() const { return Digits.contains(u','); }
};

// What the generators leave to the reading windows: the terms of a fraction, and how a decimal's zeros are read.
void CompleteNumberToRead(Problem& problem, RandomSource& random);

}  // namespace quorvia
