/*
 * Makes lists of five numbers in which exactly one has the wanted divisibility. A NumberKind
 * describes numbers by their remainders, so a draw hits a fitting number at once instead of trying
 * until one fits. The public makers choose the kinds for the answer and the decoys, and MakeList
 * draws, mixes and locates them.
 */
#include "generators/calculation/divisibility.h"

#include <algorithm>

#include "generators/calculation/calculation.h"

namespace quorvia {
namespace {

// The numbers that leave one of some residues, in rising order, when divided by a modulus.
struct NumberKind {
  Whole Modulus;
  // Must be in rising order and not empty, since Draw relies on the first and last one.
  std::vector<Whole> Residues;

  Whole Draw(RandomSource& random, WholeRange range) const {
    // Uses only periods in which every residue stays within the range. For residues 1 and 5 modulo
    // 6 in 3 to 20 these are periods 1 and 2, so 5 and 19 are left out.
    const Whole first_period = MultipliersWithin(range, Modulus, Residues.front()).Low;
    const Whole last_period = MultipliersWithin(range, Modulus, Residues.back()).High;
    const Whole period = random.RandomBetween(first_period, last_period);
    return Modulus * period + random.RandomItem(Residues);
  }
};

// The multiples of `factor` that none of `excluded` divides.
NumberKind MultiplesOf(Whole factor, std::initializer_list<Whole> excluded = {}) {
  NumberKind kind{factor, {}};
  // The modulus is a multiple of each excluded divisor, so testing a residue settles its whole
  // class. Factor 2 without 3 gives modulus 6 and residues 2 and 4.
  for (const Whole divisor : excluded) kind.Modulus *= divisor;
  for (Whole residue = 0; residue < kind.Modulus; residue += factor) {
    if (std::ranges::none_of(excluded, [&](Whole divisor) { return residue % divisor == 0; })) {
      kind.Residues.push_back(residue);
    }
  }
  return kind;
}

// The divisor must be at least 2, as 1 would leave no residues.
NumberKind NonMultiplesOf(Whole divisor) { return MultiplesOf(1, {divisor}); }

// Each kind of decoy comes once from the lower and once from the upper half of the range.
DivisibilityList MakeList(RandomSource& random, DivisorPair divisors, WholeRange range, const NumberKind& answer,
                          const NumberKind& decoy, const NumberKind& other_decoy) {
  // The halves meet in the middle: 10 to 15 splits into 10 to 13 and 12 to 15.
  const WholeRange lower{range.Low, DivideRoundingUp(range.Low + range.High, 2)};
  const WholeRange upper{(range.Low + range.High) / 2, range.High};
  DivisibilityList list{divisors.first, divisors.second};
  list.Answer = answer.Draw(random, range);
  list.Numbers = {list.Answer, decoy.Draw(random, lower), decoy.Draw(random, upper), other_decoy.Draw(random, lower),
                  other_decoy.Draw(random, upper)};
  for (Whole& number : list.Numbers) std::swap(number, list.Numbers[random.RandomBetween(0, 4)]);
  // Counts from 1. Searching by value works because no decoy can equal the answer.
  list.Position = 1 + static_cast<int>(std::ranges::find(list.Numbers, list.Answer) - list.Numbers.begin());
  return list;
}

}  // namespace

DivisibilityList MakeDivisibleByBoth(RandomSource& random, Whole low, Whole high) {
  const auto [first, second] = random.RandomItem(kDivisorPairs);
  return MakeList(random, {first, second}, {low, high}, MultiplesOf(first * second), NonMultiplesOf(first),
                  NonMultiplesOf(second));
}

DivisibilityList MakeDivisibleByNeither(RandomSource& random, Whole low, Whole high) {
  const auto [first, second] = random.RandomItem(kDivisorPairs);
  // A decoy may be divisible by both numbers and is still wrong.
  return MakeList(random, {first, second}, {low, high}, MultiplesOf(1, {first, second}), MultiplesOf(first),
                  MultiplesOf(second));
}

DivisibilityList MakeDivisibleByFirstOnly(RandomSource& random, Whole low, Whole high) {
  auto [first, second] = random.RandomItem(kDivisorPairs);
  // Lets either number of the pair be the one that must divide.
  if (random.Heads()) std::swap(first, second);
  return MakeList(random, {first, second}, {low, high}, MultiplesOf(first, {second}), NonMultiplesOf(first),
                  MultiplesOf(second));
}

DivisibilityList MakeOneNotDivisible(RandomSource& random, Whole divisor, Whole low, Whole high) {
  const NumberKind decoy = MultiplesOf(divisor);
  // The 0 stands in place of a second divisor, and all four decoys are of one kind.
  return MakeList(random, {divisor, 0}, {low, high}, NonMultiplesOf(divisor), decoy, decoy);
}

DivisibilityList MakeOneDivisible(RandomSource& random, Whole divisor, Whole low, Whole high) {
  const NumberKind decoy = NonMultiplesOf(divisor);
  return MakeList(random, {divisor, 0}, {low, high}, MultiplesOf(divisor), decoy, decoy);
}

}  // namespace quorvia
