#pragma once

#include <QString>

#include <vector>

// A whole number of up to twelve digits taken apart. Parts come highest first and keep their leading zeros.
namespace quorvia {

struct NumberPart {
  QString Name;
  QString Digits;
  int LowestPlace;  // 0 is the units
};

// 1 045 678 gives 1, 0, 4, 5, 6, 7, 8.
std::vector<NumberPart> SplitPlaceDigits(const QString& digits);
// It gives 1, 045, 678.
std::vector<NumberPart> SplitClasses(const QString& digits);
// It gives 1, 045, 6, 7, 8: classes down to the thousands, then places.
std::vector<NumberPart> SplitPlaceGroups(const QString& digits);

}  // namespace quorvia
