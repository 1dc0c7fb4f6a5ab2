/*
 * Generates sums and differences for grades 1 and 2 and binds them to codes. Many generators
 * settle the result first and split it through SumGiving or DifferenceGiving, because the digits
 * of the result tell which operands carry or borrow. Others draw operand digits directly or
 * describe the columns to DifferencesLike and SumsLike, and some sums are subtractions turned
 * round. Where a coin chooses between the full tens and a drawn number of tens, the first choice
 * makes the other operand a single digit, so that such problems come up at least half the time.
 */
#include "generators/calculation/add_sub_grades_1_2.h"

#include "generators/calculation/columns.h"

// Each generator draws its digits within bounds that follow from the digits before, so that the carry or borrow it
// promises holds by construction. Draws stand in statements of their own: C++ leaves the order of arguments open.
namespace quorvia {
namespace {

using namespace column_rules;

// Needs `first` from 0 to `sum`, or the second term turns negative.
Calculation SumGiving(Whole sum, Whole first) { return Sum(first, sum - first); }
// Needs a minuend no smaller than the difference: a difference of 7 with minuend 12 gives 12 - 5.
Calculation DifferenceGiving(Whole difference, Whole minuend) { return Difference(minuend, minuend - difference); }

// The sum starts at 1, so a `least_first` of 0 or 1 never leaves an empty range. The first term
// may take the whole sum, which makes the second 0.
Calculation AddWithin(RandomSource& random, Whole limit, Whole least_first) {
  const Whole sum = random.RandomBetween(1, limit);
  return SumGiving(sum, random.RandomBetween(least_first, sum));
}

// `greatest_difference` must not exceed `limit`, or no minuend is left. The subtrahend can be 0,
// when the minuend equals the difference. A least difference of 1 rules out taking a number from
// itself.
Calculation SubtractWithin(RandomSource& random, Whole limit, Whole least_difference, Whole greatest_difference) {
  const Whole difference = random.RandomBetween(least_difference, greatest_difference);
  return DifferenceGiving(difference, random.RandomBetween(difference, limit));
}

Calculation MakeAdd1103(RandomSource& random) { return AddWithin(random, 5, 0); }
Calculation MakeSub1104(RandomSource& random) { return SubtractWithin(random, 5, 0, 5); }
Calculation MakeAdd1105(RandomSource& random) { return AddWithin(random, 10, 0); }
// A difference of 0 belongs to the lessons on 0 alone.
Calculation MakeSub1106(RandomSource& random) { return SubtractWithin(random, 10, 1, 10); }

// Round tens.
Calculation MakeAdd1207a(RandomSource& random) {
  // At most 8 tens, so that one ten remains for the second term and the sum stays within 90.
  const Whole tens = random.RandomBetween(1, 8);
  return Sum(10 * tens, 10 * random.RandomBetween(1, 9 - tens));
}

// A round ten less a smaller one: taking a number from itself teaches nothing of the tens.
Calculation MakeSub1208a(RandomSource& random) {
  const Whole tens = random.RandomBetween(2, 9);
  return Difference(10 * tens, 10 * random.RandomBetween(1, tens - 1));
}

// The sum is a round ten.
Calculation MakeAdd2105a(RandomSource& random) {
  const Whole sum = 10 * random.RandomBetween(2, 9);
  const bool drawn_first = random.RandomBetween(1, 2) == 1;
  // Since the sum is round, a term that does not end in 0 forces the same on the other, and the
  // units make exactly 10: 40 is 13 + 27.
  const Whole term = random.RandomNotEndingIn0(1, sum - 1);
  return SumGiving(sum, drawn_first ? term : sum - term);
}

// The first term ends in `units`, and the units carry.
Calculation MakeAdd2105c9(RandomSource& random, Whole units) {
  const Whole tens = random.Heads() ? random.RandomBetween(1, 8) : 0;
  // The lowest digit that carries is `10 - units`, so `units` must be 1 to 9; 0 would leave the
  // range empty.
  const Whole second_units = random.RandomBetween(10 - units, 9);
  // The second tens stop at `8 - tens` because the carry adds one more. With 83 the second term is
  // 7 to 9, and the sum stays below 100.
  return Sum(10 * tens + units, 10 * random.RandomBetween(0, 8 - tens) + second_units);
}

// A two-digit minus a one-digit number, with a borrow.
Calculation MakeSub2106e(RandomSource& random) { return DifferencesLike({{{2, 9}, Blank}, kBorrow})(random); }

// A two-digit plus a one-digit number, with a carry.
Calculation MakeAdd2105d(RandomSource& random) {
  // Mixes two routes to the same kind of sum: 32 - 7 = 25 turned into 25 + 7, and digits drawn
  // directly. In the second, tens of at most 8 leave room for the carry.
  return OneOf({Undoing(MakeSub2106e), SumsLike({{{1, 8}, Blank}, kCarry})})(random);
}

// The minuend is a round ten or 100.
Calculation MakeSub2106a(RandomSource& random) {
  const Whole tens = random.RandomBetween(0, 9);
  const Whole difference = 10 * tens + random.RandomBetween(1, 9);
  // Above 90 the only round minuend is 100, and the range for `higher_tens` below would be empty.
  if (tens == 9) return DifferenceGiving(difference, 100);
  const Whole higher_tens = random.RandomBetween(tens + 1, 9);
  // The added 1 moves to a round ten above the difference. For 34, `tens` gives 40 - 6, while
  // `higher_tens` of 4 to 9 gives minuends from 50 to 100.
  return DifferenceGiving(difference, 10 * ((random.Heads() ? higher_tens : tens) + 1));
}

Calculation MakeSub2106b(RandomSource& random) { return DifferenceGiving(random.RandomNotEndingIn0(1, 99), 100); }

// The minuend ends in `units`, and the units borrow.
Calculation MakeSub2106d1(RandomSource& random, Whole units) {
  const bool may_take_tens = random.Heads();
  // Any larger digit forces the borrow, so `units` can be 8 at most.
  const Whole taken_units = random.RandomBetween(units + 1, 9);
  const Whole tens = random.RandomBetween(1, 9);
  // One ten is lent to the units, so at most `tens - 1` can be taken: 43 - 39 still leaves 4.
  const Whole taken_tens = may_take_tens ? random.RandomBetween(0, tens - 1) : 0;
  return Difference(10 * tens + units, 10 * taken_tens + taken_units);
}

// Three digits minus three, two or one, with no borrow. The subtrahend's leading digit is less than the one above it.
CalculationVariants Sub2211Variants() {
  // The order is part of the contract: AddVariants gives out letters by position, so the first
  // entry must stay the one with two three-digit numbers to match MakeSub2211a and MakeAdd2210a.
  return {MakeSub2211a, DifferencesLike({kUpperOnly, kLeadOfDifference, kNoBorrow}),
          DifferencesLike({kUpperOnly, {{0, 9}, Blank}, kLeadOfDifference})};
}

}  // namespace

// A sum of 10 is left out: its units would carry.
Calculation MakeAdd1203(RandomSource& random) {
  const Whole sum = random.RandomBetween(1, 18);
  if (sum < 10) return SumGiving(sum, random.RandomBetween(0, sum));
  // Shifts 10 to 18 up to 11 to 19. The first term holds the ten, so the second is at most the
  // sum's units: 15 splits from 10 + 5 to 15 + 0.
  return SumGiving(sum + 1, random.RandomBetween(10, sum + 1));
}

// Below 10 nothing is taken from 10, which would borrow; no number is taken from itself.
Calculation MakeSub1204(RandomSource& random) {
  const Whole difference = random.RandomBetween(1, 19);
  return DifferenceGiving(difference, random.RandomBetween(difference, difference > 9 ? 19 : 9));
}

Calculation MakeAdd2101(RandomSource& random) {
  const Whole sum = random.RandomBetween(11, 18);
  // The lower bound keeps the second term to one digit. A sum of 11 allows 2 to 9, a sum of 18
  // just 9.
  return SumGiving(sum, random.RandomBetween(sum - 9, 9));
}

Calculation MakeSub2102(RandomSource& random) {
  if (random.Heads()) return Difference(20, random.RandomNotEndingIn0(1, 19));
  const Whole difference = random.RandomBetween(2, 9);
  // The minuend's upper bound keeps the subtrahend at 9 or less: a difference of 2 allows just 11
  // - 9, a difference of 9 allows 11 - 2 up to 18 - 9.
  return DifferenceGiving(difference, random.RandomBetween(11, difference + 9));
}

Calculation MakeAdd2103(RandomSource& random) { return AddWithin(random, 20, 1); }
Calculation MakeSub2104(RandomSource& random) { return SubtractWithin(random, 20, 1, 19); }
Calculation MakeAdd2109(RandomSource& random) { return AddWithin(random, 100, 1); }
Calculation MakeSub2110(RandomSource& random) { return SubtractWithin(random, 100, 1, 99); }

// A given sum may be 0 to 100; 0 gives 0 + 0.
Calculation MakeSumWithin100WithoutCarry(RandomSource& random, std::optional<Whole> given_sum) {
  const Whole sum = given_sum ? *given_sum : random.RandomBetween(1, 99);
  if (sum < 10) return SumGiving(sum, random.RandomBetween(0, sum));
  const Whole tens = sum / 10;
  // Two round tens are the only split of a round sum without a carry, apart from those with a
  // one-digit first term, which do not arise here.
  if (sum % 10 == 0) return SumGiving(sum, 10 * random.RandomBetween(1, tens));
  // Taking no more units than the sum has prevents the carry. For 47 the first units are 0 to 7
  // and the first tens 1 to 4, as in 25 + 22 or 45 + 2.
  const Whole units = random.RandomBetween(0, sum % 10);
  const Whole fewer_tens = random.RandomBetween(1, tens);
  return SumGiving(sum, 10 * (random.Heads() ? tens : fewer_tens) + units);
}

// A given difference must be 0 to 99, since the minuend has at most 9 tens.
Calculation MakeDifferenceWithin100WithoutBorrowing(RandomSource& random, std::optional<Whole> given_difference) {
  const Whole difference = given_difference ? *given_difference : random.RandomBetween(0, 99);
  const Whole tens = difference / 10;
  if (tens > 0 && difference % 10 == 0) {
    const Whole minuend_tens = random.RandomBetween(tens, 9);
    const Whole units = random.RandomBetween(0, 9);
    // Both numbers share their units digit, as in 67 - 27 = 40; half the time both are round, as
    // in 60 - 20.
    return DifferenceGiving(difference, 10 * minuend_tens + (random.Heads() ? units : 0));
  }
  // Minuend units no smaller than the difference's leave nothing to borrow: for 34 they are 4 to
  // 9, as in 78 - 44.
  const Whole units = random.RandomBetween(difference % 10, 9);
  // Below 10 the drawn tens start at 1, so this choice gives a two-digit minuend.
  const Whole more_tens = random.RandomBetween(std::max<Whole>(tens, 1), 9);
  return DifferenceGiving(difference, 10 * (random.Heads() ? tens : more_tens) + units);
}

Calculation MakeAdd2105b(RandomSource& random) {
  const Whole tens = random.RandomBetween(1, 10);
  // Units stop at 8 because two digits add up to 18 at most, so a carry cannot leave 9. Ten tens
  // stand for 100 alone.
  const Whole sum = tens == 10 ? 100 : 10 * tens + random.RandomBetween(0, 8);
  // Sums of 10 to 18 split into two single digits.
  if (sum <= 18) return SumGiving(sum, random.RandomBetween(sum - 9, 9));
  if (sum % 10 == 0) return SumGiving(sum, random.RandomNotEndingIn0(1, sum - 1));
  // First units above the sum's units force the carry. For 53 they are 4 to 9 with 1 to 4 tens, as
  // in 27 + 26 or 47 + 6.
  const Whole units = random.RandomBetween(sum % 10 + 1, 9);
  const Whole fewer_tens = random.RandomBetween(1, tens - 1);
  return SumGiving(sum, 10 * (random.Heads() ? fewer_tens : tens - 1) + units);
}

Calculation SplitWithBorrow(RandomSource& random, Whole difference) {
  const Whole tens = difference / 10;
  if (tens == 9) return DifferenceGiving(difference, 100);
  // The subtrahend's units are this value less the difference's units. For 34 it is 10 to 13, so
  // they are 6 to 9; with 12 and 5 tens the problem is 62 - 28.
  const Whole units_column = random.RandomBetween(10, difference % 10 + 9);  // after borrowing
  // More tens would need 9 here, and 90 plus a column of at least 10 passes 99.
  if (tens == 8) return DifferenceGiving(difference, 80 + units_column);
  const Whole more_tens = random.RandomBetween(tens + 1, 8);
  return DifferenceGiving(difference, 10 * (random.Heads() ? more_tens : tens) + units_column);
}

Calculation MakeSub2106c(RandomSource& random) {
  const Whole tens = random.RandomBetween(1, 9);
  // The units start at 1, so the difference never ends in 0.
  return SplitWithBorrow(random, 10 * tens + random.RandomBetween(1, 9));
}

// Turning round a subtraction without a borrow gives a sum without a carry: 758 - 326 = 432
// becomes 432 + 326.
Calculation MakeAdd2210(RandomSource& random) { return Undoing(MakeSub2211)(random); }
Calculation MakeSub2211(RandomSource& random) { return OneOf(Sub2211Variants())(random); }

Calculation MakeAdd2210a(RandomSource& random) { return Undoing(MakeSub2211a)(random); }

Calculation MakeSub2211a(RandomSource& random) {
  return DifferencesLike({kLeadOfDifference, kNoBorrow, kNoBorrow})(random);
}

void AddGrades1And2AddSubCodes(CodeTable& table) {
  const auto add = [&](const QString& code, CalculationMaker make, SourcePlace where = SourcePlace::current()) {
    AddCalculation(table, code, Operation::Add, make, where);
  };
  add("1103", MakeAdd1103);
  add("1105", MakeAdd1105);
  add("1203", MakeAdd1203);
  // A lambda is needed because the default for the second parameter is lost when a function is
  // passed as a value.
  add("1207", [](RandomSource& random) { return MakeSumWithin100WithoutCarry(random); });
  add("1207a", MakeAdd1207a);
  add("2101", MakeAdd2101);
  add("2103", MakeAdd2103);
  add("2105a", MakeAdd2105a);
  add("2105b", MakeAdd2105b);
  add("2105d", MakeAdd2105d);
  add("2109", MakeAdd2109);
  AddVariants(table, "2210", Operation::Add, UndoingEach(Sub2211Variants()));
  for (int units = 1; units <= 9; ++units) {
    // `units` is captured by value because the maker runs after the loop has ended.
    add(QString("2105c%1").arg(units), [units](RandomSource& random) { return MakeAdd2105c9(random, units); });
  }

  const auto subtract = [&](const QString& code, CalculationMaker make, SourcePlace where = SourcePlace::current()) {
    AddCalculation(table, code, Operation::Subtract, make, where);
  };
  subtract("1104", MakeSub1104);
  subtract("1106", MakeSub1106);
  subtract("1204", MakeSub1204);
  subtract("1208", [](RandomSource& random) { return MakeDifferenceWithin100WithoutBorrowing(random); });
  subtract("1208a", MakeSub1208a);
  subtract("2102", MakeSub2102);
  subtract("2104", MakeSub2104);
  subtract("2106a", MakeSub2106a);
  subtract("2106b", MakeSub2106b);
  subtract("2106c", MakeSub2106c);
  subtract("2106e", MakeSub2106e);
  subtract("2110", MakeSub2110);
  AddVariants(table, "2211", Operation::Subtract, Sub2211Variants());
  // Stops at 8, as no digit is larger than 9 to force a borrow.
  for (int units = 1; units <= 8; ++units) {
    subtract(QString("2106d%1").arg(units), [units](RandomSource& random) { return MakeSub2106d1(random, units); });
  }
}

}  // namespace quorvia
