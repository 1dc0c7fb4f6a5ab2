#pragma once

#include <QString>

#include "core/arithmetic.h"

namespace quorvia {

// The Vietnamese reading of 1 to 12 digits, with a capital first letter; empty for any other text. As in class, every
// group of three after the first is read in full: 1 005 is "Một nghìn không trăm linh năm". Leading zeros are read
// too, as the decimals of a number need: "05" is "Không năm".
QString NumberToWords(const QString& digits);
QString NumberToWords(Whole number);

// The key by which two readings of a number compare. Besides letter case, blanks, "." and "," and the way the tone
// marks were typed, it leaves out what class writes either way: "ngàn" is "nghìn", "lẻ" is "linh", "tỷ" is "tỉ",
// "bốn" right after "mươi" is "tư", and a fraction's last "phần tư" is "phần bốn". Every other word counts as it
// stands, so that shortenings of speech ("hai tư", "hai mươi nhăm", "một nghìn linh năm") are not taken.
QString ReadingKey(const QString& reading);

}  // namespace quorvia
