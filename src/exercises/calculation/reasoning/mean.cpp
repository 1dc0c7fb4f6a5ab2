/*
 * Draws numbers with a whole mean into a problem and works the mean out from that list.
 * DrawMeanNumbers settles the count, copies it to ProblemMode and fills the list before it calls
 * MeanOf, which reads both through MeanNumbers.
 */
#include "exercises/calculation/reasoning/mean.h"

#include <numeric>

#include "core/numbers/random_lists.h"

namespace quorvia {
namespace {

constexpr Whole kFewestNumbers = 2;
constexpr Whole kMostNumbers = 7;
constexpr Whole kLowest = 10;
constexpr Whole kHighest = 999;

}  // namespace

void DrawMeanNumbers(Problem& problem, RandomSource& random) {
  if (problem.QuestionType < kFewestNumbers) problem.QuestionType = random.RandomBetween(kFewestNumbers, kMostNumbers);
  problem.ProblemMode = problem.QuestionType;
  problem.Operand1Real = kLowest;
  problem.Operand2Real = kHighest;
  problem.NumberList = MakeNumbersWithWholeAverage(random, kHighest, kLowest, problem.QuestionType);
  problem.ResultValue = MeanOf(problem);
}

// The last ProblemMode elements: the teacher's list has an unused first one.
std::vector<Whole> MeanNumbers(const Problem& problem) {
  const std::vector<Whole>& list = problem.NumberList;
  // A ProblemMode of 5 with a list of 4 takes all 4 instead of stepping back past the start.
  return {list.end() - std::min<Whole>(problem.ProblemMode, std::ssize(list)), list.end()};
}

Whole MeanOf(const Problem& problem) {
  const std::vector<Whole> numbers = MeanNumbers(problem);
  // The floor of 1 makes an empty list give 0 / 1 = 0 instead of a division by zero.
  return std::reduce(numbers.begin(), numbers.end()) / std::max<Whole>(std::ssize(numbers), 1);
}

}  // namespace quorvia
