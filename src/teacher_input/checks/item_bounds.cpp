#include "teacher_input/checks/item_bounds.h"

#include <algorithm>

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

QString Joined(const QStringList& names) {
  return names.size() < 2 ? names.join("") : names.mid(0, names.size() - 1).join(", ") + " và " + names.back();
}

// The names of the columns, from the units.
QString ColumnNames(const std::vector<Whole>& columns) {
  static const char* const kNames[] = {"đơn vị",     "chục",  "trăm",       "nghìn",     "chục nghìn",
                                       "trăm nghìn", "triệu", "chục triệu", "trăm triệu"};
  QStringList names;
  for (const Whole column : columns) {
    names << "hàng " + (column < std::ssize(kNames) ? QString(kNames[column]) : QString::number(Pow10(column)));
  }
  return Joined(names);
}

QString Calculation(const Problem& p, Operation operation) {
  const QString sign = operation == Operation::Multiply ? "×" : SignOf(operation);
  return QString("%1 %2 %3").arg(Written(p.Operand1), sign, Written(p.Operand2));
}

QString OperationName(Operation operation) {
  static const char* const kNames[] = {"phép cộng", "phép trừ", "phép nhân", "phép chia"};
  return kNames[static_cast<int>(operation)];
}

// What the item's rule says of the carrying: "không nhớ", "có nhớ một lần", or where its problems differ in some
// columns, the columns that it fixes.
QString RegroupingRule(const KindRules::Columns& pattern, bool with_columns) {
  std::vector<Whole> carrying, keeping;
  bool either = false;
  for (std::size_t column = 0; column < pattern.size(); ++column) {
    if (pattern[column]) {
      (*pattern[column] ? carrying : keeping).push_back(static_cast<Whole>(column));
    } else {
      either = true;
    }
  }
  if (carrying.empty()) return "không nhớ" + (either ? " ở " + ColumnNames(keeping) : QString());
  if (either || with_columns) return "có nhớ ở " + ColumnNames(carrying);
  return QString("có nhớ %1 lần").arg(CountWord(std::ssize(carrying)));
}

void CheckRegrouping(const KindRules& rules, const Problem& draft) {
  const std::optional<Operation> operation = WholeCalculationOf(draft);
  if (!operation) return;
  const auto found = rules.Regroupings.find(*operation);
  if (found == rules.Regroupings.end()) return;
  const KindRules::Columns& pattern = found->second;
  std::vector<Whole> carrying;
  bool keeps = true;
  Whole counted = 0;
  for (std::size_t column = 0; column < pattern.size(); ++column) {
    const bool carries = Regroups(*operation, draft.Operand1, draft.Operand2, static_cast<Whole>(column));
    if (carries) carrying.push_back(static_cast<Whole>(column));
    keeps = keeps && (!pattern[column] || *pattern[column] == carries);
    counted += pattern[column].value_or(false);
  }
  // A rule of a count of carries that the problem keeps in other columns names its columns.
  const bool same_count = std::ssize(carrying) == counted;
  Require(keeps,
          QString("Bài này là %1 %2: %3 %4.")
              .arg(OperationName(*operation), RegroupingRule(pattern, same_count), Calculation(draft, *operation),
                   carrying.empty() ? QString("không nhớ") : "có nhớ ở " + ColumnNames(carrying)));
}

QString FractionText(Whole numerator, Whole denominator) { return QString("%1/%2").arg(numerator).arg(denominator); }

}  // namespace

void CheckItemBounds(const NumberBounds& bounds, const Problem& opened, const Problem& draft) {
  const std::vector<ScaledDecimal> numbers = NumbersWritten(opened, draft);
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
  if (changed(&Problem::Operand1, &Problem::Operand2, &Problem::OperationCode, &Problem::Operand1Places,
              &Problem::Operand2Places)) {
    CheckRegrouping(rules, draft);
    if (rules.Remainder && WholeCalculationOf(draft) == Operation::Divide) {
      const Whole rest = draft.Operand1 % draft.Operand2;
      const QString division = Calculation(draft, Operation::Divide);
      Require(*rules.Remainder || rest == 0,
              QString("Bài này là phép chia hết: %1 còn dư %2.").arg(division, Written(rest)));
      Require(!*rules.Remainder || rest != 0,
              QString("Bài này là phép chia có dư: %1 là phép chia hết.").arg(division));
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
