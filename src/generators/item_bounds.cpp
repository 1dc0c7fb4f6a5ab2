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
  return ScaledDecimal{static_cast<Whole>(std::llround(real * 1000)), 3}.Trimmed();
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

// Whether every problem is alike in a yes or no: none once two differ, or while none has been told.
class Alike {
 public:
  void Add(bool value) { (value ? yes_ : no_) = true; }
  std::optional<bool> Value() const { return yes_ == no_ ? std::nullopt : std::optional(yes_); }

 private:
  bool yes_ = false;
  bool no_ = false;
};

// Empties the slots that NumberSlots and KindHolding read.
void ClearNumbers(Problem& p) {
  p.ClearForNextProblem();
  p.ResultReal = p.Operand1Real = p.Operand2Real = p.Operand3Real = 0;
  p.AnswerBig = p.AnswerSmall = 0;
  p.MoneyAmount1 = p.MoneyAmount2 = p.MoneyAmount3 = p.MoneyAmount4 = 0;
  p.SmallValues = {};
  p.NumberList.clear();
  p.FractionNumerator = p.FractionDenominator = 0;
  p.Fraction1Numerator = p.Fraction1Denominator = p.Fraction2Numerator = p.Fraction2Denominator = 0;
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
  Whole places = 0;
  std::vector<Whole> multiples(std::begin(kRoundMultiples), std::end(kRoundMultiples));
  for (const Problem& problem : problems) {
    for (const ScaledDecimal& number : NumbersOf(problem)) {
      decimals |= number.Places > 0;
      places = std::max(places, number.Places);
      largest = std::max(largest, IntegerPartValue(number.Mantissa, number.Places) + (number.Places > 0));
      std::erase_if(multiples, [&](Whole m) { return number.Places > 0 || number.Mantissa % m != 0; });
    }
  }
  if (largest == 0) return {};
  const Whole* range = std::ranges::find_if(kNamedRanges, [&](Whole r) { return largest <= r; });
  // The named ranges are those of whole numbers; decimals are taught with numbers of any size.
  return {.Largest = range == std::end(kNamedRanges) || decimals ? 0 : *range,
          .Decimals = decimals,
          .Multiple = multiples.empty() ? 1 : multiples.front(),
          .Places = decimals ? std::optional(places) : std::nullopt};
}

std::vector<Problem> DrawsOfItem(const RunContext& context) {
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
  return problems;
}

NumberBounds BoundsOfItem(const RunContext& context, const std::vector<Problem>& draws) {
  NumberBounds bounds = BoundsHolding(draws);
  // From the fourth grade on, whole numbers of any size are taught: an item keeps no named range.
  if (context.ActionGrade > kLastGradeOfNamedRanges) bounds.Largest = 0;
  return bounds;
}

NumberBounds BoundsOfItem(const RunContext& context) { return BoundsOfItem(context, DrawsOfItem(context)); }

KindRules KindOfItem(const RunContext& context) { return KindHolding(DrawsOfItem(context)); }

bool Regroups(Operation operation, Whole a, Whole b, Whole column) {
  const Whole unit = Pow10(column + 1);
  const Whole value = Apply(operation, a % unit, operation == Operation::Multiply ? b : b % unit);
  return value < 0 || value >= unit;
}

std::optional<Operation> WholeCalculationOf(const Problem& p) {
  const std::optional<Operation> operation = OperationCoded(p.OperationCode);
  if (!operation || p.Operand1Places != 0 || p.Operand2Places != 0 || p.Operand1 < 0 || p.Operand2 < 0) return {};
  if (*operation == Operation::Divide && p.Operand2 == 0) return {};
  if (*operation == Operation::Multiply && p.Operand2 > 9) return {};
  return operation;
}

