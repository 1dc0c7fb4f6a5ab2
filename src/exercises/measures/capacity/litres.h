#pragma once

#include <QString>

#include <compare>
#include <vector>

#include "core/problem.h"
#include "core/random.h"

// The litre exercises with pictures of containers: reading, comparing, adding and subtracting litres.
namespace quorvia::litres {

// What the problem asks, in ProblemVariant.
enum class LitreKind { Reading = 1, Comparing = 2, Adding = 3, Subtracting = 4 };

struct Container {
  QString Name;
  QString Picture;  // under Common/
  Whole Capacity;   // litres
};

// The nineteen household containers, in the order in which problems name them by row.
const std::vector<Container>& ContainerTable();
// The rows of the containers that a subtraction takes litres from.
inline constexpr Whole kSubtractionRows[] = {6, 12, 16, 17, 18};

// One container shown with its amount.
struct Shown {
  Whole Row = 0;
  Whole Litres = 0;
};

// A problem as drawn. The groups are stored in the Problem: NumberList holds the rows and ItemList the litres, the
// first group's before the second's; Operand1 and Operand2 count the two groups. A subtraction keeps the litres
// poured in Operand3, its pouring picture 1 to 4 in ProblemOption and the litres at the start in ResultValue.
struct LitreScene {
  LitreKind Kind = LitreKind::Reading;
  std::vector<Shown> First;
  std::vector<Shown> Second;
  Whole Poured = 0;
  Whole PouringPicture = 1;
  Whole Start = 0;

  static LitreScene Of(const Problem& problem);

  static Whole Sum(const std::vector<Shown>& group);
  // Kind 2: how the first group's litres compare with the second's.
  std::strong_ordering Order() const { return Sum(First) <=> Sum(Second); }
  // Kind 4: what is left after the containers and the poured litres are taken away.
  Whole Remainder() const { return Start - Sum(First) - Poured; }
};

// The counts that a problem is drawn with.
struct LitreCounts {
  Whole First = 0;
  Whole Second = 0;
};

// The counts of a problem of the kind: a reading 2 to 4 containers; a comparison 2 to 6 in each group, or 4 and 4
// after the first problem; a sum or a difference as many as `terms` says (2 or 3 addends, 1 to 3 subtrahends).
LitreCounts CountsOf(LitreKind kind, Whole terms, bool is_first, RandomSource& random);
// Draws the containers, their litres and, for a subtraction, the poured and starting litres into the problem.
void DrawScene(Problem& problem, LitreCounts counts, RandomSource& random);

// "7 lít - 2 lít - 3 lít", "3 lít + 5 lít".
QString Calculation(const std::vector<Whole>& litres, QStringView sign);

}  // namespace quorvia::litres
