#include "generators/word_problems/one_step.h"

#include <algorithm>
#include <iterator>

#include "generators/calculation/add_sub_grades_1_2.h"
#include "generators/calculation/add_sub_grades_3_5.h"

namespace quorvia {
namespace {

using enum Operation;

bool IsDataType(Whole data_type) { return data_type >= 1 && data_type <= 3; }

bool IsAdditive(Operation operation) { return operation == Add || operation == Subtract; }

// Gives 20, 100 and 1000 for data types 1, 2 and 3. Callers check the data type first.
Whole LimitOf(Whole data_type) { return data_type == 1 ? 20 : Pow10(data_type); }

Calculation AddSubWithin(RandomSource& random, Operation operation, Whole limit, Whole least_first = 1) {
  if (operation == Add) {
    const Whole first = random.RandomBetween(least_first, limit - 1);
    return Sum(first, random.RandomBetween(1, limit - first));
  }
  // Starting at 2 leaves at least 1 to take away and at least 1 as the result.
  const Whole first = random.RandomBetween(std::max<Whole>(least_first, 2), limit);
  return Difference(first, random.RandomBetween(1, first - 1));
}

// A story that compares two amounts tells of a difference no larger than the amount it is compared with, and of
// amounts of at least ten where they reach a hundred: no class plants 2 trees and the next one 92 more.
Calculation ComparedWithin(RandomSource& random, Operation operation, Whole limit) {
  const Whole least_first = limit > 20 ? 10 : 1;
  if (operation == Subtract) return AddSubWithin(random, operation, limit, least_first);
  const Whole first = random.RandomBetween(least_first, limit - 1);
  // With a limit of 100, a first amount of 30 gains at most 30, and one of 80 at most 20.
  return Sum(first, random.RandomBetween(1, std::min(first, limit - first)));
}

Calculation TwoDigitsNoCarry(RandomSource& random, Operation operation) {
  if (operation == Add) {
    const Whole tens = random.RandomBetween(1, 9);
    // Units stop at 8 so that the second number can always have at least 1 unit without a carry,
    // and so is never 0.
    const Whole units = random.RandomBetween(0, 8);
    const Whole added_tens = random.RandomBetween(0, 9 - tens);
    return Sum(10 * tens + units, 10 * added_tens + random.RandomBetween(1, 9 - units));
  }
  const Whole tens = random.RandomBetween(2, 9);
  const Whole units = random.RandomBetween(1, 9);
  const Whole taken_tens = random.RandomBetween(1, tens);
  // With equal tens the units taken must be fewer, or the difference could be 0: from 47, taking 4
  // tens allows 0 to 6 units, so at most 46. Units of at least 1 keep that range from being empty.
  const Whole taken_units = random.RandomBetween(0, taken_tens < tens ? units : units - 1);
  return Difference(10 * tens + units, 10 * taken_tens + taken_units);
}

// Each of the groups of a story holds at least two: no book tells of one can of oil a house or one kilogram a sack.
constexpr Whole kLeastShare = 2;

// count x factor, or that product divided by the factor.
Calculation TimesOrShared(Operation operation, Whole count, Whole factor) {
  // Whatever is not Multiply becomes a division, so callers turn sums and differences away first.
  // Dividing the product keeps the quotient whole: it is `count`.
  return operation == Multiply ? Product(count, factor) : Quotient(count * factor, factor);
}

Calculation TableFact(RandomSource& random, Operation operation, Whole last_table) {
  const Whole count = random.RandomBetween(kLeastShare, 10);
  return TimesOrShared(operation, count, random.RandomBetween(2, last_table));
}

// The factor comes first and bounds the count. Within 20, a factor of 9 leaves 20 / 9 = 2, just
// kLeastShare, so a larger factor would empty the range.
Calculation MakeMulDivWordData(RandomSource& random, Operation operation, Whole data_type) {
  const Whole factor = random.RandomBetween(2, 9);
  return TimesOrShared(operation, random.RandomBetween(kLeastShare, LimitOf(data_type) / factor), factor);
}

void AddWordProblem1250(CodeTable& table, const QString& code, Whole variant,
                        Calculation (*make)(RandomSource&, Operation), SourcePlace where = SourcePlace::current()) {
  table.Add(
      code,
      [variant, make](Problem& problem, RandomSource& random) {
        problem.ProblemVariant = variant;
        // Must precede the call of `make`, which is given the operation read back from the
        // problem.
        problem.SetOperation(random.Heads() ? Add : Subtract);
        problem.QuestionType = problem.QuestionSubType = random.RandomBetween(1, 4);
        const Calculation calculation = make(random, problem.MainOperation());
        problem.Operand1 = calculation.Operand1;
        problem.Operand2 = calculation.Operand2;
      },
      where);
}

}  // namespace

Calculation MakeAddSubWithin20(RandomSource& random, Operation operation) {
  return AddSubWithin(random, operation, 20);
}

// Making 10, or taking from it, does not count as carrying.
Calculation MakeAddSubWithin20NoCarry(RandomSource& random, Operation operation) {
  if (operation == Add) {
    const Whole first = random.RandomBetween(1, 18);
    // From 7 at most 3 is added, reaching 10; from 14 at most 5, reaching 19. A first number of 19
    // would leave nothing to add, hence the limit of 18.
    return Sum(first, random.RandomBetween(1, (first <= 9 ? 10 : 19) - first));
  }
  const Whole first = random.RandomBetween(2, 19);
  if (first <= 10) return Difference(first, random.RandomBetween(1, first - 1));
  // Above 10, either ten or more is taken, or no more than the units: from 14, 10 to 13 or 1 to 4.
  // Taking 5 to 9 would borrow.
  return Difference(first, random.Heads() ? random.RandomBetween(10, first - 1) : random.RandomBetween(1, first - 10));
}

void AddOneStepWordProblemCodes(CodeTable& table) {
  AddWordProblem1250(table, "1250", 1, MakeAddSubWithin20NoCarry);
  AddWordProblem1250(table, "FTQ1_2101", 2, MakeAddSubWithin20);
}

StoryCalculation MakeOneStepWithoutCarry(RandomSource& random, Operation operation, Whole data_type) {
  if (!IsAdditive(operation) || !IsDataType(data_type)) return std::nullopt;
  // Data types 2 and 3 both get two-digit numbers here.
  return data_type == 1 ? MakeAddSubWithin20NoCarry(random, operation) : TwoDigitsNoCarry(random, operation);
}

StoryCalculation MakeOneStepWithoutCarryToThreeDigits(RandomSource& random, Operation operation, Whole data_type) {
  // Only a three-digit sum or difference is settled here; the next call also does the refusing.
  if (IsAdditive(operation) && data_type == 3) return (operation == Add ? MakeAdd2210a : MakeSub2211a)(random);
  return MakeOneStepWithoutCarry(random, operation, data_type);
}

StoryCalculation MakeOneStepWithin100(RandomSource& random, Operation operation, Whole data_type) {
  if (!IsAdditive(operation) || !IsDataType(data_type)) return std::nullopt;
  return AddSubWithin(random, operation, data_type == 1 ? 20 : 100);
}

StoryCalculation MakeOneStepWithTwoCarries(RandomSource& random, Operation operation, Whole data_type) {
  if (IsAdditive(operation) && data_type == 3) return (operation == Add ? MakeAdd3104a : MakeSub3106a)(random);
  return MakeOneStepWithin100(random, operation, data_type);
}

// The data type is ignored, even an unknown one; only sums and differences are refused.
StoryCalculation MakeOneStepInTablesTo5(RandomSource& random, Operation operation, Whole) {
  if (IsAdditive(operation)) return std::nullopt;
  return TableFact(random, operation, 5);
}

StoryCalculation MakeOneStepInTablesTo10(RandomSource& random, Operation operation, Whole) {
  if (IsAdditive(operation)) return std::nullopt;
  return TableFact(random, operation, 10);
}

StoryCalculation MakeOneStepOfAnyOperation(RandomSource& random, Operation operation, Whole data_type) {
  // A multiplication or division of an unknown data type falls through to the next call, which
  // ends in none.
  if (!IsAdditive(operation) && IsDataType(data_type)) return MakeMulDivWordData(random, operation, data_type);
  return MakeOneStepWithTwoCarries(random, operation, data_type);
}

StoryCalculation MakeFirstStepMoreOrFewer(RandomSource& random, Operation operation, Whole data_type) {
  if (!IsAdditive(operation) || !IsDataType(data_type)) return std::nullopt;
  return ComparedWithin(random, operation, data_type == 1 ? 20 : 100);
}

StoryCalculation MakeFirstStepTimesMoreOrFewer(RandomSource& random, Operation operation, Whole data_type) {
  if (IsAdditive(operation) || !IsDataType(data_type)) return std::nullopt;
  // Data type 1 keeps the product within 20; the others use table facts, up to 10 x 9 = 90.
  return data_type == 1 ? MakeMulDivWordData(random, operation, data_type) : TableFact(random, operation, 9);
}

StoryCalculation MakeFirstStepWithin1000(RandomSource& random, Operation operation, Whole data_type) {
  // Checked before either branch, since both rely on LimitOf.
  if (!IsDataType(data_type)) return std::nullopt;
  if (!IsAdditive(operation)) return MakeMulDivWordData(random, operation, data_type);
  return ComparedWithin(random, operation, LimitOf(data_type));
}

OneStepFamily OneStepFamilyOf(Whole kind) {
  // Row order is the meaning of `kind`, counted from 1, so a new row belongs at the end. Asked for
  // a multiplication, the first row's generator gives none and Numbers turns to
  // MakeOneStepOfAnyOperation.
  constexpr OneStepFamily kFamilies[] = {
      {Add, Subtract, 2, MakeOneStepWithoutCarry},
      {Add, Subtract, 2, MakeOneStepWithin100},
      {Add, Subtract, 3, MakeOneStepWithoutCarryToThreeDigits},
      {Multiply, Divide, 3, MakeOneStepInTablesTo5},
      {Add, Subtract, 3, MakeOneStepWithTwoCarries},
      {Multiply, Divide, 3, MakeOneStepInTablesTo10},
      {Add, Divide, 3, MakeOneStepOfAnyOperation},
  };
  // A kind that the table does not know is that of 5.
  const Whole known = kind >= 1 && kind <= std::ssize(kFamilies) ? kind : 5;
  return kFamilies[known - 1];
}

TwoStepFamily TwoStepFamilyOf(Whole variant) {
  constexpr TwoStepFamily kFamilies[] = {
      {Add, Subtract, 2, MakeFirstStepMoreOrFewer},
      {Multiply, Divide, 2, MakeFirstStepTimesMoreOrFewer},
      {Add, Divide, 3, MakeFirstStepWithin1000},
  };
  // A variant that the table does not know tells of any operation.
  const Whole known = variant >= 1 && variant <= std::ssize(kFamilies) ? variant : 3;
  return kFamilies[known - 1];
}

}  // namespace quorvia
