/*
 * Does the whole-number work of the program without any state: operations, digits, rounding and
 * extremes. The digit functions rest on one another, LastDigitIn on DigitAt, and DigitAt on
 * DigitCount and Pow10. Apply and Power do not check for overflow, as CheckedSum and
 * CheckedProduct do.
 */
#include "core/arithmetic.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numeric>

namespace quorvia {

std::optional<Operation> OperationCoded(Whole code) {
  if (code < 0 || code > 3) return std::nullopt;
  return static_cast<Operation>(code);
}

// The signs stand in the order of the enum's values, which index them.
QString SignOf(Operation operation) { return QString(QLatin1Char("+-x:"[static_cast<int>(operation)])); }

Whole Apply(Operation operation, Whole a, Whole b) {
  switch (operation) {
    case Operation::Add:
      return a + b;
    case Operation::Subtract:
      return a - b;
    case Operation::Multiply:
      return a * b;
    case Operation::Divide:
      break;
  }
  // Truncates toward zero, so -7 : 2 gives -3; b must not be 0.
  return a / b;
}

std::optional<Whole> CheckedSum(Whole a, Whole b) {
  Whole sum = 0;
  return __builtin_add_overflow(a, b, &sum) ? std::nullopt : std::optional(sum);
}

std::optional<Whole> CheckedProduct(Whole a, Whole b) {
  Whole product = 0;
  return __builtin_mul_overflow(a, b, &product) ? std::nullopt : std::optional(product);
}

Whole Pow10(Whole exponent) {
  assert(exponent >= 0 && exponent <= 18);
  Whole power = 1;
  while (exponent-- > 0) power *= 10;
  return power;
}

Whole Power(Whole base, Whole exponent) {
  Whole power = 1;
  for (; exponent > 0; --exponent) power *= base;
  return power;
}

Whole LargestNDigitNumber(Whole n) { return n > 0 ? Pow10(n) - 1 : 0; }

// Starting at 1 gives 0 its one digit; 405 goes to 40, 4 and 0, and counts 3.
int DigitCount(Whole n) {
  int count = 1;
  while ((n /= 10) != 0) ++count;
  return count;
}

// The length is tested first, which keeps the exponent within Pow10's limit of 18. For -472 and
// position 1, -47 % 10 is -7, hence the abs.
Whole DigitAt(Whole n, Whole position) { return position < DigitCount(n) ? std::abs(n / Pow10(position) % 10) : 0; }

bool LastDigitIn(Whole n, std::string_view digits) {
  return digits.find(static_cast<char>('0' + DigitAt(n, 0))) != std::string_view::npos;
}

int CountTrailingZeros(Whole n) {
  int count = 0;
  // Without the test for 0 the loop would never end.
  for (; n != 0 && n % 10 == 0; n /= 10) ++count;
  return count;
}

Whole RoundToEven(double x) { return static_cast<Whole>(std::nearbyint(x)); }

Whole TruncateNumber(double x) { return static_cast<Whole>(x); }

Whole RoundUp(double x) { return TruncateNumber(x) + (std::trunc(x) == x ? 0 : 1); }

Whole WholeBelow(double x) { return TruncateNumber(x) - (std::trunc(x) == x ? 1 : 0); }

double Log10(Whole n) { return std::log(static_cast<double>(n)) / std::log(10.0); }

Whole Gcd(Whole a, Whole b) { return std::gcd(a, b); }
Whole Lcm(Whole a, Whole b) { return std::lcm(a, b); }

Whole MaxOfArray(const std::vector<Whole>& list) { return std::ranges::max(list); }
Whole MinOfArray(const std::vector<Whole>& list) { return std::ranges::min(list); }

// A count beyond the list sorts all of it.
void SortAscending(std::size_t count, std::vector<Whole>& list) {
  std::sort(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(std::min(count, list.size())));
}

}  // namespace quorvia