KindRules KindHolding(const std::vector<Problem>& problems) {
  KindRules rules;
  Alike remainder, same, reducible;
  bool all_pairs = !problems.empty();
  bool all_single = !problems.empty();
  // The calculations are the item's only where every problem holds one, with its result in the result's slot.
  bool calculations = !problems.empty();
  bool any_result = false;
  for (const Problem& p : problems) {
    const std::optional<Operation> operation = WholeCalculationOf(p);
    calculations = calculations && operation && p.ResultValue == Apply(*operation, p.Operand1, p.Operand2);
    any_result = any_result || p.ResultValue != 0;
    const bool pair = p.Fraction1Denominator > 0 && p.Fraction2Denominator > 0;
    all_pairs = all_pairs && pair;
    if (pair) same.Add(p.Fraction1Denominator == p.Fraction2Denominator);
    const bool single = p.FractionNumerator > 0 && p.FractionDenominator > 0;
    all_single = all_single && single;
    if (single) reducible.Add(Gcd(p.FractionNumerator, p.FractionDenominator) > 1);
  }
  if (all_pairs) rules.SameDenominators = same.Value();
  if (all_single) rules.Reducible = reducible.Value();
  if (!calculations || !any_result) return rules;

  std::map<Operation, std::vector<Alike>> columns;
  for (const Problem& p : problems) {
    const Operation operation = *WholeCalculationOf(p);
    if (operation == Operation::Divide) {
      remainder.Add(p.Operand1 % p.Operand2 != 0);
      continue;
    }
    const Whole widest = operation == Operation::Multiply ? p.Operand1 : std::max(p.Operand1, p.Operand2);
    std::vector<Alike>& alike = columns[operation];
    alike.resize(std::max<std::size_t>(alike.size(), DigitCount(widest)));
  }
  rules.Remainder = remainder.Value();
  for (auto& [operation, alike] : columns) {
    for (const Problem& p : problems) {
      if (WholeCalculationOf(p) != operation) continue;
      for (std::size_t column = 0; column < alike.size(); ++column) {
        alike[column].Add(Regroups(operation, p.Operand1, p.Operand2, static_cast<Whole>(column)));
      }
    }
    KindRules::Columns& pattern = rules.Regroupings[operation];
    for (const Alike& column : alike) pattern.push_back(column.Value());
  }
  return rules;
}

NumberBounds BoundsOfGrade(Whole grade) {
  if (grade < 1 || grade > kLastGradeOfNamedRanges) return {};
  return {.Largest = NumberLimitByGrade(static_cast<int>(grade)), .Decimals = false};
}

bool Keeps(const NumberBounds& bounds, const ScaledDecimal& number) {
  if (number.Places > 0 && !bounds.Decimals) return false;
  if (bounds.Places && number.Trimmed().Places > *bounds.Places) return false;
  if (number.Mantissa != 0 && (number.Places > 0 ? bounds.Multiple > 1 : number.Mantissa % bounds.Multiple != 0)) {
    return false;
  }
  return bounds.Largest == 0 || number <= ScaledDecimal{bounds.Largest, 0};
}

bool Keeps(const KindRules& rules, const Problem& p) {
  if (const std::optional<Operation> operation = WholeCalculationOf(p)) {
    if (*operation == Operation::Divide && rules.Remainder && *rules.Remainder != (p.Operand1 % p.Operand2 != 0)) {
      return false;
    }
    if (const auto found = rules.Regroupings.find(*operation); found != rules.Regroupings.end()) {
      const KindRules::Columns& pattern = found->second;
      for (std::size_t column = 0; column < pattern.size(); ++column) {
        if (pattern[column] && *pattern[column] != Regroups(*operation, p.Operand1, p.Operand2, Whole(column))) {
          return false;
        }
      }
    }
  }
  if (rules.SameDenominators && p.Fraction1Denominator > 0 && p.Fraction2Denominator > 0 &&
      *rules.SameDenominators != (p.Fraction1Denominator == p.Fraction2Denominator)) {
    return false;
  }
  return !rules.Reducible || p.FractionDenominator <= 0 ||
         *rules.Reducible == (Gcd(p.FractionNumerator, p.FractionDenominator) > 1);
}

}  // namespace quorvia
