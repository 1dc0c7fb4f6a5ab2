#pragma once

#include <functional>
#include <vector>

#include "generators/code_table.h"
#include "generators/whole_range.h"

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
inline Calculation Product(Whole a, Whole b) { return {a, b, a * b}; }
inline Calculation Quotient(Whole a, Whole b) { return {a, b, a / b, a % b}; }

// The largest number of six, seven, eight or nine digits.
inline Whole DrawLargeLimit(RandomSource& random) { return LargestNDigitNumber(random.RandomBetween(6, 9)); }

using CalculationMaker = std::function<Calculation(RandomSource&)>;
using CalculationVariants = std::vector<CalculationMaker>;

// Runs one of the variants, each as likely as the others.
CalculationMaker OneOf(CalculationVariants variants);
// The additions that undo subtractions; they carry only where those borrow.
CalculationMaker Undoing(CalculationMaker subtract);
CalculationVariants UndoingEach(CalculationVariants subtractions);

// Adds codes whose problem is one calculation; the remainder goes into Operand3.
void AddCalculation(CodeTable& table, const QString& codes, Operation operation, CalculationMaker make,
                    SourcePlace where = SourcePlace::current());
// The same for codes that give only the two operands and leave the result to their window.
void AddOperands(CodeTable& table, const QString& codes, Operation operation, CalculationMaker make,
                 SourcePlace where = SourcePlace::current());
// Adds the variants as `stem` with the letters a, b, c..., and `stem` alone for any one of them.
void AddVariants(CodeTable& table, const QString& stem, Operation operation, const CalculationVariants& variants,
                 SourcePlace where = SourcePlace::current());

}  // namespace quorvia
