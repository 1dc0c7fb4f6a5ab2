/*
 * Reads typed decimals into a mantissa and a count of decimal places, calculates with them
 * exactly, and writes them back as text with a comma. Reading tests the form of the text first and
 * then drops the decimal sign, so the mantissa is simply all the digits in a row. Sums and
 * comparisons bring both numbers to the longer count of places; the Checked forms return none
 * where the result would not fit. Formatting ends in FormatAllPlaces, after trimming where it is
 * wanted. GroupedNumbers stands apart and works on running text.
 */
#include "core/number_text.h"

#include <algorithm>

namespace quorvia {
namespace {

// As many as a Whole has digits: 10 to the power of this is the largest power of ten that it holds.
constexpr Whole kMostPlaces = 18;

bool AllDigits(QStringView text) {
  return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The text is a copy, so turning points into commas leaves the caller's text alone. One character
// replaces one, so the index also holds in the original; it is -1 without a sign.
qsizetype DecimalSignAt(QString text) { return text.replace(u'.', u',').indexOf(u','); }

QString WithoutDecimalSigns(QString text) { return text.remove(u',').remove(u'.'); }

}  // namespace

ScaledDecimal ScaledDecimal::Trimmed() const {
  if (Mantissa == 0) return {};
  // Limited to the decimals, so that zeros of the whole part stay: {1200, 1} has two trailing
  // zeros but loses one, giving {120, 0}.
  const Whole zeros = std::min<Whole>(Places, CountTrailingZeros(Mantissa));
  return {Mantissa / Pow10(zeros), Places - zeros};
}

std::strong_ordering operator<=>(const ScaledDecimal& a, const ScaledDecimal& b) {
  // Whole parts first, so that a long number is never scaled out of range.
  const auto whole_parts = IntegerPartValue(a.Mantissa, a.Places) <=> IntegerPartValue(b.Mantissa, b.Places);
  if (whole_parts != 0) return whole_parts;
  const Whole places = std::max(a.Places, b.Places);
  // Brings the decimals to equal length: for 1,5 and 1,25 it compares 50 with 25. The remainder
  // keeps the sign of the mantissa, so -0,5 comes before 0,5 although both whole parts are 0.
  const auto decimals = [places](const ScaledDecimal& n) {
    return FractionPartValue(n.Mantissa, n.Places) * Pow10(places - n.Places);
  };
  return decimals(a) <=> decimals(b);
}

ScaledDecimal operator+(const ScaledDecimal& a, const ScaledDecimal& b) {
  const Whole places = std::max(a.Places, b.Places);
  return {a.MantissaAt(places) + b.MantissaAt(places), places};
}

ScaledDecimal operator-(const ScaledDecimal& a, const ScaledDecimal& b) {
  return a + ScaledDecimal{-b.Mantissa, b.Places};
}

ScaledDecimal operator*(const ScaledDecimal& a, const ScaledDecimal& b) {
  return {a.Mantissa * b.Mantissa, a.Places + b.Places};
}

std::optional<ScaledDecimal> CheckedSum(const ScaledDecimal& a, const ScaledDecimal& b) {
  const Whole places = std::max(a.Places, b.Places);
  // Tested before any scaling, which keeps the exponents given to Pow10 below within 18.
  if (places > kMostPlaces) return std::nullopt;
  // Scaling can overflow as well as adding, so each step is checked. {5, 1} and {25, 2} become 50
  // and 25, and the sum is {75, 2}.
  const std::optional<Whole> first = CheckedProduct(a.Mantissa, Pow10(places - a.Places));
  const std::optional<Whole> second = CheckedProduct(b.Mantissa, Pow10(places - b.Places));
  const std::optional<Whole> sum = first && second ? CheckedSum(*first, *second) : std::nullopt;
  return sum ? std::optional(ScaledDecimal{*sum, places}) : std::nullopt;
}

std::optional<ScaledDecimal> CheckedProduct(const ScaledDecimal& a, const ScaledDecimal& b) {
  if (a.Places + b.Places > kMostPlaces) return std::nullopt;
  const std::optional<Whole> product = CheckedProduct(a.Mantissa, b.Mantissa);
  return product ? std::optional(ScaledDecimal{*product, a.Places + b.Places}) : std::nullopt;
}

QString FormatAllPlaces(const ScaledDecimal& number) {
  // Padding to one digit more than the places leaves a digit before the comma: {5, 2} becomes
  // "005" and then "0,05". The sign is added last, so that it does not count towards the width.
  QString text = QString::number(std::abs(number.Mantissa)).rightJustified(number.Places + 1, u'0');
  if (number.Places > 0) text.insert(text.size() - number.Places, u',');
  return number.Mantissa < 0 ? u'-' + text : text;
}

QString FormatScaledDecimal(const ScaledDecimal& number, Zeros zeros) {
  // True when no digit is left for the whole part: 50 with two places is 0,50 and gets trimmed,
  // 100 with two places is 1,00 and keeps its zeros. Zero is left out, so {0, 2} with Keep stays
  // "0,00".
  const bool is_proper_fraction = number.Mantissa != 0 && DigitCount(number.Mantissa) <= number.Places;
  return FormatAllPlaces(zeros == Zeros::Trim || is_proper_fraction ? number.Trimmed() : number);
}

QString FormatScaledDecimal(Whole mantissa, Whole places, Zeros zeros) {
  return FormatScaledDecimal({mantissa, places}, zeros);
}

bool IsNaturalNumber(const QString& text) { return AllDigits(text) && (text.size() == 1 || text[0] != u'0'); }

bool IsDecimalNumber(const QString& text) {
  const qsizetype sign = DecimalSignAt(text);
  // Both sides need digits, so "3," and ",5" fail. A second sign fails too, since it lands among
  // the decimals.
  return sign < 0 ? IsNaturalNumber(text) : IsNaturalNumber(text.left(sign)) && AllDigits(text.mid(sign + 1));
}

std::optional<ScaledDecimal> ParseDecimal(const QString& text) {
  const QString digits = WithoutDecimalSigns(text);
  // Eighteen digits always fit in a Whole. A leading zero counts as one of them: "0,5" has two
  // digits and gives {5, 1}.
  if (!IsDecimalNumber(text) || digits.size() > 18) return std::nullopt;
  return ScaledDecimal{digits.toLongLong(), CountDecimalPlaces(text)};
}

// Unlike ParseDecimal, this accepts leading zeros: "0,05" is read as "005" and gives 5.
std::optional<Whole> DigitsValue(const QString& text) {
  const QString digits = WithoutDecimalSigns(text);
  if (!AllDigits(digits) || digits.size() > 9) return std::nullopt;
  return digits.toLongLong();
}

int CountDecimalPlaces(const QString& text) { return static_cast<int>(FractionDigitsText(text).size()); }

QString IntegerDigitsText(const QString& text, int default_places) {
  if (const qsizetype sign = DecimalSignAt(text); sign >= 0) return text.left(sign);
  // With the default of -1 the count is the full length, so a text without a sign is all whole
  // part. With two places, "12 34" gives 5 - 2 - 1 = 2 characters, "12". A text too short to be
  // split comes back whole.
  const qsizetype count = text.size() - default_places - 1;
  return count > 0 ? text.left(count) : text;
}

QString FractionDigitsText(const QString& text, int default_places) {
  if (const qsizetype sign = DecimalSignAt(text); sign >= 0) return text.mid(sign + 1);
  // QString::right returns the entire text for a negative count, so the default of -1 is raised to
  // 0 to give no decimals.
  return text.right(std::max(default_places, 0));
}

Whole IntegerPartValue(Whole mantissa, Whole places) { return mantissa / Pow10(places); }

// Takes the sign of the mantissa, as the whole part does: -125 with two places splits into -1 and
// -25.
Whole FractionPartValue(Whole mantissa, Whole places) { return mantissa % Pow10(places); }

QString GroupedNumbers(const QString& text, QChar separator) {
  constexpr qsizetype kLeastGrouped = 5;
  constexpr qsizetype kGroup = 3;
  const auto is_digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
  const auto digits_from = [&](qsizetype at) {
    qsizetype end = at;
    while (end < text.size() && is_digit(text[end])) ++end;
    return end;
  };
  QString grouped;
  grouped.reserve(text.size() + text.size() / 3);
  for (qsizetype at = 0; at < text.size();) {
    if (!is_digit(text[at])) {
      grouped += text[at++];
      continue;
    }
    qsizetype end = digits_from(at);
    QString digits = text.sliced(at, end - at);
    // "100 000" as a file keeps it: a first group of up to three digits, then groups of three after stored blanks.
    bool stored_groups = false;
    // Joins a stored blank only when exactly three digits follow it, and only after a first run of
    // at most three. Once one group is joined, `digits` is longer than that, and `stored_groups`
    // keeps the loop going.
    while (digits.size() <= kGroup || stored_groups) {
      if (end >= text.size() || text[end] != kStoredGroupSeparator) break;
      const qsizetype next_end = digits_from(end + 1);
      if (next_end - end - 1 != kGroup) break;
      digits += text.sliced(end + 1, kGroup);
      stored_groups = true;
      end = next_end;
    }
    const QChar before = at > 0 ? text[at - 1] : QChar();
    // A sign counts as decimal only with a digit before it, so the digits after "12," stay
    // together while those after a comma that follows a word may be grouped.
    const bool decimals = (before == u',' || before == u'.') && at > 1 && is_digit(text[at - 2]);
    if ((digits.size() < kLeastGrouped && !stored_groups) || decimals || before.isLetter()) {
      // Copied from the text and not from `digits`, so that stored blanks survive here.
      grouped += text.sliced(at, end - at);
    } else {
      for (qsizetype i = 0; i < digits.size(); ++i) {
        // A separator goes in wherever the digits still to come fill whole groups: in "12345" that
        // is before the 3, with three left, giving 12 and 345.
        if (i > 0 && (digits.size() - i) % kGroup == 0) grouped += separator;
        grouped += digits[i];
      }
    }
    at = end;
  }
  return grouped;
}

QString AppendZeros(Whole count, const QString& text) { return text + QString(std::max<Whole>(count, 0), u'0'); }

}  // namespace quorvia
