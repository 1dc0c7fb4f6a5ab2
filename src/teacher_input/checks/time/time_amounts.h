#pragma once

#include <set>

#include "teacher_input/checks/entries.h"

// The checks of the amounts of time that a teacher sets for calculation in columns, division and word problems.
namespace quorvia::input {

// Two amounts of the unit pair whose big unit is `unit`, in the order big, small, big, small.
void CheckTimeSum(const Entries& entries, Whole unit, Operation operation, Problem& draft);

// After CheckTimeSum: the sum or difference has the operation of one of its item's kinds (TimeColumnsKind, the
// ProblemKind of its draws), and carries or borrows where every kind of that operation does, and only there. An item
// without kinds takes any.
void CheckTimeSumKind(const std::set<Whole>& kinds, const Problem& draft);

enum class TimeScalingKind { Product, EvenQuotient, CarriedQuotient };
// An amount, big and small, and the factor that multiplies or divides it.
void CheckTimeScaling(const Entries& entries, Whole unit, TimeScalingKind kind, Problem& draft);
// After it: a product carries where every kind of its item (the ProblemKind of its draws) does, and only there.
void CheckTimeProductKind(const std::set<Whole>& kinds, const Problem& draft);

// A word problem on time: the unit pair (1 minutes, 2 hours), the story (1 to 3) and the operation, with the entries
// A, a, B, b and k; the second amount of a sum or difference, or the number k of a product or quotient, is empty when
// its boxes are hidden.
struct TimeStoryEntries {
  Whole Unit = 2;
  Whole Story = 1;
  Operation Sign = Operation::Add;
  Entries Values;  // A, a, B, b, k
};
void CheckTimeStory(const TimeStoryEntries& entries, Problem& draft);

}  // namespace quorvia::input
