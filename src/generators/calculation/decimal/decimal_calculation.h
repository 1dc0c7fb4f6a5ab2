#pragma once

#include <functional>

#include "generators/code_table.h"

namespace quorvia {

// One operation on decimals. No operand has a trailing zero after its decimal sign.
struct DecimalCalculation {
  ScaledDecimal First;
  ScaledDecimal Second;
  ScaledDecimal Quotient = {};  // only of a division; windows work out the other results themselves

  // Writes the operands and the result with their places.
  void StoreIn(Problem& problem) const;
};

using DecimalMaker = std::function<DecimalCalculation(RandomSource&)>;

void AddDecimalCalculation(CodeTable& table, const QString& codes, Operation operation, DecimalMaker make,
                           SourcePlace where = SourcePlace::current());

// From 1 to the least of `limits`; 1 when that is 0.
Whole DrawPlacesUpTo(RandomSource& random, std::initializer_list<Whole> limits);

}  // namespace quorvia
