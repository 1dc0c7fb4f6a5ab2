#include "exercises/fractions/common_denominator.h"

#include <algorithm>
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

}  // namespace

CommonDenominator::CommonDenominator(Fraction first, Fraction second)
    : First(first),
      Second(second),
      Least(Lcm(first.Denominator, second.Denominator)),
      FirstFactor(Least / first.Denominator),
      SecondFactor(Least / second.Denominator) {}

bool CommonDenominator::Accepts(const QStringList& entries) const {
  if (entries.size() != 4) return false;
  std::string digits[4];
  for (int i = 0; i < 4; ++i) {
    const std::optional<std::string> entry = DigitsOf(entries[i]);
    if (!entry) return false;
    digits[i] = *entry;
  }
  return digits[1] == digits[3] && Equals(digits[0], digits[1], First) && Equals(digits[2], digits[3], Second);
}

}  // namespace quorvia
