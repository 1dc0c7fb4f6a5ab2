#pragma once

#include <QStringList>

#include "core/problem.h"

namespace quorvia {

// A calculation as it is written on one line, where no number keeps trailing zeros: 2,5 + 1,5 is 4.
struct WrittenLine {
  QStringList Terms;  // numbers and signs in turn
  QString Result;
  QString Remainder;  // empty for none

  static WrittenLine OfWholeNumbers(const Problem& problem);
  static WrittenLine OfTwoDecimals(const Problem& problem);
  static WrittenLine OfThreeNumbers(const Problem& problem);  // added and subtracted from left to right

  bool HasDecimals() const { return Terms.join("").contains(u','); }
  // The characters of its longest number.
  qsizetype LongestNumber() const;
};

}  // namespace quorvia
