#pragma once

#include "generators/calculation/calculation.h"

// Multiplications of whole numbers.
namespace quorvia {

void AddMultiplicationCodes(CodeTable& table);

// By a one-digit number.
Calculation MakeTimesTableFact(RandomSource& random);             // a fact of the times tables
Calculation MakeMul3115(RandomSource& random);                    // two digits, no carry
Calculation MakeMul3116(RandomSource& random);                    // three digits, no carry
Calculation MakeMul3117(RandomSource& random);                    // two digits, the units carry
Calculation MakeCarryingProductBelow10000(RandomSource& random);  // the units carry, the product is below 10 000

// The kinds of a word problem of one step in which one number is so many times another, as the slot ProblemKind
// holds them.
enum class RelationKind { TimesLarger = 1, TimesSmaller, HowManyTimes, WhatPart, GivenPart };

// The numbers of such a problem, of the kind in ProblemKind (drawn when it is none): the ratio (NumberLimit) from 2
// to 9, unless QuestionType names one, and two numbers in that ratio, the smaller from 2, in Operand1 and Operand2 as
// the story tells them.
void DrawRelationNumbers(Problem& problem, RandomSource& random);

}  // namespace quorvia
