/*
 * Draws two whole mantissas whose product stays within a limit and then puts decimal signs into
 * them, so that digits and places are controlled apart. DrawMantissas and PlaceDecimalSign are the
 * steps that the makers for whole multipliers and for two decimals share, with the signs coming
 * last. Powers of ten need neither, since they only move the sign.
 */
#include "generators/calculation/decimal/decimal_multiplication.h"

#include "generators/calculation/calculation.h"

namespace quorvia {
namespace {

constexpr Whole kMostPlaces = 9;
constexpr Whole kLargestMantissa = 999'999'999;

// The decimal has at least as many places as the power has zeros.
DecimalMaker TimesPowerOfTen(WholeRange exponents) {
  return [=](RandomSource& random) {
    const Whole exponent = exponents.Draw(random);
    return DecimalCalculation{
        {random.RandomNotEndingIn0(1, kLargestMantissa), random.RandomBetween(exponent, kMostPlaces)},
        {Pow10(exponent), 0}};
  };
}

// Two factors, still without places.
DecimalCalculation DrawMantissas(RandomSource& random, Whole second, Whole largest_product) {
  // Rounding down keeps the product within its limit: for 99 and 999999 the first factor is at
  // most 10101. The second factor must not be 0.
  return {{random.RandomNotEndingIn0(1, largest_product / second), 0}, {second, 0}};
}

DecimalCalculation DrawMantissasOfAnySize(RandomSource& random) {
  using Size = std::pair<WholeRange, Whole>;
  // Each range of second factors comes with its own limit, so the first factor keeps some length:
  // even 9999 leaves it up to 100010.
  const auto [seconds, largest_product] =
      random.RandomItem<Size>({{{1, 99}, 999'999}, {{11, 999}, 99'999'999}, {{11, 9999}, kLargestMantissa}});
  return DrawMantissas(random, random.RandomNotEndingIn0(seconds.Low, seconds.High), largest_product);
}

// Puts the decimal sign among the digits or just before them.
void PlaceDecimalSign(RandomSource& random, ScaledDecimal& number, Whole most_places) {
  number.Places = DrawPlacesUpTo(random, {DigitCount(number.Mantissa), most_places});
}

DecimalCalculation TimesWhole(RandomSource& random, Whole multiplier) {
  // Half the idea here is variety in length: the product has at most seven or at most nine digits.
  DecimalCalculation product = DrawMantissas(random, multiplier, random.Heads() ? 9'999'999 : kLargestMantissa);
  PlaceDecimalSign(random, product.First, kMostPlaces);
  return product;
}

DecimalCalculation MakeMul5106d(RandomSource& random) {
  DecimalCalculation product = DrawMantissasOfAnySize(random);
  PlaceDecimalSign(random, product.First, kMostPlaces);
  return product;
}

DecimalMaker DecimalsWithPlacesUpTo(Whole most_places) {
  return [=](RandomSource& random) {
    DecimalCalculation product = DrawMantissasOfAnySize(random);
    PlaceDecimalSign(random, product.Second, most_places);
    // The second factor has its places by now, and the first gets no more than remain of nine.
    // After 0.1234 that is at most 5, so this order matters.
    PlaceDecimalSign(random, product.First, std::min(most_places, kMostPlaces - product.Second.Places));
    return product;
  };
}

}  // namespace

DecimalCalculation MakeDecimalProduct(RandomSource& random) { return DecimalsWithPlacesUpTo(kMostPlaces)(random); }

void AddDecimalMultiplicationCodes(CodeTable& table) {
  const auto add = [&](const QString& code, DecimalMaker make, SourcePlace where = SourcePlace::current()) {
    AddDecimalCalculation(table, code, Operation::Multiply, make, where);
  };
  add("5105", TimesPowerOfTen({1, 5}));
  add("5105a", TimesPowerOfTen({1, 1}));
  add("5105b", TimesPowerOfTen({2, 2}));
  add("5105c", TimesPowerOfTen({3, 3}));
  // A multiplier of 1 would leave the number as it is.
  add("5106a", [](RandomSource& random) { return TimesWhole(random, random.RandomBetween(2, 9)); });
  add("5106b", [](RandomSource& random) { return TimesWhole(random, random.RandomNotEndingIn0(1, 99)); });
  add("5106c", [](RandomSource& random) { return TimesWhole(random, random.RandomNotEndingIn0(11, 999)); });
  add("5106d", MakeMul5106d);
  add("5107", MakeDecimalProduct);
  // The limit holds for each factor, so these products have two places.
  add("5107a", DecimalsWithPlacesUpTo(1));
  add("5107b", DecimalsWithPlacesUpTo(2));
  add("5107c", DecimalsWithPlacesUpTo(3));
}

}  // namespace quorvia
