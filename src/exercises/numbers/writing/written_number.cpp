/*
 * Turns a problem into the digits and the Vietnamese reading of one number, and completes fraction
 * and decimal problems beforehand. CompleteNumberToRead writes the terms or the zero option into
 * the problem, and the WrittenNumber constructor reads them from there, so a fraction has to be
 * completed first.
 */
#include "exercises/numbers/writing/written_number.h"

#include <cmath>

#include "core/words/number_words.h"

namespace quorvia {
namespace {

// Values of ProblemMode; any other is a decimal.
constexpr Whole kWholeMode = 1;
constexpr Whole kFractionMode = 3;
// With this ProblemOption 3,005 ends in "không không năm", otherwise in "không trăm linh năm".
constexpr Whole kZerosOneByOne = 1;

QString ReadDecimals(QString digits, bool zeros_one_by_one) {
  QString words;
  // The last digit is left for NumberToWords: 005 gives two zeros and then the reading of 5, and a
  // lone 0 is still read.
  for (; zeros_one_by_one && digits.size() > 1 && digits.startsWith(u'0'); digits.remove(0, 1)) words += "không ";
  return words + NumberToWords(digits).toLower();
}

void MakeFractionNumbers(Problem& problem, RandomSource& random) {
  const auto largest = static_cast<double>(problem.QuestionType);
  const Whole numerator = random.RandomBetween(1, largest);
  const Whole denominator = random.RandomBetween(2, largest);
  // Equal terms would make the fraction 1, so 5 over 5 becomes 4 over 5. The denominator is at
  // least 2, so the lowered numerator is at least 1.
  problem.ResultReal = static_cast<double>(numerator == denominator ? numerator - 1 : numerator);
  problem.Operand2Real = static_cast<double>(denominator);
}

}  // namespace

WrittenNumber::WrittenNumber(const Problem& problem) {
  const bool has_places = problem.ProblemMode != kWholeMode && problem.ProblemMode != kFractionMode;
  // ResultReal holds the number without its comma: 3005 with 3 places is 3,005. Whole numbers and
  // numerators ignore ResultPlaces.
  Digits = FormatScaledDecimal(std::llround(problem.ResultReal), has_places ? problem.ResultPlaces : 0, Zeros::Trim);
  Words = NumberToWords(Digits.section(u',', 0, 0));
  if (IsDecimal()) Words += " phẩy " + ReadDecimals(Digits.section(u',', 1), problem.ProblemOption == kZerosOneByOne);
  if (problem.ProblemMode == kFractionMode) {
    Denominator = QString::number(std::llround(problem.Operand2Real));
    Words += " phần " + NumberToWords(Denominator).toLower();
  }
}

void CompleteNumberToRead(Problem& problem, RandomSource& random) {
  if (problem.ProblemMode == kFractionMode) {
    MakeFractionNumbers(problem, random);
  } else if (problem.ProblemMode != kWholeMode) {
    problem.ProblemOption = kZerosOneByOne;
  }
}

}  // namespace quorvia
