#pragma once

#include <QString>

#include "core/arithmetic.h"

namespace quorvia {

// The numeral of 1 to 3999; empty for any other number.
QString ToRomanNumeral(Whole n);

}  // namespace quorvia
