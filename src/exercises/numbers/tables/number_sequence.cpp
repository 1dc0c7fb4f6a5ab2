/*
 * Draws a number sequence for a range and copies it to and from a Problem. The step is drawn
 * first, since it limits the choice of pictures, and both then limit the first number.
 */
#include "exercises/numbers/tables/number_sequence.h"

#include <algorithm>

#include "core/numbers/random_lists.h"

namespace quorvia {
namespace {

constexpr Whole kMostHidden = 5;

Whole DrawStep(RandomSource& random, Whole range) {
  if (range == 10 || range == 15) return 1;
  if (range == 20 || range == 30 || range == 40) return random.RandomBetween(1, 2);
  return random.RandomItem<Whole>({1, 2, 5});
}

// Twelve cells span eleven steps: 20 in twos would need 22, and 50 in fives 55.
bool AllowsTwelveCells(Whole range, Whole step) {
  return range != 10 && range != 15 && range != 50 && !(range == 20 && step == 2);
}

Whole LargestFirst(Whole range, Whole length, Whole step) {
  const Whole span = (length - 1) * step;
  if (range < 10) return (range == 2 ? 999 : 99) - span;
  // Ten cells in ones or twos stop a step short of the range, except that 10 itself is counted up to.
  const bool stops_short = length == 10 && step < 5 && range != 10;
  // Ten cells in twos up to 20 give 20 - 18 - 2 = 0, so the sequence runs from 0 to 18.
  return range - span - (stops_short ? step : 0);
}

}  // namespace

NumberSequence NumberSequence::Of(const Problem& problem) {
  return {problem.ClockFace, problem.NumberLimit, problem.ProblemKind, problem.NumberList};
}

void NumberSequence::StoreIn(Problem& problem) const {
  problem.ClockFace = Picture;
  // NumberLimit carries the first number here, and SequenceFilling hands that field back as
  // former_first for the next draw.
  problem.NumberLimit = First;
  problem.ProblemKind = Step;
  problem.QuestionType = std::ssize(HiddenCells);
  problem.NumberList = HiddenCells;
}

NumberSequence DrawNumberSequence(RandomSource& random, Whole range, Whole former_first) {
  NumberSequence sequence{.Step = DrawStep(random, range)};
  sequence.Picture = random.RandomBetween(1, AllowsTwelveCells(range, sequence.Step) ? 5 : 3);
  const Whole largest_first = LargestFirst(range, sequence.Length(), sequence.Step);
  // A former first of 50 in fives on twelve cells is drawn anew, since 99 - 55 allows at most 44.
  const bool keeps_first = range == 0 && former_first >= 0 && former_first <= largest_first;
  sequence.First = keeps_first ? former_first : random.RandomBetween(0, largest_first);
  sequence.HiddenCells = RandomPicks(random, sequence.Length() - 1, 0, random.RandomBetween(1, kMostHidden));
  std::ranges::sort(sequence.HiddenCells);
  return sequence;
}

}  // namespace quorvia
