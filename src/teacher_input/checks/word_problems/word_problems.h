#pragma once

#include "core/random.h"
#include "core/tables/records.h"
#include "teacher_input/checks/entries.h"

// The checks of the word problems whose story comes from a table and whose numbers the teacher types.
namespace quorvia::input {

// The values of a chart: bars of a whole number each, or the shares of a pie, each a whole number of hundredths of a
// per cent of their total. `Record` is the chosen record among those of the chart's type, -1 for none.
struct ChartEntries {
  bool IsPie = false;
  Whole Record = -1;
  Whole Question = 1;  // 1 one value, 2 the sum of two, 3 the total (bars only)
  Entries Values;
};
void CheckChart(const ChartEntries& entries, Problem& draft);

// p items come to X: what do q of them come to (form 1), or how many come to Y (form 2)? `Template` is the story's
// place in its table, and its `DataType` bounds X as it bounds the drawn problems of the story: 100 for type 1, 1000
// for the others. The question asks about other items than the p given.
struct UnitReductionEntries {
  Whole Form = 1;
  Whole Style = 0;  // 0 summary, working and answer; 1 working and answer; 2 the answer alone
  Whole Template = 0;
  Whole DataType = 1;
  QString Total;   // X
  QString Groups;  // p
  QString Asked;   // q or Y
};
void CheckUnitReduction(const UnitReductionEntries& entries, Problem& draft);

// Two numbers and what is given of them: their sum and difference (kind 1), sum and ratio (2) or difference and ratio
// (3). A story's `Ftype` says which of them is the larger: 1 the first, 2 the second, 0 either. The numbers are typed
// on a second page, which `DirectEntry` says was opened; of what the kind gives, what is typed must be true of them.
struct TwoNumberEntries {
  static constexpr Whole kSumAndDifference = 1, kSumAndRatio = 2, kDifferenceAndRatio = 3;
  static constexpr Whole kFirstIsLarger = TwoNumberRatioRecord::kFirstIsLarger;  // of `Ftype`
  static constexpr Whole kSecondIsLarger = TwoNumberRatioRecord::kSecondIsLarger;

  Whole Kind = kSumAndDifference;
  Whole Style = 1;  // 1 with the diagram, 2 worked without it, 3 the numbers alone
  bool ShowsDiagram = true;
  bool FromTable = false;
  Whole Record = 0;
  Whole Ftype = 0;
  // Of a story that tells the ages of a parent and a child: their names, such as "tuổi mẹ" and "tuổi con".
  std::optional<std::pair<QString, QString>> AgeNames;
  bool DirectEntry = true;
  QString First;
  QString Second;
  QString Sum;
  QString Difference;
  QString RatioFirst;
  QString RatioSecond;
};
// Also draws which way a sum and a difference are worked.
void CheckTwoNumbers(const TwoNumberEntries& entries, RandomSource& random, Problem& draft);

// What the boxes that a kind gives, such as the sum and the difference, say of the two numbers.
struct GivenNumbers {
  bool Complete = false;  // each of those boxes holds a number
  // The first and the second number, when they come out whole and not 0; in kind 1 the larger first.
  std::optional<std::pair<Whole, Whole>> Numbers;
};
GivenNumbers NumbersFromGivens(const TwoNumberEntries& entries);
// Why the givens of a kind found no two numbers.
QString NotWholeNumbersReason(Whole kind);

// A sum or a difference within 20 about things of a group, with a story that the panel may have drawn.
struct CounterProblemEntries {
  Whole Operation = 0;  // 0 addition, 1 subtraction
  Whole Group = 1;
  QString First;
  QString Second;
  // Of a drawn story: the thing's code and the story's place among those that suit the operation and the group.
  std::optional<std::pair<Whole, Whole>> Story;
};
void CheckCounterProblem(const CounterProblemEntries& entries, Problem& draft);

}  // namespace quorvia::input
