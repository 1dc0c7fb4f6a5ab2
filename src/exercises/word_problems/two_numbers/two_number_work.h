#pragma once

#include <QStringList>

#include <optional>
#include <vector>

#include "core/arithmetic.h"
#include "core/problem.h"
#include "core/random.h"
#include "core/tables/records.h"
#include "generators/word_problems/two_numbers.h"
#include "services/steps/stepped_rows.h"

namespace quorvia {

// The problem slots of finding two numbers. ProblemVariant is the kind: 1 from their sum and difference, 2 from their
// sum and ratio, 3 from their difference and ratio. ProblemMode the form of the answer: 1 worked with the segment
// diagram, 2 worked without it, 3 the two numbers only. ProblemOption 1 a problem with numbers alone, 2 a story of a
// template, QuestionType its record among those of the kind. Operand1 the sum (kinds 1, 2) or the difference (3);
// Operand2 the difference (1) or the ratio's first term m (2, 3), Operand3 its second term n; AnswerBig and
// AnswerSmall the larger and smaller number, save in a story of kind 2, where AnswerBig is the number of m parts.
// Kind 1 works through twice the smaller number (ProblemKind 1) or twice the larger (2), and finds the last number
// by adding the difference (QuestionSubType 1) or from the sum. Kinds 2 and 3 leave the diagram out when UnitIndex
// is 2.
namespace two_numbers {
inline constexpr Whole kWithDiagram = 1, kWorkedWithoutDiagram = 2, kNumbersOnly = 3;  // ProblemMode
inline constexpr Whole kNumbersAlone = 1, kStory = 2;                                  // ProblemOption
inline constexpr Whole kThroughSmaller = 1, kThroughLarger = 2;                        // ProblemKind
inline constexpr Whole kAddsDifference = 1, kFromTheSum = 2;                           // QuestionSubType
inline constexpr Whole kDiagramShown = 1, kDiagramLeftOut = 2;                         // UnitIndex
}  // namespace two_numbers

TwoNumberKind KindOf(const Problem& problem);
// The template table of a kind.
const char* TemplateFileOf(TwoNumberKind kind);
bool ShowsWork(const Problem& problem);
bool ShowsDiagram(const Problem& problem);

// Draws the numbers of a problem, from a template record when one is given. False when its bounds allow none.
bool DrawTwoNumbers(Problem& problem, const TwoNumberRatioRecord* record, RandomSource& random);

// One line of the answer: its caption, then its pieces, where "[]" is a box; then the unit.
struct TwoNumberLine {
  QString Caption;
  QStringList Pieces;
  QString Unit;
  bool IsAnswer = false;
};

// What the pupil writes, with its wording and every accepted form of each line. The answer lines come last.
struct TwoNumberWork {
  QString Question;
  // The names of the numbers found first and second, with a capital and without a colon: the larger and the smaller
  // one, or in a story of kind 2 those of m and of n parts.
  QString First;
  QString Second;
  std::vector<TwoNumberLine> Lines;
  SteppedRows Rows;
};

// The wording of a story comes from its record; a problem with numbers alone has none.
TwoNumberWork WorkOf(const Problem& problem, const TwoNumberRecord* record);

// What the segment diagram of two numbers shows, before their calculation: a segment a number, the larger one on top,
// either to scale or in equal parts, a "?" on each, a brace that gives their sum, and the difference marked where the
// top segment passes the other.
struct TwoSegments {
  QString FirstName;  // captions of the rows, with a capital and without a colon
  QString SecondName;
  Whole First = 0;  // lengths, in any unit, or the numbers of parts
  Whole Second = 0;
  bool InParts = false;
  QString Sum;         // by the brace; none when empty
  QString Difference;  // beside the marked piece; none when empty
  // The difference is added to the bottom segment in dots, as twice the larger number is found; else the top
  // segment's piece is marked beneath it.
  bool DifferenceAdded = false;
};

// The diagram of a problem whose work is `work`.
TwoSegments SegmentsOf(const Problem& problem, const TwoNumberWork& work);

// Line `row` of the work as it reads in the form that the pupil's entries `texts` come nearest to, its signs as
// printed; a line of working begins with "= ".
QString CorrectedLine(const TwoNumberLine& line, const SteppedRows& rows, int row, const QStringList& texts = {});
// A piece of a line as it is printed: "x" as the times sign.
QString Printed(const QString& piece);

}  // namespace quorvia
