#pragma once

#include <compare>

#include "core/arithmetic.h"

namespace quorvia {

// How a sign is printed: "−" and "×" for the "-" and "x" that are typed. Any other text stays as it is.
inline QString PrintedSign(const QString& sign) { return sign == "-" ? "−" : sign == "x" ? "×" : sign; }
inline QString PrintedSign(Operation operation) { return PrintedSign(SignOf(operation)); }

// The sign that stands between two values that compare so: ComparisonSign(3 <=> 5) is "<".
inline QString ComparisonSign(std::strong_ordering order) { return order < 0 ? "<" : order > 0 ? ">" : "="; }

}  // namespace quorvia
