#pragma once

#include "generators/calculation/calculation.h"

// Additions and subtractions of whole numbers from three digits up.
namespace quorvia {

void AddGrades3To5AddSubCodes(CodeTable& table);

// A three-digit number and one of up to three digits.
Calculation MakeAdd3103(RandomSource& random);  // only the units carry
Calculation MakeAdd3104(RandomSource& random);  // the units and the tens carry
Calculation MakeSub3105(RandomSource& random);  // only the units borrow
Calculation MakeSub3106(RandomSource& random);  // the units and the tens borrow

// Two three-digit numbers.
Calculation MakeAdd3104a(RandomSource& random);  // the units and the tens carry
Calculation MakeSub3106a(RandomSource& random);  // the units and the tens borrow

// Two four-digit numbers.
Calculation MakeAdd3206(RandomSource& random);  // with a carry
Calculation MakeSub3207(RandomSource& random);  // with a borrow

}  // namespace quorvia
