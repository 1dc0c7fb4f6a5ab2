#include "exercises/fractions/common_denominator.h"

#include <algorithm>
#include <optional>

namespace quorvia {
namespace {

constexpr qsizetype kLongestEntry = 18;

std::optional<Whole> EntryValue(const QString& entry) {
  if (entry.isEmpty() || entry.size() > kLongestEntry) return std::nullopt;
  bool is_number = false;
  const Whole value = entry.toLongLong(&is_number);
  if (!is_number || !std::ranges::all_of(entry, [](QChar c) { return c.isDigit(); })) return std::nullopt;
  return value;
}

// Whether numerator / denominator equals the fraction, compared exactly.
bool Equals(std::optional<Whole> numerator, std::optional<Whole> denominator, Fraction fraction) {
  if (!numerator || !denominator || *denominator == 0) return false;
  return static_cast<__int128>(*numerator) * fraction.Denominator ==
         static_cast<__int128>(fraction.Numerator) * *denominator;
}

}  // namespace

CommonDenominator::CommonDenominator(Fraction first, Fraction second)
    : First(first),
      Second(second),
      Least(Lcm(first.Denominator, second.Denominator)),
      FirstFactor(Least / first.Denominator),
      SecondFactor(Least / second.Denominator) {}

std::array<bool, 4> CommonDenominator::Judge(const QStringList& entries) const {
  std::array<std::optional<Whole>, 4> values;
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = EntryValue(entries.value(static_cast<qsizetype>(i)));
  const bool first_kept = Equals(values[0], values[1], First);
  const bool second_kept = Equals(values[2], values[3], Second);
  const bool shared = values[1] == values[3];
  return {first_kept, first_kept && (shared || !second_kept), second_kept, second_kept && (shared || !first_kept)};
}

}  // namespace quorvia
