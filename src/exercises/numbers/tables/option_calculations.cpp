/*
 * Makes a sum or difference for a value by drawing one term and deriving the other number from it.
 * Without carrying or borrowing, the value's digits bound that draw, except in sums up to 10.
 */
#include "exercises/numbers/tables/option_calculations.h"

namespace quorvia {
namespace {

constexpr Whole kLargestOfTwoDigits = 99;

// No digit of it exceeds the digit of `limit` in the same place.
Whole DrawDigitsWithin(RandomSource& random, Whole limit) {
  // For a limit of 305 the tens can only be 0, so 204 may come out but not 214, and 305 - 204
  // borrows nothing.
  Whole number = 0;
  for (int place = 0; place < DigitCount(limit); ++place) {
    number += random.RandomBetween(0, DigitAt(limit, place)) * Pow10(place);
  }
  return number;
}

Whole DrawFirstTermWithoutCarry(RandomSource& random, Whole value) {
  if (value <= 10) return random.RandomBetween(0, value);
  if (value > kLargestOfTwoDigits) return value - DrawDigitsWithin(random, value);
  const Whole tens = value / 10;
  const Whole units = value % 10;
  // Taking all the tens leaves a second term of one digit, as in 47 = 45 + 2.
  const bool takes_all_tens = units != 0 && random.Heads();
  const Whole first_tens = takes_all_tens ? tens : random.RandomBetween(1, tens);
  return 10 * first_tens + random.RandomBetween(0, units);
}

// What is taken away borrows nothing when each of its digits and the value's add up to at most 9.
Whole DrawSubtrahendWithoutBorrow(RandomSource& random, Whole value) {
  // For 352 the limit is 999 - 352 = 647, which holds what each digit lacks to 9.
  if (value > kLargestOfTwoDigits) return DrawDigitsWithin(random, LargestNDigitNumber(DigitCount(value)) - value);
  const Whole tens = random.RandomBetween(value < 10 ? 1 : 0, 9 - value / 10);
  const Whole units = random.RandomBetween(0, 9 - value % 10);
  if (random.Heads()) return 10 * tens + units;
  const bool is_round = value >= 10 && value % 10 == 0;
  return is_round ? 10 * tens : units;
}

}  // namespace

Calculation DrawSumFor(RandomSource& random, Whole value, bool may_carry) {
  const Whole first = may_carry ? random.RandomBetween(1, value) : DrawFirstTermWithoutCarry(random, value);
  return Sum(first, value - first);
}

Calculation DrawDifferenceFor(RandomSource& random, Whole value, bool may_borrow, Whole range) {
  if (value >= range) return Difference(value, 0);
  // With borrowing, 45 in a range of 100 has at most 54 taken away, so the first number is at most
  // 99.
  const Whole taken =
      may_borrow ? random.RandomBetween(0, range - 1 - value) : DrawSubtrahendWithoutBorrow(random, value);
  return Difference(value + taken, taken);
}

}  // namespace quorvia
