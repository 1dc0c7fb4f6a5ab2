#pragma once

#include <QString>

#include "core/arithmetic.h"

namespace quorvia {

// The Vietnamese reading of 1 to 12 digits, with a capital first letter; empty for any other text. As in class, every
// group of three after the first is read in full: 1 005 is "Một nghìn không trăm linh năm". Leading zeros are read
// too, as the decimals of a number need: "05" is "Không năm".
QString NumberToWords(const QString& digits);
QString NumberToWords(Whole number);

}  // namespace quorvia
