/*
 * Builds functions that draw a pair of unit numbers, from lists or from a range, and combines them
 * into new ones by swapping or by choosing among them. The rules hold copies of their lists and of
 * other rules, so they can outlive the arguments they were made from.
 */
#include "generators/measures/unit_pairs.h"

#include <algorithm>

namespace quorvia {
namespace {

// Limits the rules drawn from a range; pairs from explicit lists may lie further apart.
constexpr Whole kMostSteps = 3;

}  // namespace

UnitPairRule Units(std::vector<Whole> first, std::vector<Whole> second) {
  return [=](RandomSource& random) { return UnitPair{random.RandomItem(first), random.RandomItem(second)}; };
}

UnitPairRule SameUnit(std::vector<Whole> units) {
  return [=](RandomSource& random) {
    const Whole unit = random.RandomItem(units);
    return UnitPair{unit, unit};
  };
}

UnitPairRule AnyUnits(Whole lowest, Whole highest) {
  return [=](RandomSource& random) {
    const Whole first = random.RandomBetween(lowest, highest);
    return UnitPair{first,
                    random.RandomBetween(std::max(lowest, first - kMostSteps), std::min(highest, first + kMostSteps))};
  };
}

UnitPairRule DifferentUnits(Whole lowest, Whole highest) {
  return [any = AnyUnits(lowest, highest), highest](RandomSource& random) {
    UnitPair units = any(random);
    // An equal pair moves to a neighbour, so 2, 2 becomes 2, 3, and at the top 3, 3 becomes 3, 2.
    // This needs lowest < highest.
    if (units.Second == units.First) units.Second += units.First == highest ? -1 : 1;
    return units;
  };
}

UnitPairRule RisingUnits(Whole lowest, Whole highest) {
  return [=](RandomSource& random) {
    const Whole first = random.RandomBetween(lowest, highest - 1);
    return UnitPair{first, random.RandomBetween(first + 1, std::min(highest, first + kMostSteps))};
  };
}

UnitPairRule Swapped(UnitPairRule rule) {
  return [rule = std::move(rule)](RandomSource& random) {
    const UnitPair units = rule(random);
    return UnitPair{units.Second, units.First};
  };
}

UnitPairRule EitherWay(const UnitPairRule& rule) { return UnitsByOneOf({rule, Swapped(rule)}); }

UnitPairRule UnitsByOneOf(std::vector<UnitPairRule> rules) {
  return [rules = std::move(rules)](RandomSource& random) { return random.RandomItem(rules)(random); };
}

}  // namespace quorvia
