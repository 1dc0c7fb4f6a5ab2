#pragma once

#include <vector>

#include "core/run_context.h"

// What the numbers of an item's problems keep, read from the item's own generator, so that a problem that the teacher
// types for the item keeps it too.
namespace quorvia {

struct NumberBounds {
  // The range of the item, as lessons name it ("trong phạm vi 20"): every number is at most this; 0 for an item whose
  // numbers go beyond the ranges that lessons name, that has decimals, or that has none in its number slots.
  Whole Largest = 0;
  bool Decimals = true;
  // Every number that is not 0 is a round multiple of this (round tens, hundreds or thousands), or 1.
  Whole Multiple = 1;

  friend bool operator==(const NumberBounds&, const NumberBounds&) = default;
};

// The ranges that lessons name, from the smallest.
inline constexpr Whole kNamedRanges[] = {10, 20, 100, 1000, 10'000, 100'000};

// The numbers of a problem in the slots that hold numbers: its operands and result, amounts of one or two units,
// sums of money, the small values (such as the sides of a figure) and a list of numbers. A slot that holds 0 counts as
// no number.
std::vector<ScaledDecimal> NumbersOf(const Problem& problem);
// The numbers of `after` in the slots where `before` held another number or none: those that a panel wrote.
std::vector<ScaledDecimal> NumbersWritten(const Problem& before, const Problem& after);

// The least named range, whole or decimal, and the roundness that hold every number of the problems.
NumberBounds BoundsHolding(const std::vector<Problem>& problems);

// The bounds of the item that `context` plays, from the problems that its generator draws with a fixed seed; no bounds
// for an item without a generator, and no named range from the fourth grade on.
NumberBounds BoundsOfItem(const RunContext& context);

// The bounds of the whole numbers that a grade of the first three is taught (to 100, 1000 and 100 000), for the items
// whose generator leaves their numbers to the window; none from the fourth grade on.
NumberBounds BoundsOfGrade(Whole grade);

// Whether the number keeps the bounds.
bool Keeps(const NumberBounds& bounds, const ScaledDecimal& number);

}  // namespace quorvia
