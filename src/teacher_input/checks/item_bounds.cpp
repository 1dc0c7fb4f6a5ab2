/*
 * Refuses what a teacher's panel wrote into a draft when its numbers leave the item's bounds or
 * when its calculation is of another kind than the item's. CheckItemBounds collects the written
 * numbers, adds the results that must keep the bounds too, and tests them from the most specific
 * complaint to the most general. CheckItemKind compares the draft with the problem as it was
 * opened, slot by slot, so that a rule is applied only where the panel changed something that it
 * concerns. The helpers above them turn steps, terms and rules into the Vietnamese wording of the
 * reasons, so a refusal shows both the item's rule and the teacher's own calculation.
 */
#include "teacher_input/checks/item_bounds.h"

#include <algorithm>
#include <set>

#include "core/numbers/signs.h"

namespace quorvia::input {
namespace {

QString Written(Whole n) { return GroupedNumbers(QString::number(n)); }

// Any multiple other than 10 and 100 is named as thousands, so a call makes sense only for a
// multiple above 1.
QString RoundName(Whole multiple) {
  return multiple == 10 ? "tròn chục" : multiple == 100 ? "tròn trăm" : "tròn nghìn";
}

// Words for 0 to 9 and digits for the rest: 2 gives "hai", 12 gives "12". The range is tested
// before the table is indexed, so a negative number is written in digits as well.
QString CountWord(Whole n) {
  static const char* const kWords[] = {"không", "một", "hai", "ba", "bốn", "năm", "sáu", "bảy", "tám", "chín"};
  return n >= 0 && n < std::ssize(kWords) ? kWords[n] : QString::number(n);
}

QString SignText(Operation sign) { return PrintedSign(sign); }

// Only the first step's First is written; each step then adds its sign and its Second. The steps
// 12 + 5 and 17 - 3 read as one line, 12 + 5 - 3. The list must not be empty.
QString Calculation(const std::vector<WrittenStep>& steps) {
  QString text = Written(steps.front().First);
  for (const WrittenStep& step : steps) text += " " + SignText(step.Sign) + " " + Written(step.Second);
  return text;
}

// More than one step is named as a calculation of three numbers, and one whose steps are neither
// all sums nor all differences gets the mixed name. Only the signs are read, which lets CheckSigns
// ask for a name with made-up numbers.
QString CalculationName(const std::vector<WrittenStep>& steps, WrittenForm form) {
  static const char* const kNames[] = {"phép cộng", "phép trừ", "phép nhân", "phép chia"};
  if (steps.size() > 1) {
    const bool adds = std::ranges::all_of(steps, [](const WrittenStep& step) { return step.Sign == Operation::Add; });
    const bool subtracts =
        std::ranges::all_of(steps, [](const WrittenStep& step) { return step.Sign == Operation::Subtract; });
    return adds ? "phép cộng ba số" : subtracts ? "phép trừ ba số" : "phép cộng, trừ ba số";
  }
  // The table follows the order of the Operation values, so a change to that order must be made
  // here, in OperationName and in the result names of TermsReason too.
  return kNames[static_cast<int>(steps.front().Sign)] + QString(form == WrittenForm::Amounts ? " số đo" : "");
}

QString Times(Whole n) { return CountWord(n) + " lần"; }

// The carrying as lessons name it: "không nhớ", "có nhớ", "có nhớ hai lần".
QString CarryingName(Whole count) { return count == 0 ? QString("không nhớ") : "có nhớ " + Times(count); }

// A rule with one allowed count is named exactly, so 0 to 0 gives "không nhớ" and 2 to 2 gives "có
// nhớ hai lần". A range such as 1 to 2 is told only as "có nhớ".
QString RegroupingRule(const KindRules::Regrouping& rule) {
  return rule.Least == rule.Most ? CarryingName(rule.Least) : QString("có nhớ");
}

// Holds the number of carrying columns between the rule's Least and Most, both included. With both
// at 1, a sum that carries in two columns is refused, and the reason ends in "có nhớ hai lần".
void CheckRegrouping(const KindRules& rules, const std::vector<WrittenStep>& steps) {
  std::vector<Operation> signs;
  for (const WrittenStep& step : steps) signs.push_back(step.Sign);
  // The signs are looked up in their written order, so a sum followed by a difference is another
  // key than a difference followed by a sum. A sequence without an entry has no carrying rule and
  // passes.
  const auto found = rules.Regroupings.find(signs);
  if (found == rules.Regroupings.end()) return;
  const Whole count = std::ssize(CarryingColumns(steps));
  Require(count >= found->second.Least && count <= found->second.Most,
          QString("Bài này là %1 %2: %3 %4.")
              .arg(CalculationName(steps, rules.Form), RegroupingRule(found->second), Calculation(steps),
                   CarryingName(count)));
}

// A lesson of sums takes no difference: the calculation uses the operations of one of the item's own, in any order.
void CheckSigns(const KindRules& rules, const std::vector<WrittenStep>& steps) {
  // The set drops order and repeats: add, subtract equals subtract, add, and add, add equals a
  // single add. The number of steps therefore plays no part in the comparison.
  const auto used = [](std::vector<Operation> signs) {
    std::ranges::sort(signs);
    return std::set<Operation>(signs.begin(), signs.end());
  };
  std::vector<Operation> signs;
  for (const WrittenStep& step : steps) signs.push_back(step.Sign);
  // An item without listed signs sets no rule about operations.
  if (rules.Signs.empty() ||
      std::ranges::any_of(rules.Signs, [&](const std::vector<Operation>& kind) { return used(kind) == used(signs); })) {
    return;
  }
  QStringList names;
  // Each kind becomes a model calculation with zeros for numbers, as its name depends on the signs
  // alone. Kinds that differ only in order share a name, so the list is kept free of repeats.
  for (const std::vector<Operation>& kind : rules.Signs) {
    std::vector<WrittenStep> model;
    for (Operation sign : kind) model.push_back({sign, 0, 0});
    if (!names.contains(CalculationName(model, rules.Form))) names << CalculationName(model, rules.Form);
  }
  Require(false, QString("Bài này là %1: %2 là %3.")
                     .arg(names.join(" hoặc "), Calculation(steps), CalculationName(steps, rules.Form)));
}

QString FractionText(Whole numerator, Whole denominator) { return QString("%1/%2").arg(numerator).arg(denominator); }

// The result of a calculation of two whole numbers, the quotient of a division; none for other terms.
std::optional<Whole> WholeResult(const std::optional<Terms>& terms) {
  // Terms with decimal places are left out even when their value is whole, because the calculation
  // below works on the bare mantissas.
  if (!terms || terms->Fractions || terms->First.Places != 0 || terms->Second.Places != 0) return std::nullopt;
  // A division by 0 has no result and must be turned away before Apply divides.
  if (terms->Sign == Operation::Divide && terms->Second.Mantissa == 0) return std::nullopt;
  return Apply(terms->Sign, terms->First.Mantissa, terms->Second.Mantissa);
}

// Trailing zeros are kept so that the text agrees with the number of places that PlacesOf tells:
// 2,50 is shown as 2,50 with two digits, not as 2,5.
QString Decimal(const ScaledDecimal& n) { return FormatScaledDecimal(n.Mantissa, n.Places, Zeros::Keep); }

QString TermsText(const Terms& terms, const Problem& p) {
  const QString sign = " " + SignText(terms.Sign) + " ";
  // For fractions the terms supply only the sign; the numerators and denominators are read from
  // the problem itself.
  if (terms.Fractions) {
    return FractionText(p.Fraction1Numerator, p.Fraction1Denominator) + sign +
           FractionText(p.Fraction2Numerator, p.Fraction2Denominator);
  }
  return Decimal(terms.First) + sign + Decimal(terms.Second);
}

const char* OperationName(Operation sign) {
  static const char* const kNames[] = {"phép cộng", "phép trừ", "phép nhân", "phép chia"};
  return kNames[static_cast<int>(sign)];
}

// The names of the first and the second term, as lessons call them.
std::pair<QString, QString> TermNames(Operation sign) {
  switch (sign) {
    case Operation::Add:
      return {"số hạng thứ nhất", "số hạng thứ hai"};
    case Operation::Subtract:
      return {"số bị trừ", "số trừ"};
    case Operation::Multiply:
      return {"thừa số thứ nhất", "thừa số thứ hai"};
    case Operation::Divide:
      break;
  }
  return {"số bị chia", "số chia"};
}

QString PlacesOf(const ScaledDecimal& n) {
  return n.Places == 0 ? QString("%1 không có phần thập phân").arg(Decimal(n))
                       : QString("%1 có %2 chữ số").arg(Decimal(n), CountWord(n.Places));
}

// "phép nhân với 10", "phép chia cho số có hai chữ số".
QString By(Operation sign, const QString& what) {
  return QString(sign == Operation::Divide ? "phép chia cho %1" : "phép nhân với %1").arg(what);
}

// 10, 100, 0,1 and the like; not 1.
bool IsPowerOfTen(const ScaledDecimal& n) {
  // Trimming comes first, so 0,10 is judged as 0,1.
  const ScaledDecimal trimmed = n.Trimmed();
  Whole m = trimmed.Mantissa;
  while (m > 1 && m % 10 == 0) m /= 10;
  // After the tens are divided out, 100 and 0,1 both leave 1, while 20 leaves 2 and 0 stays 0. The
  // number 1 also leaves 1, so it has to be excluded by its value.
  return m == 1 && trimmed != ScaledDecimal{1, 0};
}

QString Quotient(int order) { return order < 0 ? "bé hơn 1" : order > 0 ? "lớn hơn 1" : "bằng 1"; }

// For terms above 0 this also tells the quotient's place around 1 without dividing: 3 : 4 gives
// -1, a quotient below 1.
int Order(const ScaledDecimal& a, const ScaledDecimal& b) { return a < b ? -1 : b < a ? 1 : 0; }

// The reason of a rule of two terms that the problem breaks.
QString TermsReason(const KindRules& rules, TermsRule rule, const Problem& p) {
  // This rule is about the problem's single fraction, not two terms, so it is answered before the
  // terms are read. The dereference after it counts on the broken rule being one of a draft that
  // has terms.
  if (rule == TermsRule::FractionAboveOne) {
    const QString fraction = FractionText(p.FractionNumerator, p.FractionDenominator);
    return QString("Phân số của bài này phải lớn hơn 1: %1 %2.")
        .arg(fraction, p.FractionNumerator == p.FractionDenominator ? "bằng 1" : "bé hơn 1");
  }
  const Terms terms = *TermsOf(p);
  const QString text = TermsText(terms, p);
  const QString operation = OperationName(terms.Sign);
  const auto [first_name, second_name] = TermNames(terms.Sign);
  switch (rule) {
    case TermsRule::Operation: {
      QStringList names;
      for (Operation sign : rules.Operations) names << OperationName(sign);
      return QString("Bài này là %1: %2 là %3.").arg(names.join(" hoặc "), text, operation);
    }
    case TermsRule::Shared: {
      const ScaledDecimal& shared = *rules.Shared;
      // When both numbers are powers of ten, the reason sets them side by side, as in a
      // multiplication by 10 against one by 100. Otherwise it says that the shared number is
      // missing from the calculation.
      if (IsPowerOfTen(shared) && IsPowerOfTen(terms.Second)) {
        return QString("Bài này là %1: %2 là %3.")
            .arg(By(terms.Sign, Decimal(shared)), text, By(terms.Sign, Decimal(terms.Second)));
      }
      return QString("Bài này là %1 có số %2: %3 không có số %2.").arg(operation, Decimal(shared), text);
    }
    // The result's name is picked by the sign, and a result that cannot be computed is shown as
    // "?".
    case TermsRule::Result: {
      static const char* const kResults[] = {"tổng", "hiệu", "tích", "thương"};
      const QString result = kResults[static_cast<int>(terms.Sign)];
      const std::optional<ScaledDecimal> value = ResultOf(terms);
      return QString("Bài này là %1 có %2 bằng %3: %4 = %5.")
          .arg(operation, result, Decimal(*rules.Result), text, value ? Decimal(value->Trimmed()) : QString("?"));
    }
    case TermsRule::WithDecimal:
      return QString("Bài này là %1 số thập phân: %2 không có số thập phân.").arg(operation, text);
    // PlacesOrder is read by its sign: 0 wants equally many decimal digits in both terms, above 0
    // more in the first, below 0 fewer.
    case TermsRule::Places: {
      const QString rule =
          *rules.PlacesOrder == 0
              ? QString("phần thập phân của %1 và %2 có số chữ số bằng nhau").arg(first_name, second_name)
              : QString("phần thập phân của %1 có %2 chữ số hơn của %3")
                    .arg(first_name, *rules.PlacesOrder > 0 ? "nhiều" : "ít", second_name);
      return QString("Ở bài này, %1: %2, %3.").arg(rule, PlacesOf(terms.First), PlacesOf(terms.Second));
    }
    // The item wants a whole second term with a set number of digits. A decimal one is told to be
    // a decimal; for a whole one the reason gives its digit count.
    case TermsRule::SecondDigits: {
      const QString second =
          terms.Second.Places > 0
              ? QString("%1 là số thập phân").arg(Decimal(terms.Second))
              : QString("%1 có %2 chữ số").arg(Decimal(terms.Second), CountWord(DigitCount(terms.Second.Mantissa)));
      return QString("Bài này là %1: %2.")
          .arg(By(terms.Sign, QString("số tự nhiên có %1 chữ số").arg(CountWord(*rules.SecondDigits))), second);
    }
    // The quotient is judged by comparing the terms: with 3 : 4 the reason says that the quotient
    // is below 1.
    case TermsRule::QuotientOrder:
      return QString("Bài này là phép chia có thương %1: %2 có thương %3.")
          .arg(Quotient(*rules.QuotientOrder), text, Quotient(Order(terms.First, terms.Second)));
    // The quotient shown is that of the mantissas, which is the real one where both terms are
    // whole; the divisor must not be 0.
    case TermsRule::QuotientEndsInZero:
      return QString("Bài này là phép chia có thương tận cùng là chữ số 0: %1 = %2.")
          .arg(text, Written(terms.First.Mantissa / terms.Second.Mantissa));
    // Names just the fractions that break the rule, one or both. A fraction equal to 1, such as
    // 3/3, breaks it as well.
    case TermsRule::FractionsBelowOne: {
      QStringList above;
      if (!(p.Fraction1Numerator < p.Fraction1Denominator)) {
        above << FractionText(p.Fraction1Numerator, p.Fraction1Denominator);
      }
      if (!(p.Fraction2Numerator < p.Fraction2Denominator)) {
        above << FractionText(p.Fraction2Numerator, p.Fraction2Denominator);
      }
      return QString("Bài này có hai phân số bé hơn 1: %1 không bé hơn 1.").arg(above.join(" và "));
    }
    case TermsRule::FractionAboveOne:
      break;
  }
  return {};
}

}  // namespace

// An empty list gives false, although all_of alone would accept it. One problem without a whole
// result, or with a negative one, is enough to give false for the item.
bool ResultsKeep(const NumberBounds& bounds, const std::vector<Problem>& problems) {
  return !problems.empty() && std::ranges::all_of(problems, [&](const Problem& p) {
    const std::optional<Whole> result = WholeResult(TermsOf(p));
    return result && *result >= 0 && Keeps(bounds, ScaledDecimal{*result, 0});
  });
}

void CheckItemBounds(const NumberBounds& bounds, const Problem& opened, const Problem& draft, WrittenForm form,
                     bool results_kept) {
  std::vector<ScaledDecimal> numbers = NumbersWritten(opened, draft);
  // Results are added only when the panel wrote a number, so a draft that it left alone is not
  // refused for the window's own result. Each step adds its own result: 40 + 30 and then 70 - 20
  // add 70 and 50.
  if (const auto steps = StepsOf(draft, form); steps && !numbers.empty()) {
    for (const WrittenStep& step : *steps) numbers.push_back({Apply(step.Sign, step.First, step.Second), 0});
  } else if (const std::optional<Whole> result = WholeResult(TermsOf(draft));
             results_kept && result && !numbers.empty()) {
    // The bounds are tested on the size of the result, so 3 - 8 counts as 5.
    numbers.push_back({std::abs(*result), 0});
  }
  const auto all_keep = [&](const NumberBounds& kept) {
    return std::ranges::all_of(numbers, [&](const ScaledDecimal& n) { return Keeps(kept, n); });
  };
  // The places are taken untrimmed here, so 2,0 counts as a decimal where the item has whole
  // numbers only. Asking this first gives such an entry its own reason instead of one about range.
  Require(bounds.Decimals || std::ranges::none_of(numbers, [](const ScaledDecimal& n) { return n.Places > 0; }),
          kWholeNumbersWanted);
  // The test covers the whole of the bounds, so the message gives the range along with the
  // rounding. With Multiple 10 and Largest 100 it asks for tens from 10 to 100; a Largest of 0
  // leaves the range out.
  if (bounds.Multiple > 1) {
    Require(
        all_keep(bounds),
        QString("Các số phải là số %1").arg(RoundName(bounds.Multiple)) +
            (bounds.Largest == 0 ? QString(".")
                                 : QString(", từ %1 đến %2.").arg(Written(bounds.Multiple), Written(bounds.Largest))));
  }
  // Trailing zeros do not count here, so 2,50 has one place. The first number with too many places
  // is the one named.
  if (bounds.Places) {
    for (const ScaledDecimal& number : numbers) {
      const Whole places = number.Trimmed().Places;
      Require(places <= *bounds.Places,
              QString("Các số trong bài, kể cả kết quả, có đến %1 chữ số ở phần thập phân: %2 có %3.")
                  .arg(CountWord(*bounds.Places), FormatScaledDecimal(number.Mantissa, number.Places, Zeros::Trim),
                       CountWord(places)));
    }
  }
  // Wholeness, rounding and places have had their own reasons by now, so a failure that is left is
  // told as a number above the largest.
  Require(all_keep(bounds), QString("Các số trong bài, kể cả kết quả, phải ≤ %1.").arg(Written(bounds.Largest)));
}

void CheckItemKind(const KindRules& rules, const Problem& opened, const Problem& draft) {
  // True when at least one of the given slots differs between the two problems. A value typed
  // again unchanged counts as not written.
  const auto changed = [&](auto... slot) { return ((opened.*slot != draft.*slot) || ...); };
  const bool wrote_calculation =
      changed(&Problem::Operand1, &Problem::Operand2, &Problem::Operand3, &Problem::OperationCode,
              &Problem::FirstOperationCode, &Problem::SecondOperationCode, &Problem::Operand1Places,
              &Problem::Operand2Places, &Problem::Quantity1Big, &Problem::Quantity2Big);
  const bool wrote_terms = wrote_calculation || changed(&Problem::Fraction1Numerator, &Problem::Fraction1Denominator,
                                                        &Problem::Fraction2Numerator, &Problem::Fraction2Denominator,
                                                        &Problem::FractionNumerator, &Problem::FractionDenominator);
  // A broken rule is refused only if the panel wrote one of the terms; otherwise the numbers are
  // the window's own.
  if (const std::optional<TermsRule> broken = TermsRuleBroken(rules, draft); broken && wrote_terms) {
    Require(false, TermsReason(rules, *broken, draft));
  }
  // The signs are checked before the carrying, so a wrong operation is told as such and not as a
  // wrong number of carries.
  if (const auto steps = StepsCounted(rules, draft); steps && wrote_calculation) {
    CheckSigns(rules, *steps);
    CheckRegrouping(rules, *steps);
    const WrittenStep& division = steps->front();
    // Remainder has three states: unset for no rule, true for divisions that must leave a
    // remainder, false for exact ones. With false, 17 : 5 is refused for its rest of 2; with true,
    // 15 : 5 is refused.
    if (rules.Remainder && steps->size() == 1 && division.Sign == Operation::Divide) {
      const Whole rest = division.First % division.Second;
      Require(*rules.Remainder || rest == 0,
              QString("Bài này là phép chia hết: %1 còn dư %2.").arg(Calculation(*steps), Written(rest)));
      Require(!*rules.Remainder || rest != 0,
              QString("Bài này là phép chia có dư: %1 là phép chia hết.").arg(Calculation(*steps)));
    }
  }
  // The same remainder rule for divisions that are not written in a form, read from the two terms
  // instead of steps. Both terms must be whole and the divisor not 0, or the modulo below would
  // have no meaning.
  if (const std::optional<Terms> terms = TermsOf(draft); wrote_calculation && rules.Form == WrittenForm::None &&
                                                         rules.Remainder && terms && terms->Sign == Operation::Divide &&
                                                         terms->First.Places == 0 && terms->Second.Places == 0 &&
                                                         terms->Second.Mantissa != 0 && draft.ResultPlaces == 0) {
    const Whole rest = terms->First.Mantissa % terms->Second.Mantissa;
    const QString text = TermsText(*terms, draft);
    Require(*rules.Remainder || rest == 0, QString("Bài này là phép chia hết: %1 còn dư %2.").arg(text, Written(rest)));
    Require(!*rules.Remainder || rest != 0, QString("Bài này là phép chia có dư: %1 là phép chia hết.").arg(text));
  }
  // A denominator of 0 marks a fraction that cannot be judged, so both must be above 0. They are
  // compared as written: 1/2 and 2/4 have different denominators.
  if (rules.SameDenominators && draft.Fraction1Denominator > 0 && draft.Fraction2Denominator > 0 &&
      changed(&Problem::Fraction1Numerator, &Problem::Fraction1Denominator, &Problem::Fraction2Numerator,
              &Problem::Fraction2Denominator)) {
    const bool same = draft.Fraction1Denominator == draft.Fraction2Denominator;
    const QString pair = FractionText(draft.Fraction1Numerator, draft.Fraction1Denominator) + " và " +
                         FractionText(draft.Fraction2Numerator, draft.Fraction2Denominator);
    Require(same == *rules.SameDenominators,
            *rules.SameDenominators ? QString("Bài này có hai phân số cùng mẫu số: %1 khác mẫu số.").arg(pair)
                                    : QString("Bài này có hai phân số khác mẫu số: %1 cùng mẫu số.").arg(pair));
  }
  if (rules.Reducible && draft.FractionDenominator > 0 &&
      changed(&Problem::FractionNumerator, &Problem::FractionDenominator)) {
    // 6/8 has the common divisor 2 and can be reduced; 3/4 has only 1 and is in lowest terms. One
    // comparison with the rule then serves both kinds of item.
    const bool reducible = Gcd(draft.FractionNumerator, draft.FractionDenominator) > 1;
    const QString fraction = FractionText(draft.FractionNumerator, draft.FractionDenominator);
    Require(reducible == *rules.Reducible,
            *rules.Reducible
                ? QString("Phân số của bài này phải rút gọn được: %1 đã là phân số tối giản.").arg(fraction)
                : QString("Phân số của bài này phải là phân số tối giản: %1 còn rút gọn được.").arg(fraction));
  }
}

}  // namespace quorvia::input
