#include "generators/item_bounds.h"

#include <algorithm>
#include <cmath>

#include "generators/problem_data.h"

namespace quorvia {
namespace {

// Enough draws to meet the largest numbers and the decimals of every item; the seed makes the bounds the same on every
// opening of a panel.
constexpr int kDraws = 4000;
constexpr std::uint64_t kSeed = 20'240'905;

constexpr int kLastGradeOfNamedRanges = 3;
constexpr Whole kRoundMultiples[] = {1000, 100, 10};

// A real slot holds the mantissa of the decimal slot beside it, as the readers of numbers keep it.
void AddReal(std::vector<ScaledDecimal>& numbers, double real, Whole places) {
  if (real == 0 || !std::isfinite(real) || std::abs(real) >= 1e15) return;
  if (real == std::trunc(real)) return numbers.push_back(ScaledDecimal{static_cast<Whole>(real), places}.Trimmed());
  numbers.push_back({static_cast<Whole>(std::llround(real * 1000)), 3});
}

}  // namespace

std::vector<ScaledDecimal> NumbersOf(const Problem& p) {
  std::vector<ScaledDecimal> numbers;
  for (const ScaledDecimal& number : {p.FirstDecimal(), p.SecondDecimal(), p.ThirdDecimal(), p.ResultDecimal()}) {
    if (number.Mantissa != 0) numbers.push_back(number.Trimmed());
  }
  AddReal(numbers, p.ResultReal, p.ResultPlaces);
  AddReal(numbers, p.Operand1Real, p.Operand1Places);
  AddReal(numbers, p.Operand2Real, p.Operand2Places);
  AddReal(numbers, p.Operand3Real, p.Operand3Places);
  for (const Whole n : {p.Quantity1Big, p.Quantity1Small, p.Quantity2Big, p.Quantity2Small, p.AnswerBig, p.AnswerSmall,
                        p.MoneyAmount1, p.MoneyAmount2, p.MoneyAmount3, p.MoneyAmount4}) {
    if (n != 0) numbers.push_back({n, 0});
  }
  for (const Whole n : p.NumberList) {
    if (n != 0) numbers.push_back({n, 0});
  }
  for (ScaledDecimal& number : numbers) number.Mantissa = std::abs(number.Mantissa);
  return numbers;
}

NumberBounds BoundsHolding(const std::vector<Problem>& problems) {
  Whole largest = 0;
  bool decimals = false;
  std::vector<Whole> multiples(std::begin(kRoundMultiples), std::end(kRoundMultiples));
  for (const Problem& problem : problems) {
    for (const ScaledDecimal& number : NumbersOf(problem)) {
      decimals |= number.Places > 0;
      largest = std::max(largest, IntegerPartValue(number.Mantissa, number.Places) + (number.Places > 0));
      std::erase_if(multiples, [&](Whole m) { return number.Places > 0 || number.Mantissa % m != 0; });
    }
  }
  if (largest == 0) return {};
  const Whole* range = std::ranges::find_if(kNamedRanges, [&](Whole r) { return largest <= r; });
  // The named ranges are those of whole numbers; decimals are taught with numbers of any size.
  return {.Largest = range == std::end(kNamedRanges) || decimals ? 0 : *range,
          .Decimals = decimals,
          .Multiple = multiples.empty() ? 1 : multiples.front()};
}

NumberBounds BoundsOfItem(const RunContext& context) {
  if (context.ProblemCode.isEmpty() || !ProblemCodes().contains(context.ProblemCode)) return {};
  RunContext drawing = context;
  drawing.Random = RandomSource(kSeed);
  std::vector<Problem> problems;
  problems.reserve(kDraws);
  for (int draw = 0; draw < kDraws; ++draw) {
    MakeProblemData(drawing, context.ProblemCode);
    problems.push_back(drawing.CurrentProblem);
  }
  NumberBounds bounds = BoundsHolding(problems);
  // From the fourth grade on, whole numbers of any size are taught: an item keeps no named range.
  if (context.ActionGrade > kLastGradeOfNamedRanges) bounds.Largest = 0;
  return bounds;
}

bool Keeps(const NumberBounds& bounds, const ScaledDecimal& number) {
  if (number.Places > 0 && !bounds.Decimals) return false;
  if (number.Mantissa != 0 && (number.Places > 0 ? bounds.Multiple > 1 : number.Mantissa % bounds.Multiple != 0)) {
    return false;
  }
  return bounds.Largest == 0 || number <= ScaledDecimal{bounds.Largest, 0};
}

}  // namespace quorvia
