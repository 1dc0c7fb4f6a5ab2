#include "exercises/fractions/common_denominator.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

// A number of any length divided by a divisor, where it goes exactly, in digits without leading zeros.
std::optional<std::string> Quotient(const std::string& digits, Whole divisor) {
  if (divisor == 0) return std::nullopt;
  std::string quotient;
  __int128 remainder = 0;
  for (const char digit : digits) {
    remainder = remainder * 10 + (digit - '0');
    quotient.push_back(static_cast<char>('0' + static_cast<int>(remainder / divisor)));
    remainder %= divisor;
  }
  if (remainder != 0) return std::nullopt;
  quotient.erase(0, std::min(quotient.find_first_not_of('0'), quotient.size() - 1));
  return quotient;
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

namespace {

using Digits = std::array<std::optional<std::string>, 4>;

Digits DigitsOfEntries(const QStringList& entries) {
  Digits digits;
  for (int i = 0; i < std::min<int>(4, static_cast<int>(entries.size())); ++i) digits[i] = DigitsOf(entries[i]);
  return digits;
}

// The common denominators over which the right answers nearest to the entries stand: one that the pupil wrote, or
// the one under a numerator that the pupil wrote, and the least, in this order.
std::vector<std::string> NearDenominators(const CommonDenominator& common, const Digits& digits) {
  std::vector<std::string> near;
  for (const int at : {1, 3}) {
    if (digits[at]) near.push_back(*digits[at]);
  }
  for (const auto& [at, given] : {std::pair(0, common.First), std::pair(2, common.Second)}) {
    if (!digits[at] || given.Numerator == 0) continue;
    if (auto under = Quotient(Times(*digits[at], given.Denominator), given.Numerator)) near.push_back(*under);
  }
  near.push_back(std::to_string(common.Least));
  std::erase_if(near, [&](const std::string& denominator) {
    return !GoesOver(denominator, common.First) || !GoesOver(denominator, common.Second);
  });
  return near;
}

// The numerator of the fraction over a denominator that it goes over.
std::string NumeratorOver(const std::string& denominator, Fraction fraction) {
  return Quotient(Times(denominator, fraction.Numerator), fraction.Denominator).value_or("0");
}

}  // namespace

std::array<bool, 4> CommonDenominator::WrongEntries(const QStringList& entries) const {
  const Digits digits = DigitsOfEntries(entries);
  // Of the right answers near the entries, the first that agrees with them in the most entries is the nearest. A
  // numerator agrees where it makes its fraction equal to its given one over the denominator.
  std::array<bool, 4> nearest{};
  int most = -1;
  for (const std::string& denominator : NearDenominators(*this, digits)) {
    const std::array<bool, 4> agrees{digits[0] && Equals(*digits[0], denominator, First), digits[1] == denominator,
                                     digits[2] && Equals(*digits[2], denominator, Second), digits[3] == denominator};
    if (const auto count = static_cast<int>(std::ranges::count(agrees, true)); count > most) {
      most = count;
      nearest = agrees;
    }
  }
  return {!nearest[0], !nearest[1], !nearest[2], !nearest[3]};
}

std::vector<QStringList> CommonDenominator::RightAnswersNear(const QStringList& entries) const {
  std::vector<QStringList> answers;
  for (const std::string& denominator : NearDenominators(*this, DigitsOfEntries(entries))) {
    const QString under = QString::fromStdString(denominator);
    answers.push_back({QString::fromStdString(NumeratorOver(denominator, First)), under,
                       QString::fromStdString(NumeratorOver(denominator, Second)), under});
  }
  return answers;
}

bool CommonDenominator::Accepts(const QStringList& entries) const {
  return std::ranges::none_of(WrongEntries(entries), std::identity{});
}

}  // namespace quorvia
