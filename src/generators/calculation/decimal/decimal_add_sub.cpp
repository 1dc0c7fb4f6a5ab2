/*
 * Builds decimal additions and subtractions from whole mantissas with places attached, so the
 * limits on size are limits on digits. Makers of two operands return a DecimalCalculation, which
 * AddDecimalCalculation stores along with its operation. Makers of three terms write into the
 * Problem themselves and set the operation codes there. Differences draw the minuend first and
 * bound the subtrahend by it.
 */
#include "generators/calculation/decimal/decimal_add_sub.h"

#include <algorithm>

#include "generators/calculation/calculation.h"

namespace quorvia {
namespace {

// Two operands aligned at their decimal signs fit into so many columns.
constexpr Whole kColumns = 9;

constexpr WholeRange kFewPlaces{1, 2};
constexpr WholeRange kManyPlaces{3, 5};

// A mantissa ending in 0, such as 120 with two places, would equal 1.2 and so have fewer places
// than were drawn.
ScaledDecimal DrawDecimal(RandomSource& random, WholeRange mantissas, Whole places) {
  return {random.RandomNotEndingIn0(mantissas.Low, mantissas.High), places};
}

DecimalCalculation MakeAdd5102a(RandomSource& random) {
  // One limit serves both terms, while each draws its own places.
  const WholeRange mantissas{1, random.RandomItem({99'999, 9'999'999})};
  return {DrawDecimal(random, mantissas, kFewPlaces.Draw(random)),
          DrawDecimal(random, mantissas, kFewPlaces.Draw(random))};
}

DecimalCalculation MakeAdd5102b(RandomSource& random) {
  const bool is_short = random.Heads();
  const WholeRange places = is_short ? kFewPlaces : kManyPlaces;
  const auto term = [&](Whole own_places, Whole other_places) {
    // The term with fewer places gives up a digit for each place it lacks. With 3 places against 5
    // it has at most 9 + 3 - 5 = 7 digits: four before the sign, three after it, and two columns
    // empty on the right.
    const Whole digits = std::min(is_short ? 5 : kColumns, kColumns + own_places - other_places);
    return DrawDecimal(random, {1, LargestNDigitNumber(digits)}, own_places);
  };
  // Both counts must be known before either term is drawn, as each length depends on the two.
  const Whole first_places = places.Draw(random);
  const Whole second_places = places.Draw(random);
  return {term(first_places, second_places), term(second_places, first_places)};
}

DecimalCalculation MakeSub5104a(RandomSource& random) {
  const Whole places = random.RandomBetween(1, 5);
  // A minuend of at least 2 leaves 1 as a possible subtrahend.
  const WholeRange mantissas = random.Heads() ? WholeRange{2, 99'999} : WholeRange{99'999, 99'999'999};
  const ScaledDecimal minuend = DrawDecimal(random, mantissas, places);
  return {minuend, DrawDecimal(random, {1, minuend.Mantissa - 1}, places)};
}

// Both operands have the Shared places, and one has Extra more.
struct UnequalPlaces {
  Whole Shared;
  Whole Extra;

  // Lengthening adds Extra digits, so the shared part leaves room for them: with Extra 2 it has at
  // most seven digits.
  WholeRange SharedMantissas() const { return {2, LargestNDigitNumber(kColumns - Extra)}; }
  ScaledDecimal Lengthen(RandomSource& random, Whole mantissa) const {
    // Mantissa 47 with Extra 2 and a tail of 5 gives 4705. The tail does not end in 0, so the
    // added places all count.
    return {mantissa * Pow10(Extra) + random.RandomNotEndingIn0(1, LargestNDigitNumber(Extra)), Shared + Extra};
  }
};

UnequalPlaces DrawUnequalPlaces(RandomSource& random) {
  using Level = std::pair<WholeRange, Whole>;
  // Each level pairs the places of the longer operand with the fewest places of the shorter one.
  // In the second level, 4 places go with 1 to 3 shared ones, which leaves an Extra of 3 to 1.
  const auto [longer_places, least_shared] = random.RandomItem<Level>({{{2, 2}, 1}, {{3, 4}, 1}, {{4, 5}, 2}});
  const Whole longer = longer_places.Draw(random);
  const Whole shared = random.RandomBetween(least_shared, longer - 1);
  return {shared, longer - shared};
}

// The minuend has more places.
DecimalCalculation MakeSub5104b(RandomSource& random) {
  const UnequalPlaces places = DrawUnequalPlaces(random);
  // A final 0 is allowed here, because the tail follows it.
  const Whole minuend = places.SharedMantissas().Draw(random);
  return {places.Lengthen(random, minuend), DrawDecimal(random, {1, minuend - 1}, places.Shared)};
}

// The subtrahend has more places.
DecimalCalculation MakeSub5104c(RandomSource& random) {
  const UnequalPlaces places = DrawUnequalPlaces(random);
  const ScaledDecimal minuend = DrawDecimal(random, places.SharedMantissas(), places.Shared);
  // The leading part stays at least 1 below the minuend, so no tail can catch up: against 48 it is
  // at most 47, and 4799 is still less than 4800.
  return {minuend, places.Lengthen(random, random.RandomNotEndingIn0(1, minuend.Mantissa - 1))};
}

// The callback runs once per term, so each term gets a mantissa and places of its own.
void StoreThreeTerms(Problem& problem, const std::function<ScaledDecimal()>& draw_term) {
  DecimalCalculation{draw_term(), draw_term()}.StoreIn(problem);
  problem.SetThirdDecimal(draw_term());
  problem.FirstOperationCode = problem.SecondOperationCode = static_cast<Whole>(Operation::Add);
}

void MakeAddSub5103a(Problem& problem, RandomSource& random) {
  const WholeRange mantissas = random.Heads() ? WholeRange{11, 999} : WholeRange{999, 99'999};
  StoreThreeTerms(problem, [&] { return DrawDecimal(random, mantissas, kFewPlaces.Draw(random)); });
}

void MakeAddSub5103b(Problem& problem, RandomSource& random) {
  const WholeRange place_counts = random.Heads() ? kFewPlaces : kManyPlaces;
  StoreThreeTerms(problem, [&] {
    const Whole places = place_counts.Draw(random);
    // The low end gives the mantissa at least as many digits as places: with 3 places it starts at
    // 100, so a term below 1 has no 0 right after its sign.
    return DrawDecimal(random, {Pow10(places - 1), 999'999}, places);
  });
}

}  // namespace

DecimalCalculation MakeDecimalSum(RandomSource& random) {
  return random.RandomItem({MakeAdd5102a, MakeAdd5102b})(random);
}

DecimalCalculation MakeDecimalDifference(RandomSource& random) {
  return random.RandomItem({MakeSub5104a, MakeSub5104b, MakeSub5104c})(random);
}

void AddDecimalAddSubCodes(CodeTable& table) {
  using enum Operation;
  AddDecimalCalculation(table, "5102a", Add, MakeAdd5102a);
  AddDecimalCalculation(table, "5102b", Add, MakeAdd5102b);
  table.Add("5103a", MakeAddSub5103a);
  table.Add("5103b", MakeAddSub5103b);
  AddDecimalCalculation(table, "5104", Subtract, MakeDecimalDifference);
  AddDecimalCalculation(table, "5104a", Subtract, MakeSub5104a);
  AddDecimalCalculation(table, "5104b", Subtract, MakeSub5104b);
  AddDecimalCalculation(table, "5104c", Subtract, MakeSub5104c);
}

}  // namespace quorvia
