#include "exercises/fractions/common_denominator.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

namespace quorvia {
namespace {

// The digits of an entry without leading zeros; nothing when it is no number.
std::optional<std::string> DigitsOf(const QString& entry) {
  if (entry.isEmpty() || !std::ranges::all_of(entry, [](QChar c) { return c >= u'0' && c <= u'9'; })) {
    return std::nullopt;
  }
  std::string digits = entry.toStdString();
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
  return digits;
}

// A number of any length times a factor, in digits without leading zeros.
std::string Times(const std::string& digits, Whole factor) {
  std::string product;
  __int128 carry = 0;
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    carry += static_cast<__int128>(*digit - '0') * factor;
    product.push_back(static_cast<char>('0' + static_cast<int>(carry % 10)));
    carry /= 10;
  }
  for (; carry > 0; carry /= 10) product.push_back(static_cast<char>('0' + static_cast<int>(carry % 10)));
  while (product.size() > 1 && product.back() == '0') product.pop_back();
  return {product.rbegin(), product.rend()};
}

// Whether numerator / denominator equals the fraction.
bool Equals(const std::string& numerator, const std::string& denominator, Fraction fraction) {
  return denominator != "0" && Times(numerator, fraction.Denominator) == Times(denominator, fraction.Numerator);
}

// The remainder of a number of any length divided by a divisor.
Whole Remainder(const std::string& digits, Whole divisor) {
  __int128 remainder = 0;
  for (const char digit : digits) remainder = (remainder * 10 + (digit - '0')) % divisor;
  return static_cast<Whole>(remainder);
}

// Whether the fraction can be written over the denominator with a whole numerator.
bool GoesOver(const std::string& denominator, Fraction fraction) {
  return denominator != "0" &&
         Remainder(denominator, fraction.Denominator / Gcd(fraction.Numerator, fraction.Denominator)) == 0;
}

}  // namespace

CommonDenominator::CommonDenominator(Fraction first, Fraction second)
    : First(first),
      Second(second),
      Least(Lcm(first.Denominator, second.Denominator)),
      FirstFactor(Least / first.Denominator),
      SecondFactor(Least / second.Denominator) {}

std::array<bool, 4> CommonDenominator::WrongEntries(const QStringList& entries) const {
  std::array<std::optional<std::string>, 4> digits;
  for (int i = 0; i < std::min<int>(4, static_cast<int>(entries.size())); ++i) digits[i] = DigitsOf(entries[i]);
  const auto is_common = [&](const std::optional<std::string>& denominator) {
    return denominator && GoesOver(*denominator, First) && GoesOver(*denominator, Second);
  };
  const std::optional<std::string> common = is_common(digits[1])   ? digits[1]
                                            : is_common(digits[3]) ? digits[3]
                                                                   : std::nullopt;
  const auto numerator_is_right = [&](int at, Fraction given) {
    const std::optional<std::string>& numerator = digits[at];
    const std::optional<std::string>& own = digits[at + 1];
    return numerator && ((own && Equals(*numerator, *own, given)) || (common && Equals(*numerator, *common, given)));
  };
  return {!numerator_is_right(0, First), !common || digits[1] != common, !numerator_is_right(2, Second),
          !common || digits[3] != common};
}

bool CommonDenominator::Accepts(const QStringList& entries) const {
  return std::ranges::none_of(WrongEntries(entries), std::identity{});
}

}  // namespace quorvia
