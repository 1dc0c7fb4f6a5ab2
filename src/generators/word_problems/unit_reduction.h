#pragma once

#include <optional>
#include <vector>

#include "core/random.h"
#include "core/tables/records.h"

// So many items come to a total; what do so many others come to? `data_type` is that of the story's template.
namespace quorvia {

// The kinds of story, as a record's StoryKind and a problem's ProblemVariant hold them: the total of other items
// asked, or their count; a problem asks either before its story is drawn.
namespace unit_reduction {
inline constexpr Whole kAsksTotal = 1, kAsksCount = 2, kEitherKind = 3;
}  // namespace unit_reduction

struct UnitReduction {
  Whole FirstCount = 0;
  Whole UnitValue = 0;
  Whole SecondCount = 0;  // differs from the first

  Whole FirstTotal() const { return FirstCount * UnitValue; }
  Whole SecondTotal() const { return SecondCount * UnitValue; }
};

// An item's value is at least 2, or the least that the story's items hold.
// One-digit counts, and a first total within 100 (data type 1) or 1000. The second total is asked.
UnitReduction MakeUnitReductionOfSmallCounts(RandomSource& random, Whole data_type, Whole least_value = 2);
// The least that one item of a story holds: a bag holds 10 kg or more, a row 4 pupils, a shelf 5 books; 2 elsewhere.
Whole LeastItemValue(const StoryRecord& story);
// Whether a story buys things, at prices in nghìn đồng.
bool TellsOfPurchase(const StoryRecord& story);
// The numbers of a story of one kind: a purchase's, or MakeUnitReductionOfSmallCounts's with the least its items hold.
UnitReduction MakeUnitReductionFor(RandomSource& random, const StoryRecord& story);
// A few things at a price of some nghìn đồng, as a shop sells them: counts up to 10, the first total within 100.
UnitReduction MakePurchase(RandomSource& random);
// Counts of up to two digits, and a first total within 100, 1000 or 10000; none for another data type than 1 to 3.
std::optional<UnitReduction> MakeUnitReductionOfLargeCounts(RandomSource& random, Whole data_type);

// The places in the table of the stories whose numbers these draw: for a kind, kAsksTotal or kAsksCount, the stories
// of that kind up to data type 2, as MakeUnitReductionOfSmallCounts knows them; for either kind (any other), every
// story up to data type 3.
std::vector<Whole> UnitReductionStories(const std::vector<StoryRecord>& stories, Whole kind);

}  // namespace quorvia
