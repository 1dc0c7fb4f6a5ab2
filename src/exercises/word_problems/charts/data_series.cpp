/*
 * Makes series of numbers and works out the question and the right entries for each of the eight
 * kinds. Drawing sets the bounds and the count and empties the list, then hands over to
 * CompleteSeriesProblem, which also serves a series that the teacher has typed. AskAboutSeries
 * only reads the finished problem and leaves it unchanged. Positions count from 1 throughout,
 * while the vector counts from 0.
 */
#include "exercises/word_problems/charts/data_series.h"

#include <algorithm>
#include <numeric>

#include "core/numbers/random_lists.h"

namespace quorvia {
namespace {

constexpr Whole kLeast = 10;
constexpr Whole kLargest = 9999;
constexpr Whole kLargestForMean = 999;

SeriesQuestionKind KindOf(const Problem& problem) {
  // A mode outside 1 to 8 falls to the nearest kind, 0 to NumberAt and 12 to Mean, so the cast
  // yields a named kind.
  return static_cast<SeriesQuestionKind>(std::clamp<Whole>(problem.ProblemMode, 1, 8));
}

// The mean of numbers whose sum need not be a multiple of their count: to the nearest whole, halves to even.
Whole RoundedMean(Whole sum, Whole count) {
  const Whole quotient = sum / count;
  const Whole twice_rest = 2 * (sum % count);
  // Doubling the rest compares it with half the count without fractions. A sum of 11 over 3 has
  // quotient 3 and rest 2, and 4 > 3 gives 4. At an exact half the even number wins: 7 over 2
  // gives 4, but 5 over 2 gives 2.
  if (twice_rest > count || (twice_rest == count && quotient % 2 != 0)) return quotient + 1;
  return quotient;
}

// A place in the series as a textbook names it: "thứ nhất", "thứ hai", "thứ tư".
QString Ordinal(Whole position) {
  static const char* const kWords[] = {"nhất", "hai", "ba", "tư", "năm", "sáu", "bảy", "tám", "chín", "mười"};
  const QString word =
      position >= 1 && position <= std::ssize(kWords) ? QString(kWords[position - 1]) : QString::number(position);
  return "thứ " + word;
}

}  // namespace

void CompleteSeriesProblem(Problem& problem, RandomSource& random) {
  const SeriesQuestionKind kind = KindOf(problem);
  // A list with at least two numbers is kept as it stands; a shorter one is replaced entirely, not
  // filled up.
  if (std::ssize(problem.NumberList) < kFewestSeriesNumbers) {
    const Whole count = std::clamp(problem.OperationCode, kFewestSeriesNumbers, kMostSeriesNumbers);
    const auto low = static_cast<Whole>(problem.Operand1Real);
    const auto high = static_cast<Whole>(problem.Operand2Real);
    problem.NumberList = kind == SeriesQuestionKind::Mean ? MakeNumbersWithWholeAverage(random, high, low, count)
                                                          : RandomPicks(random, high, low, count);
  }
  const auto count = static_cast<Whole>(problem.NumberList.size());
  // The count follows the list, since a series typed by the teacher need not match the number
  // asked for.
  problem.OperationCode = count;
  problem.Operand1 = random.RandomBetween(1, static_cast<double>(count));
  problem.Operand2 = random.RandomBetween(1, static_cast<double>(count));
  // Two different positions for a difference.
  if (problem.Operand1 == problem.Operand2) problem.Operand2 = problem.Operand2 == 1 ? 2 : problem.Operand2 - 1;
}

void DrawSeriesProblem(Problem& problem, RandomSource& random) {
  problem.OperationCode = random.RandomBetween(kFewestSeriesNumbers, kMostSeriesNumbers);
  problem.Operand1Real = kLeast;
  problem.Operand2Real = KindOf(problem) == SeriesQuestionKind::Mean ? kLargestForMean : kLargest;
  // Without this, numbers left from an earlier problem would pass for typed ones and be kept.
  problem.NumberList.clear();
  CompleteSeriesProblem(problem, random);
}

SeriesQuestion AskAboutSeries(const Problem& problem) {
  SeriesQuestion asked{.Kind = KindOf(problem), .Numbers = problem.NumberList};
  const std::vector<Whole>& numbers = asked.Numbers;
  const auto count = static_cast<Whole>(numbers.size());
  // The upper bound is at least 1 because std::clamp needs bounds in order; an empty series then
  // gives position 1, for which the lookup below returns 0.
  const Whole first = std::clamp<Whole>(problem.Operand1, 1, std::max<Whole>(count, 1));
  const Whole second = std::clamp<Whole>(problem.Operand2, 1, std::max<Whole>(count, 1));
  const auto at = [&](Whole position) { return count == 0 ? 0 : numbers[position - 1]; };
  Whole expected = 0;
  switch (asked.Kind) {
    case SeriesQuestionKind::NumberAt:
      asked.Question = QString("Số %1 trong dãy là bao nhiêu?").arg(Ordinal(first));
      expected = at(first);
      break;
    case SeriesQuestionKind::PositionOf:
      asked.Question = QString("Số %1 là số thứ mấy trong dãy?").arg(at(first));
      expected = first;
      // In 15, 40, 15 with position 3 asked, the expected entry is "3" but "1" is accepted too.
      for (Whole i = 1; i <= count; ++i) {
        if (at(i) == at(first)) asked.Accepted.append(QString::number(i));
      }
      break;
    case SeriesQuestionKind::Count:
      asked.Question = "Dãy số trên có bao nhiêu số hạng?";
      expected = count;
      break;
    case SeriesQuestionKind::Sum:
      asked.Question = "Tính tổng các số của dãy trên:";
      expected = std::reduce(numbers.begin(), numbers.end());
      break;
    case SeriesQuestionKind::Increasing:
    case SeriesQuestionKind::Decreasing:
      asked.Question = asked.Kind == SeriesQuestionKind::Increasing ? "Sắp xếp dãy số trên theo thứ tự từ nhỏ đến lớn:"
                                                                    : "Sắp xếp dãy số trên theo thứ tự từ lớn đến bé:";
      asked.Ordered = numbers;
      std::ranges::sort(asked.Ordered);
      if (asked.Kind == SeriesQuestionKind::Decreasing) std::ranges::reverse(asked.Ordered);
      // For an ordering, Accepted holds one entry for each slot, in order, rather than
      // alternatives for one box.
      for (const Whole number : asked.Ordered) asked.Accepted.append(QString::number(number));
      asked.Expected = asked.Accepted.join("; ");
      // Returning here keeps the joined list, which the shared ending would overwrite with the
      // single number in expected.
      return asked;
    case SeriesQuestionKind::Difference:
      asked.Question = QString("Số %1 và số %2 hơn kém nhau bao nhiêu đơn vị?").arg(Ordinal(first), Ordinal(second));
      expected = std::abs(at(first) - at(second));
      break;
    case SeriesQuestionKind::Mean:
      asked.Question = "Tìm số trung bình cộng của các số trong dãy:";
      expected = count == 0 ? 0 : RoundedMean(std::reduce(numbers.begin(), numbers.end()), count);
      break;
  }
  asked.Expected = QString::number(expected);
  // Only PositionOf has filled the list by now; the other kinds that get here accept just the
  // expected entry.
  if (asked.Accepted.isEmpty()) asked.Accepted = {asked.Expected};
  return asked;
}

}  // namespace quorvia
