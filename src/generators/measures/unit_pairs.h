#pragma once

#include <cstdlib>
#include <functional>
#include <vector>

#include "core/random.h"

// The ways in which conversions and comparisons choose their two units.
namespace quorvia {

struct UnitPair {
  Whole First = 0;
  Whole Second = 0;

  Whole Distance() const { return std::abs(First - Second); }
  bool FirstIsLarger() const { return First > Second; }
};

using UnitPairRule = std::function<UnitPair(RandomSource&)>;

// Each unit from its own list; one that is listed twice comes twice as often.
UnitPairRule Units(std::vector<Whole> first, std::vector<Whole> second);
// One unit of the list, on both sides.
UnitPairRule SameUnit(std::vector<Whole> units);

// Two units of lowest..highest that are at most three steps apart: possibly equal, different, or the second larger.
UnitPairRule AnyUnits(Whole lowest, Whole highest);
UnitPairRule DifferentUnits(Whole lowest, Whole highest);
UnitPairRule RisingUnits(Whole lowest, Whole highest);

UnitPairRule Swapped(UnitPairRule rule);
// These two give their alternatives an equal chance.
UnitPairRule EitherWay(const UnitPairRule& rule);
UnitPairRule UnitsByOneOf(std::vector<UnitPairRule> rules);

}  // namespace quorvia
