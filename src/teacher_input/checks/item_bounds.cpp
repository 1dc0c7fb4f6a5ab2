#include "teacher_input/checks/item_bounds.h"

#include <algorithm>
#include <set>

#include "core/numbers/signs.h"

namespace quorvia::input {
namespace {

QString Written(Whole n) { return GroupedNumbers(QString::number(n)); }

QString RoundName(Whole multiple) {
  return multiple == 10 ? "tròn chục" : multiple == 100 ? "tròn trăm" : "tròn nghìn";
}

QString CountWord(Whole n) {
  static const char* const kWords[] = {"không", "một", "hai", "ba", "bốn", "năm", "sáu", "bảy", "tám", "chín"};
  return n >= 0 && n < std::ssize(kWords) ? kWords[n] : QString::number(n);
}

QString SignText(Operation sign) { return PrintedSign(sign); }

QString Calculation(const std::vector<WrittenStep>& steps) {
  QString text = Written(steps.front().First);
  for (const WrittenStep& step : steps) text += " " + SignText(step.Sign) + " " + Written(step.Second);
  return text;
}

QString CalculationName(const std::vector<WrittenStep>& steps, WrittenForm form) {
  static const char* const kNames[] = {"phép cộng", "phép trừ", "phép nhân", "phép chia"};
  if (steps.size() > 1) {
    const bool adds = std::ranges::all_of(steps, [](const WrittenStep& step) { return step.Sign == Operation::Add; });
    const bool subtracts =
        std::ranges::all_of(steps, [](const WrittenStep& step) { return step.Sign == Operation::Subtract; });
    return adds ? "phép cộng ba số" : subtracts ? "phép trừ ba số" : "phép cộng, trừ ba số";
  }
  return kNames[static_cast<int>(steps.front().Sign)] + QString(form == WrittenForm::Amounts ? " số đo" : "");
}

QString Times(Whole n) { return CountWord(n) + " lần"; }

// The carrying as lessons name it: "không nhớ", "có nhớ", "có nhớ hai lần".
QString CarryingName(Whole count) { return count == 0 ? QString("không nhớ") : "có nhớ " + Times(count); }

QString RegroupingRule(const KindRules::Regrouping& rule) {
  return rule.Least == rule.Most ? CarryingName(rule.Least) : QString("có nhớ");
}

void CheckRegrouping(const KindRules& rules, const std::vector<WrittenStep>& steps) {
  std::vector<Operation> signs;
  for (const WrittenStep& step : steps) signs.push_back(step.Sign);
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
  const auto used = [](std::vector<Operation> signs) {
    std::ranges::sort(signs);
    return std::set<Operation>(signs.begin(), signs.end());
  };
  std::vector<Operation> signs;
  for (const WrittenStep& step : steps) signs.push_back(step.Sign);
  if (rules.Signs.empty() ||
      std::ranges::any_of(rules.Signs, [&](const std::vector<Operation>& kind) { return used(kind) == used(signs); })) {
    return;
  }
  QStringList names;
  for (const std::vector<Operation>& kind : rules.Signs) {
    std::vector<WrittenStep> model;
    for (Operation sign : kind) model.push_back({sign, 0, 0});
    if (!names.contains(CalculationName(model, rules.Form))) names << CalculationName(model, rules.Form);
  }
  Require(false, QString("Bài này là %1: %2 là %3.")
                     .arg(names.join(" hoặc "), Calculation(steps), CalculationName(steps, rules.Form)));
}

QString FractionText(Whole numerator, Whole denominator) { return QString("%1/%2").arg(numerator).arg(denominator); }

}  // namespace

void CheckItemBounds(const NumberBounds& bounds, const Problem& opened, const Problem& draft, WrittenForm form) {
  std::vector<ScaledDecimal> numbers = NumbersWritten(opened, draft);
  if (const auto steps = StepsOf(draft, form); steps && !numbers.empty()) {
    for (const WrittenStep& step : *steps) numbers.push_back({Apply(step.Sign, step.First, step.Second), 0});
  }
  const auto all_keep = [&](const NumberBounds& kept) {
    return std::ranges::all_of(numbers, [&](const ScaledDecimal& n) { return Keeps(kept, n); });
  };
  Require(bounds.Decimals || std::ranges::none_of(numbers, [](const ScaledDecimal& n) { return n.Places > 0; }),
          kWholeNumbersWanted);
  if (bounds.Multiple > 1) {
    Require(
        all_keep(bounds),
        QString("Các số phải là số %1").arg(RoundName(bounds.Multiple)) +
            (bounds.Largest == 0 ? QString(".")
                                 : QString(", từ %1 đến %2.").arg(Written(bounds.Multiple), Written(bounds.Largest))));
  }
  if (bounds.Places) {
    for (const ScaledDecimal& number : numbers) {
      const Whole places = number.Trimmed().Places;
      Require(places <= *bounds.Places,
              QString("Các số trong bài, kể cả kết quả, có đến %1 chữ số ở phần thập phân: %2 có %3.")
                  .arg(CountWord(*bounds.Places), FormatScaledDecimal(number.Mantissa, number.Places, Zeros::Trim),
                       CountWord(places)));
    }
  }
  Require(all_keep(bounds), QString("Các số trong bài, kể cả kết quả, phải ≤ %1.").arg(Written(bounds.Largest)));
}

void CheckItemKind(const KindRules& rules, const Problem& opened, const Problem& draft) {
  const auto changed = [&](auto... slot) { return ((opened.*slot != draft.*slot) || ...); };
  const bool wrote_calculation =
      changed(&Problem::Operand1, &Problem::Operand2, &Problem::Operand3, &Problem::OperationCode,
              &Problem::FirstOperationCode, &Problem::SecondOperationCode, &Problem::Operand1Places,
              &Problem::Operand2Places, &Problem::Quantity1Big, &Problem::Quantity2Big);
  if (const auto steps = StepsOf(draft, rules.Form); steps && wrote_calculation) {
    CheckSigns(rules, *steps);
    CheckRegrouping(rules, *steps);
    const WrittenStep& division = steps->front();
    if (rules.Remainder && steps->size() == 1 && division.Sign == Operation::Divide) {
      const Whole rest = division.First % division.Second;
      Require(*rules.Remainder || rest == 0,
              QString("Bài này là phép chia hết: %1 còn dư %2.").arg(Calculation(*steps), Written(rest)));
      Require(!*rules.Remainder || rest != 0,
              QString("Bài này là phép chia có dư: %1 là phép chia hết.").arg(Calculation(*steps)));
    }
  }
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
    const bool reducible = Gcd(draft.FractionNumerator, draft.FractionDenominator) > 1;
    const QString fraction = FractionText(draft.FractionNumerator, draft.FractionDenominator);
    Require(reducible == *rules.Reducible,
            *rules.Reducible
                ? QString("Phân số của bài này phải rút gọn được: %1 đã là phân số tối giản.").arg(fraction)
                : QString("Phân số của bài này phải là phân số tối giản: %1 còn rút gọn được.").arg(fraction));
  }
}

}  // namespace quorvia::input
