#pragma once

#include <QString>

#include <array>
#include <vector>

#include "core/problem.h"
#include "core/random.h"
#include "core/tables/records.h"
#include "generators/word_problems/unit_reduction.h"

namespace quorvia {

// The problem slots of a unit reduction: p items come to X; what do q of them come to (kind 1), or how many of them
// come to Y (kind 2)? ProblemVariant is the kind, 3 before a story of either kind is drawn; ProblemOption what the
// pupil writes: 0 the summary, the solution and the answer, 1 the solution and the answer, 2 the answer alone.
// ProblemKind is the story's place in the table, Operand1Real X, QuestionType p, NumberLimit q, Operand2Real Y.
// The values of the slots, with the kinds beside the stories that the generator draws.
namespace unit_reduction {
inline constexpr Whole kWithSummary = 0, kWithSolution = 1, kAnswerAlone = 2;  // ProblemOption
}  // namespace unit_reduction

struct UnitReductionStory {
  bool AsksCount = false;  // kind 2
  QString Question;
  std::array<QString, 3> Summary;  // the words after each summary box
  QString FirstLine;
  QString SecondLine;
  QString FirstUnit;
  QString SecondUnit;
  Whole Total = 0;                       // X
  Whole Groups = 0;                      // p
  Whole Asked = 0;                       // q, or Y
  Whole Share = 0;                       // d = X : p
  Whole Result = 0;                      // e
  std::array<Whole, 3> SummaryValues{};  // p, X, q or X, p, Y
  // The second line's numbers before and after its sign: d x q or Y : d.
  Whole SecondLeft() const { return AsksCount ? Asked : Share; }
  Whole SecondRight() const { return AsksCount ? Share : Asked; }
  QString SecondSign() const { return AsksCount ? ":" : "x"; }
};

// Draws a story that suits the problem's kind and its numbers; false when the table has none.
bool DrawUnitReduction(Problem& problem, const std::vector<StoryRecord>& stories, RandomSource& random);

// Whether the problem's numbers make a whole share and a whole result.
bool IsWholeUnitReduction(const Problem& problem);

UnitReductionStory TellUnitReduction(const Problem& problem, const StoryRecord& story);

}  // namespace quorvia
