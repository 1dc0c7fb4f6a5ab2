#pragma once

#include "generators/code_table.h"

// Equations within 100 with one unknown x. Each generator writes EquationKind, the known numbers a, b and c into
// Operand1 to Operand3, and x into ResultValue. The sums also write QuestionType, and the place of x into LayoutMode.
namespace quorvia {

// The values are those of the slot EquationKind.
enum class Unknown { Term = 1, Minuend, Subtrahend, Factor, Dividend, Divisor };
// Of QuestionType, where a term is unknown: a sum of two terms; any other value is of three.
inline constexpr Whole kSumOfTwoTerms = 1;

void AddFindUnknownCodes(CodeTable& table);

// Draws an equation of that unknown, as the problem code of its kind does; a term is one of two or of three.
void MakeEquation(Unknown unknown, bool has_three_terms, Problem& problem, RandomSource& random);

}  // namespace quorvia
