#pragma once

#include <QString>

#include <vector>

#include "core/problem.h"
#include "core/random.h"
#include "core/tables/records.h"

namespace quorvia {

// The tables of a counter word problem: the things that stories are told about, and one-step stories.
struct CounterTables {
  std::vector<ThingRecord> Objects;
  std::vector<StoryRecord> Stories;
};

// The problem slots of a counter word problem. OperationCode is 0 for an addition and 1 for a subtraction,
// QuestionSubType the group of things, ProblemKind the code of the thing, ProblemMode the story among those that suit
// the operation and the group; Operand1 and Operand2 are X and Y. HectareLitreFlag is kStoryKept when the story was
// chosen with the numbers, so that it is kept.
inline constexpr Whole kStoryKept = 1;
// Chooses the thing and the story; false when the tables have none for the group and the operation.
bool DrawCounterStory(Problem& problem, const CounterTables& tables, RandomSource& random);

// A sum X + Y or a difference X − Y within 20, told about things, and what the pupil writes.
struct CounterStory {
  bool Adds = true;
  Whole X = 0;
  Whole Y = 0;
  QString Text;
  QString FirstLine;   // of the summary, before X
  QString SecondLine;  // before Y
  QString Question;    // the summary's last line
  QString Solution;    // the sentence before the calculation
  QString Thing;       // the word after a number, such as "con gà"
  QString Picture;     // under Common/

  Whole Result() const { return Adds ? X + Y : X - Y; }
  // The counters of the two groups: the terms of a sum; of a difference, those taken away and those left.
  Whole FirstGroup() const { return Adds ? X : Y; }
  Whole SecondGroup() const { return Adds ? Y : Result(); }
  QString Sign() const { return Adds ? "+" : "-"; }
};

// None when the problem's thing or story is not in the tables.
std::optional<CounterStory> TellCounterStory(const Problem& problem, const CounterTables& tables, Whole x, Whole y);
// The file of the table that lacks what TellCounterStory did not find: the stories when none is the problem's, or else
// the things.
const char* MissingCounterTable(const Problem& problem, const CounterTables& tables);

}  // namespace quorvia
