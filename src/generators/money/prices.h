#pragma once

#include <array>
#include <vector>

#include "core/problem.h"
#include "core/random.h"

// Lists of prices whose total stays within a bound.
namespace quorvia {

// Money comes in levels 1 to 3: sums up to 1000, 10 000 and 100 000 đồng.
inline Whole MoneyLevelLimit(Whole level) { return Pow10(level + 2); }

// The banknotes of a level that a problem shows: 2 to 3 of them count at level 1, 2 to 4 above (NumberLimit). Three
// notes are drawn, MoneyAmount2, 1 and 4, and above level 1 a fourth, MoneyAmount3; ItemList lists them in that order.
void DrawShownNotes(Whole level, Problem& problem, RandomSource& random);

struct CappedSum {
  Whole LeastTerm = 0;
  Whole Reserve = 0;  // what each term leaves of the cap for every term still to come; at least LeastTerm
  Whole Cap = 0;
};

std::vector<Whole> DrawCappedSum(RandomSource& random, Whole count, const CappedSum& sum);

// Prices of three drawn digits, which stand at the given place values, highest first. They add up without a carry,
// and their leading digits to 8 at most.
std::vector<Whole> DrawPricesWithoutCarry(RandomSource& random, Whole count, const std::array<Whole, 3>& place_values);

}  // namespace quorvia
