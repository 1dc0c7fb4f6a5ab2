#pragma once

#include <QStringList>

#include "core/problem.h"

namespace quorvia {

// An addition or subtraction as it is written in columns.
struct ColumnSum {
  QStringList Rows;
  QString Sign;
  QString Result;  // with as many places as the longest term has: 7,2 - 3,2 is 4,0

  static ColumnSum OfTwo(const Problem& problem);
  static ColumnSum OfThree(const Problem& problem);  // always an addition

  bool HasDecimals() const { return Result.contains(u','); }
};

}  // namespace quorvia
