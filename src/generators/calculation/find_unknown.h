#pragma once

#include "generators/code_table.h"

// Equations within 100 with one unknown x. Each generator writes EquationKind, the known numbers a, b and c into
// Operand1 to Operand3, and x into ResultValue. The sums also write QuestionType, and the place of x into LayoutMode.
namespace quorvia {

// The values are those of the slot EquationKind.
enum class Unknown { Term = 1, Minuend, Subtrahend, Factor, Dividend, Divisor };

void AddFindUnknownCodes(CodeTable& table);

void MakeFindXFFX2101(Problem& problem, RandomSource& random);  // x + a = b
void MakeFindXFFX2102(Problem& problem, RandomSource& random);  // x + a + b = c
void MakeFindXFFX2103(Problem& problem, RandomSource& random);  // x - a = b
void MakeFindXFFX2104(Problem& problem, RandomSource& random);  // a - x = b
void MakeFindXFFX2201(Problem& problem, RandomSource& random);  // x * a = b
void MakeFindXFFX2202(Problem& problem, RandomSource& random);  // x : a = b
void MakeFindXFFX2301(Problem& problem, RandomSource& random);  // a : x = b

}  // namespace quorvia
