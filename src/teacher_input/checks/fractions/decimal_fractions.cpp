/*
 * Checks a typed numerator and denominator and stores them unreduced in the draft. The draft's
 * kind picks the rule for the denominator: it is a power of ten already, or its reduced form
 * divides 10^6. Both texts are tested as natural numbers before they are read, and the lower
 * bounds come before any division.
 */
#include "teacher_input/checks/fractions/decimal_fractions.h"

#include "core/number_text.h"

namespace quorvia::input {
namespace {

constexpr Whole kConvert = 2;  // the kind that converts a fraction; the others show decimal fractions
constexpr Whole kLargestPowerOfTen = 1'000'000;

// 1 would pass as well; the caller has already refused it.
bool IsPowerOfTen(Whole number) {
  while (number > 1 && number % 10 == 0) number /= 10;
  return number == 1;
}

// Needs a number above 0, since 0 would be divided for ever. 40 goes to 5 and then to 1.
bool HasOnlyTwosAndFives(Whole number) {
  for (const Whole prime : {2, 5}) {
    while (number % prime == 0) number /= prime;
  }
  return number == 1;
}

}  // namespace

void CheckDecimalFraction(const Entries& entries, Problem& draft) {
  const QString numerator_text = entries[0].trimmed();
  const QString denominator_text = entries[1].trimmed();
  Require(!numerator_text.isEmpty() && !denominator_text.isEmpty(), "Bạn chưa nhập đủ dữ kiện!");
  Require(IsNaturalNumber(numerator_text), "Tử số không phải là số tự nhiên!");
  Require(IsNaturalNumber(denominator_text), "Mẫu số không phải là số tự nhiên!");
  const Whole numerator = *DigitsNumber(numerator_text);
  const Whole denominator = *DigitsNumber(denominator_text);
  Require(numerator >= 1, "Tử số phải ≥ 1");
  Require(denominator > 1, "Mẫu số phải lớn hơn 1");
  if (draft.ProblemKind == kConvert) {
    // Reducing first lets 6/15 through: 15 / 3 = 5, and 2/5 is 4/10.
    const Whole lowest = denominator / Gcd(numerator, denominator);
    Require(lowest > 1 && HasOnlyTwosAndFives(lowest),
            "Mẫu số của phân số tối giản phải có dạng (2 mũ d1)x(5 mũ d2), với d1, d2 là các số tự nhiên!");
    // 1/128 has no factor but 2 and yet needs seven places.
    Require(kLargestPowerOfTen % lowest == 0, "Phân số không thể biến đổi sang phân số thập phân!");
  } else {
    Require(IsPowerOfTen(denominator), "Mẫu số phải có dạng (10 mũ d), với d là số tự nhiên!");
  }
  draft.FractionNumerator = numerator;
  draft.FractionDenominator = denominator;
}

}  // namespace quorvia::input
