#pragma once

#include <QString>

#include <span>

#include "core/arithmetic.h"

// The things that one-step stories are told about, in four groups: 1 animals, 2 toys, 3 school things, 4 food. The
// table of object names holds each code of a group with that group as its category.
namespace quorvia {

constexpr Whole kObjectGroupCount = 4;

// The codes of a group's things; none for a group outside 1 to 4.
std::span<const Whole> ObjectCodesOfGroup(Whole group);

// The codes of the things of a group that suit a story, given by its text: the animals of a farm are those that a
// farm keeps by the hundred, not cats, dogs, fish or birds.
std::span<const Whole> ObjectCodesForStory(Whole group, const QString& story);

// The mask of the stories that suit a group: "0001" for group 1 to "1000" for group 4; "0000" for any other group.
QString MaskOfGroup(Whole group);

}  // namespace quorvia
