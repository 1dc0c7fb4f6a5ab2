#pragma once

#include <QStringList>

#include <vector>

#include "core/problem.h"
#include "core/random.h"

// Questions on the signs of divisibility by 2, 5, 9 and 3.
namespace quorvia {

// The values are those of the slot Problem::QuestionType.
enum class DivisibilityType {
  IsItDivisible = 1,
  FindMultiple,
  FindNonMultiple,
  WriteTwoMultiples,
  FindCommonMultiple,
  WriteCommonMultiple,
  FindMultipleOfFirstOnly,
  WriteTwoMultiplesOfFirstOnly,
  WriteTwoWithDivisibleSum,
  TickMultiples,
  FindMultipleOfNeither,
};

struct DivisibilityQuestion {
  DivisibilityType Type;
  Whole Divisor = 0;
  Whole SecondDivisor = 0;
  Whole Digits = 0;             // of the two numbers whose sum is asked about
  std::vector<Whole> Numbers;   // the one asked about, or the five to choose from
  std::vector<Whole> Examples;  // a right answer, a number to a box; where the pupil writes freely, one of many

  bool Divides(Whole number) const { return number % Divisor == 0; }

  // The question, in lines short enough to be set large. The first introduces the five numbers, where there are any.
  QStringList Lines() const;
  // What stands before a single box for a number.
  QString AnswerLead() const;
  // Which of the pupil's numbers, one for each example, are right.
  std::vector<bool> Judge(const QStringList& entries) const;
};

// Draws QuestionType as the selectors ProblemKind and ProblemOption allow.
void ChooseQuestionType(RandomSource& random, Problem& problem);
// A question of the problem's type on numbers from Quantity1Big to Quantity2Big. A range that holds too few fitting
// numbers is widened.
DivisibilityQuestion MakeDivisibilityQuestion(RandomSource& random, const Problem& problem);

}  // namespace quorvia
