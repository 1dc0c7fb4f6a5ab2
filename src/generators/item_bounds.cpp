#include "generators/item_bounds.h"

#include <algorithm>
#include <cmath>

#include "generators/limits.h"
#include "generators/problem_data.h"

namespace quorvia {
namespace {

// Enough draws to meet the largest numbers and the decimals of every item; the seed makes the bounds the same on every
// opening of a panel.
constexpr int kDraws = 4000;
constexpr std::uint64_t kSeed = 20'240'905;

constexpr int kLastGradeOfNamedRanges = 3;
constexpr Whole kRoundMultiples[] = {1000, 100, 10};

// A real slot holds the mantissa of the decimal slot beside it, as the readers of numbers keep it; 0 stands for none.
ScaledDecimal RealSlot(double real, Whole places) {
  if (real == 0 || !std::isfinite(real) || std::abs(real) >= 1e15) return {};
  if (real == std::trunc(real)) return ScaledDecimal{static_cast<Whole>(real), places}.Trimmed();
  return {static_cast<Whole>(std::llround(real * 1000)), 3};
}

// The number in every slot that holds one, in a fixed order, 0 where the slot is empty.
std::vector<ScaledDecimal> NumberSlots(const Problem& p) {
  std::vector<ScaledDecimal> slots{p.FirstDecimal().Trimmed(),
                                   p.SecondDecimal().Trimmed(),
                                   p.ThirdDecimal().Trimmed(),
                                   p.ResultDecimal().Trimmed(),
                                   RealSlot(p.ResultReal, p.ResultPlaces),
                                   RealSlot(p.Operand1Real, p.Operand1Places),
                                   RealSlot(p.Operand2Real, p.Operand2Places),
                                   RealSlot(p.Operand3Real, p.Operand3Places)};
  for (const Whole n : {p.Quantity1Big, p.Quantity1Small, p.Quantity2Big, p.Quantity2Small, p.AnswerBig, p.AnswerSmall,
                        p.MoneyAmount1, p.MoneyAmount2, p.MoneyAmount3, p.MoneyAmount4}) {
    slots.push_back({n, 0});
  }
  for (const Whole n : p.SmallValues) slots.push_back({n, 0});
  for (const Whole n : p.NumberList) slots.push_back({n, 0});
  for (ScaledDecimal& number : slots) number.Mantissa = std::abs(number.Mantissa);
  return slots;
}

// Empties the slots that NumberSlots reads.
void ClearNumbers(Problem& p) {
  p.ClearForNextProblem();
  p.ResultReal = p.Operand1Real = p.Operand2Real = p.Operand3Real = 0;
  p.AnswerBig = p.AnswerSmall = 0;
  p.MoneyAmount1 = p.MoneyAmount2 = p.MoneyAmount3 = p.MoneyAmount4 = 0;
  p.SmallValues = {};
  p.NumberList.clear();
}

}  // namespace

std::vector<ScaledDecimal> NumbersOf(const Problem& problem) {
  std::vector<ScaledDecimal> numbers = NumberSlots(problem);
  std::erase_if(numbers, [](const ScaledDecimal& n) { return n.Mantissa == 0; });
  return numbers;
}

std::vector<ScaledDecimal> NumbersWritten(const Problem& before, const Problem& after) {
  const std::vector<ScaledDecimal> was = NumberSlots(before);
  const std::vector<ScaledDecimal> now = NumberSlots(after);
  std::vector<ScaledDecimal> numbers;
  for (std::size_t slot = 0; slot < now.size(); ++slot) {
    const bool kept =
        slot < was.size() && was[slot].Mantissa == now[slot].Mantissa && was[slot].Places == now[slot].Places;
    if (now[slot].Mantissa != 0 && !kept) numbers.push_back(now[slot]);
  }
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
    // A generator fills only the slots of its own numbers: what an earlier problem left in the others is not its draw.
    ClearNumbers(drawing.CurrentProblem);
    MakeProblemData(drawing, context.ProblemCode);
    problems.push_back(drawing.CurrentProblem);
  }
  NumberBounds bounds = BoundsHolding(problems);
  // From the fourth grade on, whole numbers of any size are taught: an item keeps no named range.
  if (context.ActionGrade > kLastGradeOfNamedRanges) bounds.Largest = 0;
  return bounds;
}

NumberBounds BoundsOfGrade(Whole grade) {
  if (grade < 1 || grade > kLastGradeOfNamedRanges) return {};
  return {.Largest = NumberLimitByGrade(static_cast<int>(grade)), .Decimals = false};
}

bool Keeps(const NumberBounds& bounds, const ScaledDecimal& number) {
  if (number.Places > 0 && !bounds.Decimals) return false;
  if (number.Mantissa != 0 && (number.Places > 0 ? bounds.Multiple > 1 : number.Mantissa % bounds.Multiple != 0)) {
    return false;
  }
  return bounds.Largest == 0 || number <= ScaledDecimal{bounds.Largest, 0};
}

}  // namespace quorvia
