/*
 * Works out each operation in 128-bit integers, rounds it to 18 digits for the running total and
 * again to 12 for the display. Typed characters gather in `entry_`; Equals turns them into a
 * number and joins it to the total by the waiting operation. The extra digits hide rounding: 1 / 3
 * * 3 is kept as 0,99999999999999999 and shows as 1.
 */
#include "core/numbers/pocket_calculator.h"

#include <algorithm>

namespace quorvia {
namespace {

// Holds the product of two mantissas.
using Wide = __int128;

constexpr int kKeptDigits = 18;

// Rounds to so many digits, the zero before a comma included, with halves away from zero. None when the whole part
// alone has more.
std::optional<ScaledDecimal> Rounded(Wide mantissa, Whole places, int digits) {
  const int sign = mantissa < 0 ? -1 : 1;
  Wide kept = mantissa * sign;
  Wide rounded = kept;
  // Each pass rounds afresh from the cut-off digits in `kept`, so only the first dropped digit
  // decides: 1,449 to two digits gives 1,4, not 1,5 by way of 1,45. Testing `rounded` catches a
  // carry that adds a digit, as from 99,96 to 100,0 with three digits, which needs another pass.
  for (; rounded >= Pow10(digits) || places >= digits; --places) {
    rounded = (kept + 5) / 10;
    kept /= 10;
  }
  if (places < 0) return std::nullopt;
  return ScaledDecimal{sign * static_cast<Whole>(rounded), places}.Trimmed();
}

std::optional<ScaledDecimal> Shown(const std::optional<ScaledDecimal>& number) {
  return number ? Rounded(number->Mantissa, number->Places, PocketCalculator::kShownDigits) : std::nullopt;
}

std::optional<ScaledDecimal> Quotient(ScaledDecimal a, ScaledDecimal b) {
  if (b.Mantissa == 0) return std::nullopt;
  // Zero would never reach the size that the loop below waits for.
  if (a.Mantissa == 0) return ScaledDecimal{};
  const Wide long_enough = Wide{Pow10(kKeptDigits)} * Pow10(kKeptDigits);
  Wide dividend = a.Mantissa;
  Whole places = a.Places - b.Places;
  // With a dividend of at least 10^36, a divisor of up to 18 digits leaves a quotient with more
  // digits than are kept.
  for (; dividend < long_enough && -dividend < long_enough; ++places) dividend *= 10;
  return Rounded(dividend / b.Mantissa, places, kKeptDigits);
}

std::optional<ScaledDecimal> Calculate(Operation operation, ScaledDecimal a, ScaledDecimal b) {
  if (operation == Operation::Divide) return Quotient(a, b);
  if (operation == Operation::Multiply) return Rounded(Wide{a.Mantissa} * b.Mantissa, a.Places + b.Places, kKeptDigits);
  const Whole places = std::max(a.Places, b.Places);
  const Wide first = Wide{a.Mantissa} * Pow10(places - a.Places);
  const Wide second = Wide{b.Mantissa} * Pow10(places - b.Places);
  return Rounded(operation == Operation::Add ? first + second : first - second, places, kKeptDigits);
}

}  // namespace

std::optional<ScaledDecimal> PocketCalculator::ShownResult(Operation operation, ScaledDecimal a, ScaledDecimal b) {
  return Shown(Calculate(operation, a, b));
}

void PocketCalculator::Enter(QChar character) {
  // The comma does not count as a digit, but once twelve digits stand it is refused too.
  if (state_ != State::On || entry_.size() - entry_.count(u',') == kShownDigits) return;
  if (character != u',') {
    entry_ = entry_ == "0" ? QString(character) : entry_ + character;
  } else if (!entry_.contains(u',')) {
    entry_ += entry_.isEmpty() ? "0," : ",";
  }
}

void PocketCalculator::ClearEntry() {
  if (state_ == State::Error) SwitchOn();
  entry_ = "0";
}

void PocketCalculator::Operate(Operation operation) {
  // Finishing the waiting operation first gives the left-to-right order: 2 + 3 * 4 is 20. With
  // nothing entered since, the new operation just replaces the waiting one.
  Equals();
  pending_ = operation;
}

void PocketCalculator::Equals() {
  const std::optional<Operation> operation = std::exchange(pending_, std::nullopt);
  if (state_ != State::On || entry_.isEmpty()) return;
  // Must be measured before the next line empties the entry.
  const Whole places = entry_.section(u',', 1).size();
  const ScaledDecimal entered{std::exchange(entry_, {}).remove(u',').toLongLong(), places};
  const std::optional<ScaledDecimal> result = operation ? Calculate(*operation, total_, entered) : entered;
  // The total keeps its 18 digits; the shown form only decides whether there is an error.
  if (Shown(result)) {
    total_ = *result;
  } else {
    state_ = State::Error;
  }
}

QString PocketCalculator::Display() const {
  if (state_ != State::On) return state_ == State::Error ? "E" : "";
  if (!entry_.isEmpty()) return entry_;
  // Has a value, since Equals stores only totals that can be shown and a new total is 0.
  const ScaledDecimal shown = *Shown(total_);
  return (shown.Mantissa < 0 ? "-" : "") + FormatScaledDecimal(std::abs(shown.Mantissa), shown.Places, Zeros::Trim);
}

}  // namespace quorvia
