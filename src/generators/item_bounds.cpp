/*
 * Learns from sample problems which numbers and calculations an item deals in, and tests other
 * problems against that. Drawn fills an item's draws from a fixed seed, derives its KindRules and
 * NumberBounds, and keeps them for the next call with the same codes and grade. StepsOf and
 * TermsOf read a problem's slots as a calculation; learning and testing both go through them, so a
 * change there shifts both sides. A rule is set where the draws agree on it, and an unset rule
 * refuses nothing.
 */
#include "generators/item_bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "generators/limits.h"
#include "generators/problem_data.h"

namespace quorvia {
namespace {

// Enough draws to meet the largest numbers and the decimals of every item; the seed makes the bounds the same on every
// opening of a panel.
constexpr int kDraws = 4000;
// One code draws 4000 problems and four codes 1000 each. From seven codes on the share would drop
// to 571, so each code draws this many instead: ten codes make 6000 draws.
constexpr int kLeastDrawsPerCode = 600;
constexpr std::uint64_t kSeed = 20'240'905;

constexpr int kLastGradeOfNamedRanges = 3;
constexpr Whole kRoundMultiples[] = {1000, 100, 10};

// A real slot holds the mantissa of the decimal slot beside it, as the readers of numbers keep it; 0 stands for none.
ScaledDecimal RealSlot(double real, Whole places) {
  // Below 1e15 the thousandfold taken further down stays under 1e18, which fits the long long of
  // llround.
  if (real == 0 || !std::isfinite(real) || std::abs(real) >= 1e15) return {};
  // A real without a fraction is a mantissa: 125 with one place is 12.5. A real with a fraction is
  // the value itself, kept to thousandths: 2.5 becomes 2500 with three places before trimming.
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
  // Signs are dropped, so bounds are told of sizes only, and a slot that goes from -5 to 5 counts
  // as unchanged in NumbersWritten.
  for (ScaledDecimal& number : slots) number.Mantissa = std::abs(number.Mantissa);
  return slots;
}

// Whether every problem is alike in a yes or no: none once two differ, or while none has been told.
class Alike {
 public:
  void Add(bool value) { (value ? yes_ : no_) = true; }
  // Both flags are equal when both answers were seen or neither was; otherwise yes_ alone is the
  // common answer.
  std::optional<bool> Value() const { return yes_ == no_ ? std::nullopt : std::optional(yes_); }

