#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "core/number_text.h"
#include "core/problem.h"
#include "core/random.h"
#include "core/tables/records.h"
#include "generators/whole_range.h"

namespace quorvia {

// The problem slots of a percentage problem about a whole A, a part B and a percentage P, with B = A x P : 100.
// ProblemVariant asks for the percentage that B is of A (1), P % of A (2), or the number of which P % is B (3).
// ProblemMode 1 asks it in numbers, 2 in a story of the percentage table, whose place in the table is QuestionType.
// ProblemOption 0 asks for the working and the answer, 1 for the answer alone. A is Operand1 with Operand1Places,
// B Operand2 with Operand2Places, P ResultValue with ResultPlaces.
struct PercentStory {
  enum Asked : Whole { kPercentage = 1, kPartOfWhole = 2, kWholeOfPart = 3 };  // ProblemVariant
  static constexpr Whole kInNumbers = 1, kInAStory = 2;                        // ProblemMode
  static constexpr Whole kAsksWorking = 0, kAsksAnswerAlone = 1;               // ProblemOption

  Whole Kind = kPercentage;
  bool WithWorking = true;
  QString Question;
  QString AnswerLine;
  QString WorkingUnit;  // after the result of the working
  QString AnswerUnit;
  // The working in boxes, numbers and signs by turns: B : A = P/100 = P, P x A : 100 = B, or B x 100 : P = A. The
  // first and the third may change places in a product.
  std::vector<QString> Working;
  QString Answer;

  // Where the working has an equals sign before it: a box for each term.
  std::vector<int> EqualsBefore() const { return Kind == kPercentage ? std::vector{3, 4} : std::vector{5}; }
  bool HasSwappableFactors() const { return Kind != kPercentage; }
  // Where the working has the fixed 100, if it has one.
  std::optional<int> HundredAt() const {
    if (Kind == kPercentage) return std::nullopt;
    return Kind == kPartOfWhole ? 4 : 2;
  }
};

// The percentage, the whole and the part, as the slots hold them.
ScaledDecimal PercentOf(const Problem& problem);
ScaledDecimal WholeOf(const Problem& problem);
ScaledDecimal PartOf(const Problem& problem);

// Draws the numbers in the bounds of a story of the problem's kind, or of a problem in numbers when there is none;
// false when the problem asks for a story and the table has none of its kind.
bool DrawPercentage(Problem& problem, const std::vector<PercentRecord>& stories, RandomSource& random);

// Whether the part is the percentage of the whole, with numbers that a pupil can write.
bool IsSoundPercentage(const Problem& problem);

// The story of the problem; `story` is its record of the table when it asks in a story.
PercentStory TellPercentage(const Problem& problem, const std::optional<PercentRecord>& story);

}  // namespace quorvia
