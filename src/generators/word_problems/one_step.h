#pragma once

#include <optional>

#include "generators/calculation/calculation.h"

// The calculation behind a word problem. `data_type` is that of the story's template: 1 within 20, 2 within 100,
// 3 larger. A generator gives none for an operation or a data type that it does not know.
namespace quorvia {

void AddOneStepWordProblemCodes(CodeTable& table);

using StoryCalculation = std::optional<Calculation>;

// The sums and differences within 20 of a story about things that are counted; no term is 0.
Calculation MakeAddSubWithin20(RandomSource& random, Operation operation);
// The same without carrying or borrowing, for the first grade.
Calculation MakeAddSubWithin20NoCarry(RandomSource& random, Operation operation);

// Sums and differences without carrying or borrowing, of at most two digits.
StoryCalculation MakeOneStepWithoutCarry(RandomSource& random, Operation operation, Whole data_type);
// The same, but of three digits for data type 3.
StoryCalculation MakeOneStepWithoutCarryToThreeDigits(RandomSource& random, Operation operation, Whole data_type);
// Any sums and differences, at most within 100.
StoryCalculation MakeOneStepWithin100(RandomSource& random, Operation operation, Whole data_type);
// The same, but for data type 3 of three digits, carrying or borrowing twice.
StoryCalculation MakeOneStepWithTwoCarries(RandomSource& random, Operation operation, Whole data_type);
// Facts of the multiplication and division tables of 2 to 5, whatever the data type.
StoryCalculation MakeOneStepInTablesTo5(RandomSource& random, Operation operation, Whole data_type);
// Facts of the tables of 2 to 10, whatever the data type.
StoryCalculation MakeOneStepInTablesTo10(RandomSource& random, Operation operation, Whole data_type);
// All four operations: sums and differences as MakeOneStepWithTwoCarries, or a one-digit multiplier or divisor.
StoryCalculation MakeOneStepOfAnyOperation(RandomSource& random, Operation operation, Whole data_type);

// The first step of a two-step problem: Operand1 is given, and ResultValue is the second quantity.
// So many more or fewer, at most within 100.
StoryCalculation MakeFirstStepMoreOrFewer(RandomSource& random, Operation operation, Whole data_type);
// So many times more or fewer, within the tables.
StoryCalculation MakeFirstStepTimesMoreOrFewer(RandomSource& random, Operation operation, Whole data_type);
// All four operations, at most within 1000.
StoryCalculation MakeFirstStepWithin1000(RandomSource& random, Operation operation, Whole data_type);

// A calculation of a story's numbers, for an operation and a data type.
using StoryNumbers = StoryCalculation (*)(RandomSource& random, Operation operation, Whole data_type);

// The stories of a family of numbers, as a problem code sets it: the operations told, from `FirstOperation` to
// `LastOperation`, the largest data type of the stories, and the calculation of their numbers, for which `Otherwise`
// stands in where it knows no such story.
template <StoryNumbers Otherwise>
struct StoryFamily {
  Operation FirstOperation;
  Operation LastOperation;
  Whole LargestDataType;
  StoryNumbers Make;

  bool Tells(Operation operation) const { return FirstOperation <= operation && operation <= LastOperation; }
  // One of the operations told, each as likely.
  Operation DrawOperation(RandomSource& random) const {
    return static_cast<Operation>(
        random.RandomBetween(static_cast<double>(FirstOperation), static_cast<double>(LastOperation)));
  }
  StoryCalculation Numbers(RandomSource& random, Operation operation, Whole data_type) const {
    const StoryCalculation numbers = Make(random, operation, data_type);
    return numbers ? numbers : Otherwise(random, operation, data_type);
  }
};

// The one-step stories of the family that ProblemKind sets.
using OneStepFamily = StoryFamily<MakeOneStepOfAnyOperation>;
OneStepFamily OneStepFamilyOf(Whole kind);
// The two-step stories of the family that ProblemVariant sets: 1 so many more or fewer, 2 so many times more or fewer,
// 3 any. The operation and the calculation are those of the first step.
using TwoStepFamily = StoryFamily<MakeFirstStepWithin1000>;
TwoStepFamily TwoStepFamilyOf(Whole variant);

}  // namespace quorvia