 private:
  bool yes_ = false;
  bool no_ = false;
};

// Empties the slots that NumberSlots and KindHolding read.
void ClearNumbers(Problem& p) {
  // A slot added to NumberSlots must be emptied here too unless this call does it, or one draw's
  // number would count again in the next.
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

// Compares the two problems slot by slot, which works because NumberSlots keeps a fixed order.
// NumberList comes last and may have grown: its extra entries have no earlier slot and count as
// written. A number that moves to another place in the list can count as written too.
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

// Takes the tightest bounds that all the problems fit. Without a number other than 0 there is
// nothing to learn, and the default bounds are returned.
NumberBounds BoundsHolding(const std::vector<Problem>& problems, WrittenForm form) {
  Whole largest = 0;
  bool decimals = false;
  Whole places = 0;
  std::vector<Whole> multiples(std::begin(kRoundMultiples), std::end(kRoundMultiples));
  for (const Problem& problem : problems) {
    std::vector<ScaledDecimal> numbers = NumbersOf(problem);
    // The results of the steps on the way, as a panel holds them to the bounds too: 9082 + 1133 passes 10 000.
    if (const auto steps = StepsOf(problem, form)) {
      for (const WrittenStep& step : *steps)
        numbers.push_back({std::abs(Apply(step.Sign, step.First, step.Second)), 0});
    }
    for (const ScaledDecimal& number : numbers) {
      decimals |= number.Places > 0;
      places = std::max(places, number.Places);
      // A decimal counts as the next whole number, so 7.25 needs room up to 8.
      largest = std::max(largest, IntegerPartValue(number.Mantissa, number.Places) + (number.Places > 0));
      // The list starts as 1000, 100, 10 and loses what does not divide a number. After 1200 and
      // 300 it holds 100 and 10, and its front, 100, is the largest left. One decimal empties it,
      // which gives the multiple 1.
      std::erase_if(multiples, [&](Whole m) { return number.Places > 0 || number.Mantissa % m != 0; });
    }
  }
  if (largest == 0) return {};
  // The first range that holds the largest number is the narrowest one only while kNamedRanges is
  // in ascending order. Without such a range Largest becomes 0, which Keeps reads as no limit.
  const Whole* range = std::ranges::find_if(kNamedRanges, [&](Whole r) { return largest <= r; });
  // The named ranges are those of whole numbers; decimals are taught with numbers of any size.
  return {.Largest = range == std::end(kNamedRanges) || decimals ? 0 : *range,
          .Decimals = decimals,
          .Multiple = multiples.empty() ? 1 : multiples.front(),
          .Places = decimals ? std::optional(places) : std::nullopt};
}

namespace {

// The draws of an item, and what they hold, for the item that was asked for last: a panel asks at every opening and
// every press of OK, the same each time.
struct ItemDraws {
  QStringList Codes;
  int Grade = 0;
  std::vector<Problem> Draws;
  KindRules Kind;
  NumberBounds Bounds;
};

// Gathers the codes without blanks, repeats and unknown ones. The reference returned is to the
// single item kept, whose contents are replaced when another item is asked for, so a caller copies
// what must outlast that.
const ItemDraws& Drawn(const RunContext& context) {
  QStringList codes;
  QStringList given = context.ItemCodes;
  given.append(context.ProblemCode);
  for (const QString& code : given) {
    if (!code.isEmpty() && !codes.contains(code) && ProblemCodes().contains(code)) codes.append(code);
  }
  static ItemDraws last;
  // The codes are compared in their order. An empty list is not answered from the store, because
  // the store itself starts out with one.
  if (last.Codes == codes && last.Grade == context.ActionGrade && !codes.isEmpty()) return last;

  RunContext drawing = context;
  // Each code draws enough of its own, and a review of many codes no more than a few times a single code's count.
  const int draws_per_code =
      codes.isEmpty() ? 0 : std::max<int>(kLeastDrawsPerCode, kDraws / static_cast<int>(codes.size()));
  std::vector<Problem> problems;
  problems.reserve(static_cast<std::size_t>(draws_per_code) * codes.size());
  for (const QString& code : codes) {
    // The generator starts from the same seed for every code, so the random numbers a code gets do
    // not hang on how many draws the codes before it used up.
    drawing.Random = RandomSource(kSeed);
    for (int draw = 0; draw < draws_per_code; ++draw) {
      // A generator fills only the slots of its own numbers: what an earlier problem left in the others is not its
      // draw.
      ClearNumbers(drawing.CurrentProblem);
      MakeProblemData(drawing, code);
      problems.push_back(drawing.CurrentProblem);
    }
  }
  last = {codes, context.ActionGrade, std::move(problems), {}, {}};
  last.Kind = KindHolding(last.Draws);
  // The overload that takes the draws is needed here: the other one would come back through Drawn,
  // to bounds that are not filled yet.
  last.Bounds = BoundsOfItem(context, last.Draws);
  return last;
}

}  // namespace

const std::vector<Problem>& DrawsOfItem(const RunContext& context) { return Drawn(context).Draws; }

// The form is learned first, since it decides whether results of steps count towards the bounds.
// Only Largest is lifted for higher grades; places and multiples stay as learned.
NumberBounds BoundsOfItem(const RunContext& context, const std::vector<Problem>& draws) {
  NumberBounds bounds = BoundsHolding(draws, KindHolding(draws).Form);
  // From the fourth grade on, whole numbers of any size are taught: an item keeps no named range.
  if (context.ActionGrade > kLastGradeOfNamedRanges) bounds.Largest = 0;
  return bounds;
}

NumberBounds BoundsOfItem(const RunContext& context) { return Drawn(context).Bounds; }

KindRules KindOfItem(const RunContext& context) { return Drawn(context).Kind; }

// Reads the slots as whole-number steps in the given form, or returns none when a slot does not
// fit. A list that is returned has at least one step, which callers rely on when they take the
// front or the back.
std::optional<std::vector<WrittenStep>> StepsOf(const Problem& p, WrittenForm form) {
  const auto sign = [](Whole code, bool sums_only) -> std::optional<Operation> {
    const std::optional<Operation> sign = OperationCoded(code);
    if (!sign || (sums_only && *sign != Operation::Add && *sign != Operation::Subtract)) return std::nullopt;
    return sign;
  };
  const bool wholes = p.Operand1Places == 0 && p.Operand2Places == 0 && p.Operand1 >= 0 && p.Operand2 >= 0;
  switch (form) {
    case WrittenForm::None:
      return std::nullopt;
    case WrittenForm::TwoNumbers: {
      const std::optional<Operation> first = sign(p.OperationCode, false);
      // A divisor of 0 is turned away here, so FormHolding, KindHolding and Keeps can divide by
      // Second without a test of their own.
      if (!first || !wholes || (*first == Operation::Divide && p.Operand2 == 0)) return std::nullopt;
      return std::vector{WrittenStep{*first, p.Operand1, p.Operand2}};
    }
    case WrittenForm::ThreeNumbers: {
      const std::optional<Operation> first = sign(p.FirstOperationCode, true);
      const std::optional<Operation> second = sign(p.SecondOperationCode, true);
      if (!first || !second || !wholes || p.Operand3Places != 0 || p.Operand3 < 0) return std::nullopt;
      // The calculation runs from left to right: 50 - 20 + 7 becomes the steps 50 - 20 and 30 + 7.
      const Whole between = Apply(*first, p.Operand1, p.Operand2);
      return std::vector{WrittenStep{*first, p.Operand1, p.Operand2}, WrittenStep{*second, between, p.Operand3}};
    }
    case WrittenForm::Amounts: {
      const std::optional<Operation> first = sign(p.OperationCode, true);
      // Only the big units enter the step, so an amount with small units cannot be told by it.
      if (!first || p.Quantity1Small != 0 || p.Quantity2Small != 0 || p.Quantity1Big < 0 || p.Quantity2Big < 0) {
        return std::nullopt;
      }
      return std::vector{WrittenStep{*first, p.Quantity1Big, p.Quantity2Big}};
    }
  }
  return std::nullopt;
}

// Tells whether a step carries or borrows out of a column, where 0 is the units. It works on the
// last column + 1 digits, so carries from lower columns are included: in 99 + 1, column 1 gives 99
// + 1 = 100, which reaches the unit 100. In 503 - 78, column 1 gives 3 - 78, which is below 0 and
// borrows.
bool Regroups(const WrittenStep& step, Whole column) {
  const Whole unit = Pow10(column + 1);
  const auto regroups = [&](Whole second) {
    const Whole value = Apply(step.Sign, step.First % unit, second);
    return value < 0 || value >= unit;
  };
  if (step.Sign != Operation::Multiply) return regroups(step.Second % unit);
  // A product is written as one row for each digit of the second factor, so each digit is tried
  // alone. For 25 x 13, column 0 carries through 5 x 3 = 15, while column 1 does not, as 25 x 3 =
  // 75 stays below 100. Carries in adding up the rows are not counted.
  for (Whole rest = step.Second; rest > 0; rest /= 10) {
    if (regroups(rest % 10)) return true;
  }
  return false;
}

// Reads a problem as two terms and a sign, decimals included, where StepsOf takes whole numbers
// only. Two fractions go before the operands, and two zeros count as empty slots.
std::optional<Terms> TermsOf(const Problem& p) {
  const std::optional<Operation> sign = OperationCoded(p.OperationCode);
  if (!sign) return std::nullopt;
  if (p.Fraction1Denominator > 0 && p.Fraction2Denominator > 0) return Terms{.Sign = *sign, .Fractions = true};
  // A third number that is no remainder makes a calculation of three numbers.
  const bool third = p.Operand3 != 0 && *sign != Operation::Divide;
  if ((p.Operand1 == 0 && p.Operand2 == 0) || p.Operand1 < 0 || p.Operand2 < 0 || third) return std::nullopt;
  return Terms{.Sign = *sign, .First = p.FirstDecimal(), .Second = p.SecondDecimal()};
}

// Gives no result for fractions and divisions; LearnTerms and TermsRuleBroken both treat that as a
// case of its own.
std::optional<ScaledDecimal> ResultOf(const Terms& t) {
  if (t.Fractions) return std::nullopt;
  switch (t.Sign) {
    case Operation::Add:
      return CheckedSum(t.First, t.Second);
    case Operation::Subtract:
      return t.First - t.Second;
    case Operation::Multiply:
      return CheckedProduct(t.First, t.Second);
    case Operation::Divide:
      break;
  }
  return std::nullopt;
}

namespace {

std::optional<WrittenStep> WholeSumOrDifference(const std::optional<Terms>& t) {
  if (!t || t->Fractions || t->First.Places != 0 || t->Second.Places != 0) return std::nullopt;
  // A difference below 0 is left out, as it cannot be worked in columns.
  if (t->Sign != Operation::Add && (t->Sign != Operation::Subtract || t->First < t->Second)) return std::nullopt;
  return WrittenStep{t->Sign, t->First.Mantissa, t->Second.Mantissa};
}

}  // namespace

// Where the draws showed no form, a whole sum or difference can still be counted from its terms.
// Divisions and products then give no steps.
std::optional<std::vector<WrittenStep>> StepsCounted(const KindRules& rules, const Problem& p) {
  if (rules.Form != WrittenForm::None) return StepsOf(p, rules.Form);
  if (const std::optional<WrittenStep> step = WholeSumOrDifference(TermsOf(p))) return std::vector{*step};
  return std::nullopt;
}

// A column counts once, even when both steps of a calculation carry in it. For 58 + 67 the columns
// are 0 and 1, as the carry out of the top column counts too.
std::vector<Whole> CarryingColumns(const std::vector<WrittenStep>& steps) {
  Whole width = 0;
  for (const WrittenStep& step : steps) {
    // A product needs the columns of its first factor only, since the digits of the second are
    // taken one at a time.
    width = std::max<Whole>(
        width, DigitCount(step.Sign == Operation::Multiply ? step.First : std::max(step.First, step.Second)));
  }
  std::vector<Whole> carrying;
  for (Whole column = 0; column < width; ++column) {
    if (std::ranges::any_of(steps, [&](const WrittenStep& step) { return Regroups(step, column); })) {
      carrying.push_back(column);
    }
  }
  return carrying;
}

namespace {

std::vector<Operation> SignsOf(const std::vector<WrittenStep>& steps) {
  std::vector<Operation> signs;
  for (const WrittenStep& step : steps) signs.push_back(step.Sign);
  return signs;
}

// The form in which every problem holds a calculation whose result is in its slot, and some result is not 0: three
// numbers where some third number is not 0.
WrittenForm FormHolding(const std::vector<Problem>& problems) {
  // One problem that does not fit rules the form out for all of them. The third slot is a null
  // pointer for forms without a third number, and then asks nothing.
  const auto holds = [&](WrittenForm form, auto result, Whole Problem::*third) {
    bool any_result = false;
    bool any_third = third == nullptr;
    for (const Problem& p : problems) {
      const auto steps = StepsOf(p, form);
      if (!steps) return false;
      const WrittenStep& last = steps->back();
      // A quotient is compared without its remainder, so 17 : 5 holds with 3 in the result slot.
      if (last.Sign == Operation::Divide ? p.*result != last.First / last.Second
                                         : p.*result != Apply(last.Sign, last.First, last.Second)) {
        return false;
      }
      // Empty slots would also fit as 0 + 0 = 0, so a form needs a result other than 0 somewhere.
      any_result = any_result || p.*result != 0;
      any_third = any_third || p.*third != 0;
    }
    return !problems.empty() && any_result && any_third;
  };
  if (holds(WrittenForm::ThreeNumbers, &Problem::ResultValue, &Problem::Operand3)) return WrittenForm::ThreeNumbers;
  if (holds(WrittenForm::TwoNumbers, &Problem::ResultValue, nullptr)) return WrittenForm::TwoNumbers;
  // The check of amounts compares AnswerBig alone, so an answer with small units must rule the
  // form out beforehand.
  const bool one_unit = std::ranges::all_of(problems, [](const Problem& p) { return p.AnswerSmall == 0; });
  if (one_unit && holds(WrittenForm::Amounts, &Problem::AnswerBig, nullptr)) return WrittenForm::Amounts;
  return WrittenForm::None;
}

}  // namespace

namespace {

int Order(auto a, auto b) { return a < b ? -1 : a > b ? 1 : 0; }

bool IsWhole(const ScaledDecimal& n) { return n.Places == 0; }

// The divisions of whole numbers that come out in whole numbers, as their slots hold them.
bool IsWholeDivision(const Terms& terms, const Problem& p) {
  return !terms.Fractions && terms.Sign == Operation::Divide && IsWhole(terms.First) && IsWhole(terms.Second) &&
         terms.Second.Mantissa != 0 && p.ResultPlaces == 0;
}

bool IsProper(Whole numerator, Whole denominator) { return numerator < denominator; }

// The rules said of two terms, where every problem has them; fractions and numbers have their own.
void LearnTerms(const std::vector<Problem>& problems, KindRules& rules) {
  std::vector<Terms> all;
  for (const Problem& p : problems) {
    const std::optional<Terms> terms = TermsOf(p);
    // One problem without terms ends the learning before any rule is set, as the rules here speak
    // for all problems.
    if (!terms) return;
    all.push_back(*terms);
  }
  if (all.empty()) return;
  for (const Terms& terms : all) rules.Operations.insert(terms.Sign);
  if (std::ranges::all_of(all, &Terms::Fractions)) {
    rules.FractionsBelowOne = std::ranges::all_of(problems, [](const Problem& p) {
      return IsProper(p.Fraction1Numerator, p.Fraction1Denominator) &&
             IsProper(p.Fraction2Numerator, p.Fraction2Denominator);
    });
    return;
  }
  // A mixture of fractions and numbers keeps the operations learned above but gets no rule on its
  // terms.
  if (std::ranges::any_of(all, &Terms::Fractions)) return;

  // Both terms of the first problem are candidates, and each problem strikes out those it lacks: 7
  // + 3 and then 5 + 7 leave 7.
  std::vector<ScaledDecimal> shared{all.front().First, all.front().Second};
  std::set<ScaledDecimal> results;
  std::set<Whole> second_digits, places_orders, quotient_orders;
  bool whole_divisors = true;
  bool decimals_everywhere = true;
  bool any_decimal = false;
  bool quotients_end_in_zero = true;
  Alike remainder;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Terms& t = all[i];
    std::erase_if(shared, [&](const ScaledDecimal& n) { return n != t.First && n != t.Second; });
    const std::optional<ScaledDecimal> result = ResultOf(t);
    // The mantissa -1 marks a calculation without a result. It cannot pass for a common result,
    // because the test after the loop accepts none below 0.
    results.insert(result ? result->Trimmed() : ScaledDecimal{-1, 0});
    const bool decimal = !IsWhole(t.First) || !IsWhole(t.Second);
    decimals_everywhere = decimals_everywhere && decimal;
    any_decimal = any_decimal || decimal;
    places_orders.insert(Order(t.First.Places, t.Second.Places));
    if (t.Sign == Operation::Multiply || t.Sign == Operation::Divide) {
      whole_divisors = whole_divisors && IsWhole(t.Second);
      second_digits.insert(DigitCount(t.Second.Mantissa));
    }
    if (t.Sign == Operation::Divide) quotient_orders.insert(Order(t.First, t.Second));
    if (IsWholeDivision(t, problems[i])) {
      const bool rest = t.First.Mantissa % t.Second.Mantissa != 0;
      remainder.Add(rest);
      // 120 : 4 = 30 keeps this true; a remainder, a quotient such as 12, or a division outside
      // whole numbers ends it for good.
      quotients_end_in_zero = quotients_end_in_zero && !rest && t.First.Mantissa / t.Second.Mantissa % 10 == 0;
    } else if (t.Sign == Operation::Divide) {
      quotients_end_in_zero = false;
    }
  }
  if (!shared.empty()) rules.Shared = shared.front();
  // Sums and differences written in columns whose results the problems leave to the window count their carries too.
  if (rules.Form == WrittenForm::None &&
      std::ranges::all_of(all, [](const Terms& t) { return WholeSumOrDifference(t).has_value(); })) {
    for (const Terms& t : all) {
      const std::vector<WrittenStep> steps{*WholeSumOrDifference(t)};
      const Whole count = std::ssize(CarryingColumns(steps));
      // try_emplace leaves an entry that exists untouched, so the first problem sets both ends and
      // later ones only widen them.
      const auto [kept, added] = rules.Regroupings.try_emplace({t.Sign}, KindRules::Regrouping{count, count});
      kept->second.Least = std::min(kept->second.Least, count);
      kept->second.Most = std::max(kept->second.Most, count);
    }
  }
  if (results.size() == 1 && results.begin()->Mantissa >= 0) rules.Result = *results.begin();
  if (whole_divisors && second_digits.size() == 1) rules.SecondDigits = *second_digits.begin();
  rules.WithDecimal = decimals_everywhere;
  // Among whole numbers the places are equal anyway, so the order says something only once a
  // decimal has occurred.
  if (any_decimal && places_orders.size() == 1) rules.PlacesOrder = *places_orders.begin();
  if (quotient_orders.size() == 1) rules.QuotientOrder = *quotient_orders.begin();
  // Without any division the flag would still be true from its start, hence the test that an order
  // was recorded.
  rules.QuotientEndsInZero = !quotient_orders.empty() && quotients_end_in_zero;
  // A calculation in columns has told it already, with its result.
  if (!rules.Remainder) rules.Remainder = remainder.Value();
}

}  // namespace

// Sets the rules for fractions, then the form with its signs and carries, then those for two
// terms. The order matters: LearnTerms reads Form and Remainder, and the carry counts are loosened
// last because LearnTerms may add some.
KindRules KindHolding(const std::vector<Problem>& problems) {
  KindRules rules;
  Alike remainder, same, reducible;
  bool all_pairs = !problems.empty();
  bool all_single = !problems.empty();
  for (const Problem& p : problems) {
    const bool pair = p.Fraction1Denominator > 0 && p.Fraction2Denominator > 0;
    all_pairs = all_pairs && pair;
    if (pair) same.Add(p.Fraction1Denominator == p.Fraction2Denominator);
    const bool single = p.FractionNumerator > 0 && p.FractionDenominator > 0;
    all_single = all_single && single;
    if (single) reducible.Add(Gcd(p.FractionNumerator, p.FractionDenominator) > 1);
  }
  if (all_pairs) rules.SameDenominators = same.Value();
  if (all_single) rules.Reducible = reducible.Value();
  rules.FractionAboveOne = all_single && std::ranges::none_of(problems, [](const Problem& p) {
                             return p.FractionNumerator <= p.FractionDenominator;
                           });

  rules.Form = FormHolding(problems);
  for (const Problem& p : problems) {
    if (rules.Form == WrittenForm::None) break;
    // FormHolding accepted this form only after finding steps in every problem, so the optional is
    // filled.
    const std::vector<WrittenStep> steps = *StepsOf(p, rules.Form);
    rules.Signs.insert(SignsOf(steps));
    // A lone division is told by its remainder and gets no entry in Regroupings, so Keeps does not
    // count columns for it.
    if (steps.size() == 1 && steps.front().Sign == Operation::Divide) {
      remainder.Add(steps.front().First % steps.front().Second != 0);
      continue;
    }
    const Whole count = std::ssize(CarryingColumns(steps));
    const auto [kept, added] = rules.Regroupings.try_emplace(SignsOf(steps), KindRules::Regrouping{count, count});
    kept->second.Least = std::min(kept->second.Least, count);
    kept->second.Most = std::max(kept->second.Most, count);
  }
  rules.Remainder = remainder.Value();
  LearnTerms(problems, rules);
  // Lessons name no carrying, an exact count of carries, or carrying: a floor above one or a ceiling that the draws
  // never pass could be chance, as a product by three digits carries in one column only rarely.
  for (auto& [signs, regrouping] : rules.Regroupings) {
    // Equal ends stay exact: 0 and 0 means no carrying. Counts from 2 to 3 become 1 or more, and
    // counts from 0 to 2 become 0 or more.
    if (regrouping.Least == regrouping.Most) continue;
    regrouping.Least = std::min<Whole>(regrouping.Least, 1);
    regrouping.Most = std::numeric_limits<Whole>::max();
  }
  return rules;
}

NumberBounds BoundsOfGrade(Whole grade) {
  if (grade < 1 || grade > kLastGradeOfNamedRanges) return {};
  return {.Largest = NumberLimitByGrade(static_cast<int>(grade)), .Decimals = false};
}

// Tests one number against the bounds. Places are compared after trimming, and a Largest of 0 sets
// no limit.
bool Keeps(const NumberBounds& bounds, const ScaledDecimal& number) {
  if (number.Places > 0 && !bounds.Decimals) return false;
  if (bounds.Places && number.Trimmed().Places > *bounds.Places) return false;
  // Zero passes for any multiple. With 100, 300 passes, while 250 and any decimal fail. Multiple
  // must not be 0 here, as it divides.
  if (number.Mantissa != 0 && (number.Places > 0 ? bounds.Multiple > 1 : number.Mantissa % bounds.Multiple != 0)) {
    return false;
  }
  return bounds.Largest == 0 || number <= ScaledDecimal{bounds.Largest, 0};
}

// Returns the first broken rule in the order of the tests, or none when the problem has no terms
// to judge. The single fraction is tested first because it may stand in a problem without terms.
std::optional<TermsRule> TermsRuleBroken(const KindRules& rules, const Problem& p) {
  if (rules.FractionAboveOne && p.FractionDenominator > 0 && p.FractionNumerator <= p.FractionDenominator) {
    return TermsRule::FractionAboveOne;
  }
  const std::optional<Terms> terms = TermsOf(p);
  if (!terms) return std::nullopt;
  const Operation sign = terms->Sign;
  if (!rules.Operations.empty() && !rules.Operations.contains(sign)) return TermsRule::Operation;
  if (terms->Fractions) {
    const bool below = IsProper(p.Fraction1Numerator, p.Fraction1Denominator) &&
                       IsProper(p.Fraction2Numerator, p.Fraction2Denominator);
    if (rules.FractionsBelowOne && !below) return TermsRule::FractionsBelowOne;
    return std::nullopt;
  }
  const ScaledDecimal& first = terms->First;
  const ScaledDecimal& second = terms->Second;
  if (rules.Shared && first != *rules.Shared && second != *rules.Shared) return TermsRule::Shared;
  // An empty result differs from a filled one, so a calculation whose result cannot be told breaks
  // this rule as well.
  if (const std::optional<ScaledDecimal> result = ResultOf(*terms); rules.Result && result != rules.Result) {
    return TermsRule::Result;
  }
  if (rules.WithDecimal && IsWhole(first) && IsWhole(second)) return TermsRule::WithDecimal;
  if (rules.PlacesOrder && Order(first.Places, second.Places) != *rules.PlacesOrder) return TermsRule::Places;
  const bool scales = sign == Operation::Multiply || sign == Operation::Divide;
  if (rules.SecondDigits && scales && (!IsWhole(second) || DigitCount(second.Mantissa) != *rules.SecondDigits)) {
    return TermsRule::SecondDigits;
  }
  if (sign != Operation::Divide) return std::nullopt;
  if (rules.QuotientOrder && Order(first, second) != *rules.QuotientOrder) return TermsRule::QuotientOrder;
  // A division with a remainder passes here. Keeps refuses it, since quotients that all end in 0
  // also teach that there is no remainder.
  if (rules.QuotientEndsInZero && IsWholeDivision(*terms, p) && first.Mantissa % second.Mantissa == 0 &&
      first.Mantissa / second.Mantissa % 10 != 0) {
    return TermsRule::QuotientEndsInZero;
  }
  return std::nullopt;
}

// Adds to the rules on terms those on remainders, carries and fractions. A rule is skipped when
// the problem lacks the slots it speaks of.
bool Keeps(const KindRules& rules, const Problem& p) {
  if (TermsRuleBroken(rules, p)) return false;
  // Without a form StepsCounted leaves divisions out, so their remainder is tested here; with a
  // form the test on the steps does it.
  if (const auto terms = TermsOf(p); rules.Form == WrittenForm::None && rules.Remainder && terms &&
                                     IsWholeDivision(*terms, p) &&
                                     *rules.Remainder != (terms->First.Mantissa % terms->Second.Mantissa != 0)) {
    return false;
  }
  if (const auto steps = StepsCounted(rules, p)) {
    const WrittenStep& first = steps->front();
    if (steps->size() == 1 && first.Sign == Operation::Divide && rules.Remainder &&
        *rules.Remainder != (first.First % first.Second != 0)) {
      return false;
    }
    // Signs that did not occur in the draws have no entry, and so no limit on their carries.
    if (const auto found = rules.Regroupings.find(SignsOf(*steps)); found != rules.Regroupings.end()) {
      const Whole count = std::ssize(CarryingColumns(*steps));
      if (count < found->second.Least || count > found->second.Most) return false;
    }
  }
  if (rules.SameDenominators && p.Fraction1Denominator > 0 && p.Fraction2Denominator > 0 &&
      *rules.SameDenominators != (p.Fraction1Denominator == p.Fraction2Denominator)) {
    return false;
  }
  // 6/8 counts as reducible, as its greatest common divisor is 2, and 3/4 does not. A denominator
  // of 0 or less means there is no fraction to judge.
  return !rules.Reducible || p.FractionDenominator <= 0 ||
         *rules.Reducible == (Gcd(p.FractionNumerator, p.FractionDenominator) > 1);
}

}  // namespace quorvia
