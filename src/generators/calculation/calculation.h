#pragma once

#include <functional>

#include "generators/code_table.h"

namespace quorvia {

// One operation on whole numbers, as a generator hands it to its caller.
struct Calculation {
  Whole Operand1 = 0;
  Whole Operand2 = 0;
  Whole ResultValue = 0;
  Whole Remainder = 0;
};

inline Calculation Sum(Whole a, Whole b) { return {a, b, a + b}; }
inline Calculation Difference(Whole a, Whole b) { return {a, b, a - b}; }

using CalculationMaker = std::function<Calculation(RandomSource&)>;

// Adds codes whose problem is one calculation; the remainder goes into Operand3.
void AddCalculation(CodeTable& table, const QString& codes, Operation operation, CalculationMaker make);

}  // namespace quorvia
