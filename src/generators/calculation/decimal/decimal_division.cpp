/*
 * Builds divisions backwards from a quotient that ends. DrawTerminatingDivision picks the
 * quotient's places and digits first and multiplies up to a whole dividend and divisor. The makers
 * either keep these whole numbers or pass them to WithPlaces, which puts in decimal signs and
 * moves the quotient's sign along. The DivisionMode goes with each of these draws and tightens
 * limits where the quotient or divisor is to stay small. Divisions by a power of ten take a path
 * of their own.
 */
#include "generators/calculation/decimal/decimal_division.h"

#include <algorithm>

#include "generators/calculation/calculation.h"

namespace quorvia {
namespace {

constexpr Whole kMostQuotientPlaces = 8;

bool HasSmallQuotient(DivisionMode mode) {
  return mode == DivisionMode::AllSmall || mode == DivisionMode::SmallQuotient;
}
bool HasSmallDivisor(DivisionMode mode) { return mode == DivisionMode::AllSmall || mode == DivisionMode::SmallDivisor; }

enum class QuotientSize { AboveOne, BelowOne };
// A divisor that is about to become a decimal must not end in 0.
enum class DivisorEnd { Any, NotZero };

QuotientSize DrawQuotientSize(RandomSource& random) {
  return random.RandomItem({QuotientSize::AboveOne, QuotientSize::BelowOne});
}

// The largest exponent whose power of `base` is below `limit`; 0 when there is none.
Whole LargestExponentBelow(Whole base, Whole limit) {
  // For base 2 and limit 10 this stops at 3, since 8 is below 10 and 16 is not.
  Whole exponent = 0;
  while (Power(base, exponent + 1) < limit) ++exponent;
  return exponent;
}

// A quotient below one starts at 2 places because a maker that gives the divisor more places takes
// some away from the quotient and must leave at least one.
Whole DrawQuotientPlaces(RandomSource& random, QuotientSize size, DivisionMode mode) {
  const bool small = HasSmallQuotient(mode);
  return size == QuotientSize::AboveOne ? random.RandomBetween(1, small ? 2 : 4)
                                        : random.RandomBetween(2, small ? 4 : 5);
}

// Two whole numbers with a quotient of exactly s places. With p and r the primes 2 and 5 in either order, and g and k
// prime to ten:   k g r^f  :  k r^(f+s) p^(s-c)  =  g p^c / 10^s.   The dividend has at most 9 - s digits.
DecimalCalculation DrawTerminatingDivision(RandomSource& random, QuotientSize size, DivisionMode mode,
                                           DivisorEnd divisor_end) {
  const Whole quotient_prime = random.RandomItem({5, 2});
  const Whole dividend_prime = 10 / quotient_prime;
  const Whole places = DrawQuotientPlaces(random, size, mode);
  const Whole room = Pow10(9 - places);

  // The divisor ends in exactly divisor_zeros zeros, as that is how many factors of quotient_prime
  // it holds beside its dividend_primes.
  const Whole most_divisor_zeros = divisor_end == DivisorEnd::NotZero ? 0 : mode == DivisionMode::General ? places : 1;
  const Whole divisor_zeros = random.RandomBetween(0, most_divisor_zeros);
  const Whole quotient_factor = Power(quotient_prime, places - divisor_zeros);
  // More digits than places put the quotient above 1, and no more than places put it below. As a
  // multiple of quotient_factor it cannot have fewer digits than that factor.
  const Whole quotient_digits = size == QuotientSize::AboveOne
                                    ? random.RandomBetween(places + 1, HasSmallQuotient(mode) ? 4 : 9 - places)
                                    : random.RandomBetween(DigitCount(quotient_factor), places);
  // With three digits and a factor of 25, the base runs from 4 to 39, for quotients from 100 to
  // 975.
  const WholeRange bases = MultipliersWithin(WholeRange::WithDigits(quotient_digits), quotient_factor);
  // The base must hold neither 2 nor 5: a base of 4 with the factor 25 would give 100, and the
  // quotient would lose its places.
  const Whole base = random.RandomEndingIn1379(bases.Low, std::min(bases.High, room - 1));

  Whole most_primes = LargestExponentBelow(dividend_prime, RoundToEven(static_cast<double>(room) / base));
  if (HasSmallDivisor(mode)) most_primes = std::min<Whole>(most_primes, 1);
  const Whole prime_power = Power(dividend_prime, random.RandomBetween(0, most_primes));

  // Keeps the dividend below room. With 3 places, base 7 and prime power 8, the limit is 999999 /
  // 56 = 17857.
  Whole largest_disguise = (room - 1) / (base * prime_power);
  if (HasSmallDivisor(mode)) largest_disguise = std::min<Whole>(largest_disguise, 5);
  // This factor cancels out of the quotient. It too is prime to ten, so that it adds no zeros to
  // dividend or divisor.
  const Whole common_factor = prime_power * random.RandomEndingIn1379(1, largest_disguise);

  // With quotient prime 5, 2 places, no divisor zeros, base 13, prime power 2 and a further factor
  // 3, the common factor is 6. That gives 78 : (600 / 25 = 24) = 3.25.
  return {{common_factor * base, 0},
          {common_factor * Pow10(places) / quotient_factor, 0},
          {base * quotient_factor, places}};
}

// The divisor stays whole in this family, so it may end in zeros.
DecimalCalculation MakeDiv5110a0(RandomSource& random, DivisionMode mode) {
  return DrawTerminatingDivision(random, QuotientSize::AboveOne, mode, DivisorEnd::Any);
}

DecimalCalculation MakeDiv5110b0(RandomSource& random, DivisionMode mode) {
  return DrawTerminatingDivision(random, QuotientSize::BelowOne, mode, DivisorEnd::Any);
}

DecimalCalculation MakeDiv51100(RandomSource& random, DivisionMode mode) {
  return random.RandomItem({MakeDiv5110a0, MakeDiv5110b0})(random, mode);
}

// Gives places to the operands of a whole-number division; the quotient's decimal sign moves to match.
DecimalCalculation WithPlaces(DecimalCalculation division, Whole dividend_places, Whole divisor_places) {
  division.First.Places = dividend_places;
  division.Second.Places = divisor_places;
  // From 78 : 24 = 3.25, one place for the dividend and two for the divisor make 7.8 : 0.24 =
  // 32.5, with 2 + 1 - 2 = 1 place.
  division.Quotient.Places += dividend_places - divisor_places;
  return division;
}

// How many more places the dividend may have than the divisor.
Whole RoomForQuotientPlaces(const DecimalCalculation& division, DivisionMode mode) {
  return HasSmallQuotient(mode) ? 2 : kMostQuotientPlaces - division.Quotient.Places;
}

// A decimal by a whole number.
DecimalCalculation MakeDiv51090(RandomSource& random, DivisionMode mode) {
  const auto whole = DrawTerminatingDivision(random, QuotientSize::AboveOne, mode, DivisorEnd::NotZero);
  const Whole digits = DigitCount(whole.First.Mantissa);
  // At most as many places as digits, so 78 becomes 7.8 or 0.78 but not 0.078.
  return WithPlaces(whole, DrawPlacesUpTo(random, {digits, RoomForQuotientPlaces(whole, mode)}), 0);
}

// A whole number by a decimal.
DecimalCalculation MakeDiv51110(RandomSource& random, DivisionMode mode) {
  const auto whole = DrawTerminatingDivision(random, QuotientSize::BelowOne, mode, DivisorEnd::NotZero);
  // Each place of the divisor takes one from the quotient; the limit of one less than it has keeps
  // the quotient a decimal.
  return WithPlaces(whole, 0, DrawPlacesUpTo(random, {DigitCount(whole.Second.Mantissa), whole.Quotient.Places - 1}));
}

// Two decimals with equally many places.
DecimalCalculation MakeDiv5112a4(RandomSource& random, DivisionMode mode) {
  const auto whole = DrawTerminatingDivision(random, DrawQuotientSize(random), mode, DivisorEnd::NotZero);
  // Equal places cancel out, so the quotient stays as drawn, and the shorter operand sets the
  // limit.
  const Whole places = DrawPlacesUpTo(random, {DigitCount(whole.First.Mantissa), DigitCount(whole.Second.Mantissa)});
  return WithPlaces(whole, places, places);
}

// The dividend has more places.
DecimalCalculation MakeDiv5112b4(RandomSource& random, DivisionMode mode) {
  const auto whole = DrawTerminatingDivision(random, QuotientSize::AboveOne, mode, DivisorEnd::NotZero);
  const Whole digits = DigitCount(whole.First.Mantissa);
  // Holds one digit back for the shared places. A one-digit dividend such as 9 still gets one
  // extra and one shared place and becomes 0.09.
  const Whole extra = DrawPlacesUpTo(random, {digits - 1, RoomForQuotientPlaces(whole, mode)});
  const Whole shared = DrawPlacesUpTo(random, {digits - extra});
  return WithPlaces(whole, shared + extra, shared);
}

// The divisor has more places.
DecimalCalculation MakeDiv5112c0(RandomSource& random, DivisionMode mode) {
  const auto whole = DrawTerminatingDivision(random, QuotientSize::BelowOne, mode, DivisorEnd::NotZero);
  const Whole digits = DigitCount(whole.Second.Mantissa);
  // Bounded by the quotient as well, which loses exactly the extra places.
  const Whole extra = DrawPlacesUpTo(random, {digits - 1, whole.Quotient.Places - 1});
  const Whole shared = DrawPlacesUpTo(random, {digits - extra});
  return WithPlaces(whole, shared, shared + extra);
}

DecimalMaker ByPowerOfTen(WholeRange exponents) {
  return [=](RandomSource& random) {
    const Whole exponent = exponents.Draw(random);
    const Whole mantissa = random.RandomNotEndingIn0(111, 999'999'999);
    // The quotient gains as many places as the power has zeros, so these are set aside first:
    // 456.7 : 1000 = 0.4567 goes from 1 place to 4.
    const Whole places = random.RandomBetween(1, kMostQuotientPlaces - exponent);
    return DecimalCalculation{{mantissa, places}, {Pow10(exponent), 0}, {mantissa, places + exponent}};
  };
}

}  // namespace

DecimalCalculation MakeDecimalQuotient(RandomSource& random, DivisionMode mode) {
  return random.RandomItem({MakeDiv5112a4, MakeDiv5112b4, MakeDiv5112c0})(random, mode);
}

void AddDecimalDivisionCodes(CodeTable& table) {
  // Passing `where` on gives the table the place taken at the call of add, not one taken in this
  // lambda.
  const auto add = [&](const QString& code, DecimalMaker make, SourcePlace where = SourcePlace::current()) {
    AddDecimalCalculation(table, code, Operation::Divide, make, where);
  };
  add("5108", ByPowerOfTen({1, 3}));
  add("5108a", ByPowerOfTen({1, 1}));
  add("5108b", ByPowerOfTen({2, 2}));
  add("5108c", ByPowerOfTen({3, 3}));

  // Two families end their general code in 4 rather than 0.
  const struct {
    const char* Stem;
    int GeneralDigit;
    DecimalCalculation (*Make)(RandomSource&, DivisionMode);
  } families[] = {{"5109", 0, MakeDiv51090},   {"5110", 0, MakeDiv51100},   {"5110a", 0, MakeDiv5110a0},
                  {"5110b", 0, MakeDiv5110b0}, {"5111", 0, MakeDiv51110},   {"5112", 0, MakeDecimalQuotient},
                  {"5112a", 4, MakeDiv5112a4}, {"5112b", 4, MakeDiv5112b4}, {"5112c", 0, MakeDiv5112c0}};
  for (const auto& family : families) {
    for (int mode = 0; mode <= 3; ++mode) {
      // The stem 5112a yields 5112a4 for mode 0 and then 5112a1 to 5112a3. The maker copies family
      // and mode because it outlives this function's array.
      add(family.Stem + QString::number(mode == 0 ? family.GeneralDigit : mode),
          [family, mode](RandomSource& random) { return family.Make(random, static_cast<DivisionMode>(mode)); });
    }
  }
}

}  // namespace quorvia
