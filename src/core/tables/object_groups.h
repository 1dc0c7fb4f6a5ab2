#pragma once

#include <QString>

#include <span>
#include <vector>

#include "core/arithmetic.h"
#include "core/tables/records.h"

// The things that one-step stories are told about, in four groups: animals, toys, school things and food. The table
// of object names holds each code of a group with that group as its category.
namespace quorvia {

namespace object_group {
inline constexpr Whole kAnimals = 1, kToys = 2, kSchoolThings = 3, kFood = 4;
}  // namespace object_group
constexpr Whole kObjectGroupCount = 4;

// The codes of a group's things; none for a group outside 1 to 4.
std::span<const Whole> ObjectCodesOfGroup(Whole group);

// The codes of the things of a group that suit a story. The animals of a farm are those that a farm keeps by the
// hundred, not fish or birds; no story counts cats or dogs, of which a home keeps one or two. A shop, a market or a
// kitchen has any thing by the ten, though a school's kitchen buys no sweets; what a child owns, what a basket, a box
// or a teacher holds, and what a shop sells by the hundred are the small things that one has by the dozen: balls,
// not drums, apples, not watermelons. A market's stall sells balls, balloons, kites and teddy bears and the small
// school things.
std::span<const Whole> ObjectCodesForStory(Whole group, const StoryRecord& story);

// The one-step stories that a picture of a group's things tells, of twenty things at most: the sums (type 0) or the
// differences (type 1) of the stories of small numbers whose mask names the group, so that no farm keeps six hens.
std::vector<StoryRecord> PictureStories(const std::vector<StoryRecord>& stories, Whole type, Whole group);

// The mask of the stories that suit a group: "0001" for the animals to "1000" for food; "0000" for any other group.
QString MaskOfGroup(Whole group);

}  // namespace quorvia
