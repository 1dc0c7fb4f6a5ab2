#pragma once

#include <QStringList>

#include <vector>

#include "core/problem.h"
#include "core/random.h"

namespace quorvia {

// The questions on a series of numbers, by ProblemMode. The first four form group 1 (UnitIndex 1), the rest group 2.
enum class SeriesQuestionKind {
  NumberAt = 1,
  PositionOf,
  Count,
  Sum,
  Increasing,
  Decreasing,
  Difference,
  Mean,
};

inline constexpr Whole kFewestSeriesNumbers = 2;
inline constexpr Whole kMostSeriesNumbers = 7;

// Draws a series of OperationCode numbers between Operand1Real and Operand2Real into NumberList, unless the teacher has
// typed it there already, and then the positions Operand1 and Operand2 (from 1) that the question names. The numbers
// differ, except for a mean, whose numbers have a whole average.
void CompleteSeriesProblem(Problem& problem, RandomSource& random);
// A new problem of the kind in ProblemMode: two to seven numbers from 10 to 9999, or to 999 for a mean.
void DrawSeriesProblem(Problem& problem, RandomSource& random);

struct SeriesQuestion {
  SeriesQuestionKind Kind;
  std::vector<Whole> Numbers;
  QString Question;
  // The entry that the hint and the solution give, and every entry that is right: a number that stands in the
  // series more than once is at any of its positions. For an ordering, the numbers in the order asked.
  QString Expected;
  QStringList Accepted;
  std::vector<Whole> Ordered;

  bool IsOrdering() const { return Kind == SeriesQuestionKind::Increasing || Kind == SeriesQuestionKind::Decreasing; }
};

SeriesQuestion AskAboutSeries(const Problem& problem);

}  // namespace quorvia
