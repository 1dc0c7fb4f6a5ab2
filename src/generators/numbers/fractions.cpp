/*
 * Draws fractions, pairs of them, fractions with a whole number and mixed numbers, and registers
 * the exercise codes that use them. Most makers take a random source and a limit and return plain
 * values without touching the problem. A handler picks the limit from the level, calls its maker,
 * redraws while a fraction equals a whole number unless the code allows that, and passes the
 * result to Store, whose overloads choose the problem's fields by type. Selectors supply the
 * operation or question beside the numbers.
 */
#include "generators/numbers/fractions.h"

#include <algorithm>

#include "core/numbers/fraction_pairs.h"
#include "generators/limits.h"
#include "generators/selectors/selector.h"

// `limit` is the largest term of a problem. Braced lists are evaluated in order, so a seed fixes their draws.
namespace quorvia {
namespace {

struct FractionAndWhole {
  Fraction Part;
  Whole Number = 0;
};

Fraction Reduced(const Fraction& fraction) {
  const Whole common = Gcd(fraction.Numerator, fraction.Denominator);
  return {fraction.Numerator / common, fraction.Denominator / common};
}

// The terms grow up to fivefold, so a caller that must stay within a limit has to divide it by 5
// first.
Fraction WithCommonFactor(RandomSource& random, const Fraction& fraction) {
  const Whole factor = random.RandomBetween(2, 5);
  return {fraction.Numerator * factor, fraction.Denominator * factor};
}

// Turns 3/4 into 11/4 when 2 is drawn. A proper fraction gives a value between 2 and 6 that is
// never a whole number.
Fraction WithWholePart(RandomSource& random, const Fraction& proper) {
  return {proper.Numerator + proper.Denominator * random.RandomBetween(2, 5), proper.Denominator};
}

// Compares by cross-multiplying, which needs positive denominators but no division: for 1/3 and
// 1/2, 1 * 2 < 1 * 3, so they are swapped. Equal fractions keep their order.
FractionPair LargerFirst(const FractionPair& pair) {
  const auto& [first, second] = pair;
  const bool rising = first.Numerator * second.Denominator < second.Numerator * first.Denominator;
  return rising ? FractionPair{second, first} : pair;
}

// One fraction.

Fraction ProperOver(RandomSource& random, Whole denominator) {
  // The denominator must be at least 2, or there is no numerator to draw.
  return {random.RandomBetween(1, denominator - 1), denominator};
}

Fraction ProperFraction(RandomSource& random, Whole limit) {
  return ProperOver(random, random.RandomBetween(2, limit));
}

// The value may lie below, at or above 1. A denominator of 1 is left out, but wholes such as 6/3
// still occur.
Fraction AnyFraction(RandomSource& random, Whole limit) {
  return {random.RandomBetween(1, limit), random.RandomBetween(2, limit)};
}

Fraction TermsFromTwo(RandomSource& random, Whole limit) {
  return {random.RandomBetween(2, limit), random.RandomBetween(2, limit)};
}

// With a limit of 50 the terms start at 2 to 10, and a factor of at most 5 brings them to 50 at
// the most.
Fraction Reducible(RandomSource& random, Whole limit) {
  return WithCommonFactor(random, TermsFromTwo(random, limit / 5));
}

// The second branch can also give a fraction that reduces, such as 4/6, so more than half of the
// results do.
Fraction MaybeReducible(RandomSource& random, Whole limit) {
  return random.Heads() ? Reducible(random, limit) : TermsFromTwo(random, limit);
}

Fraction Improper(RandomSource& random, Whole limit) {
  return WithWholePart(random, ProperFraction(random, limit / 5));
}

// Reducing keeps the value, so 16/6 becomes 8/3, still above 1 and still no whole number.
Fraction ImproperInLowestTerms(RandomSource& random, Whole limit) { return Reduced(Improper(random, limit)); }

Fraction ImproperReducible(RandomSource& random, Whole limit) {
  return WithCommonFactor(random, Improper(random, limit / 2));
}

// Two fractions.

FractionPair OverDenominators(RandomSource& random, Whole limit, Whole first, Whole second) {
  // The numerators ignore the denominators and run up to the limit, so either fraction may exceed
  // 1.
  return {{random.RandomBetween(1, limit), first}, {random.RandomBetween(1, limit), second}};
}

FractionPair LikeFractions(RandomSource& random, Whole limit) {
  const Whole denominator = random.RandomBetween(2, limit);
  return OverDenominators(random, limit, denominator, denominator);
}

// After a first denominator at the limit, the second may be one above it.
FractionPair UnlikeFractions(RandomSource& random, Whole limit) {
  const Whole first = random.RandomBetween(2, limit);
  // Heads() stands first so that it is drawn for every denominator; swapping the two conditions
  // would change what a seed produces. A first denominator of 2 has nothing smaller to offer, and
  // 3 is also sent upwards.
  const bool smaller = random.Heads() && first > 3;
  const Whole second = smaller ? random.RandomBetween(2, first - 1) : random.RandomBetween(first + 1, limit);
  return OverDenominators(random, limit, first, second);
}

// Wraps a maker of pairs so that the difference is never negative, though it may be 0. The result
// has the signature of a plain maker and can be registered like one.
template <auto Make>
FractionPair ToSubtract(RandomSource& random, Whole limit) {
  return LargerFirst(Make(random, limit));
}

template <auto Make>
FractionPair Two(RandomSource& random, Whole limit) {
  return {Make(random, limit), Make(random, limit)};
}

// A fraction and a whole number.

FractionAndWhole ProductBelowOne(RandomSource& random, Whole limit) {
  const Whole denominator = random.RandomBetween(limit / 2, limit);
  // Twice the numerator stays below the denominator, so a factor of 2 is always possible. Over 20
  // a numerator of 6 allows 2 or 3, since 19 / 6 is 3, and the product is at most 18/20. The limit
  // must be at least 8 for the smallest denominator, 4, to leave a numerator.
  const Whole numerator = random.RandomBetween(1, denominator / 2 - 1);
  return {{numerator, denominator}, random.RandomBetween(2, (denominator - 1) / numerator)};
}

// Unlike ProductBelowOne, the product may reach or pass 1.
FractionAndWhole ProperAndWhole(RandomSource& random, Whole limit) {
  return {ProperFraction(random, limit), random.RandomBetween(2, limit)};
}

// The number goes up to 100 whatever the level; only the fraction follows the limit.
FractionAndWhole FractionOfNumber(RandomSource& random, Whole limit) {
  return {AnyFraction(random, limit), random.RandomBetween(2, 100)};
}

// A whole number of 1 would leave the fraction as it is.
FractionAndWhole AnyAndWhole(RandomSource& random, Whole limit) {
  return {AnyFraction(random, limit), random.RandomBetween(2, limit)};
}

// A fraction equal to a whole number asks for nothing of fractions: 9/9 or 8/4 among the numbers to be worked.
bool IsWhole(const Fraction& fraction) { return fraction.Numerator % fraction.Denominator == 0; }
bool HasWhole(const Fraction& fraction) { return IsWhole(fraction); }
bool HasWhole(const FractionPair& pair) { return IsWhole(pair.First) || IsWhole(pair.Second); }
// Number is a whole number by design, so only the fraction is tested.
bool HasWhole(const FractionAndWhole& operands) { return IsWhole(operands.Part); }

// The first of a bounded number of draws in which no fraction is a whole number.
template <typename Make>
auto WithoutWholes(Make make) {
  constexpr int kMostDraws = 100;
  auto drawn = make();
  // The bound ends the loop when a maker can give nothing but wholes. The hundredth draw is
  // returned as it is, so a whole number remains possible.
  for (int draw = 1; draw < kMostDraws && HasWhole(drawn); ++draw) drawn = make();
  return drawn;
}

void Store(Problem& problem, const Fraction& fraction) {
  problem.FractionNumerator = fraction.Numerator;
  problem.FractionDenominator = fraction.Denominator;
}

void Store(Problem& problem, const FractionPair& pair) {
  problem.Fraction1Numerator = pair.First.Numerator;
  problem.Fraction1Denominator = pair.First.Denominator;
  problem.Fraction2Numerator = pair.Second.Numerator;
  problem.Fraction2Denominator = pair.Second.Denominator;
}

// The whole number goes into ResultValue, beside the fields of a single fraction.
void Store(Problem& problem, const FractionAndWhole& operands) {
  Store(problem, operands.Part);
  problem.ResultValue = operands.Number;
}

// The fractional parts use the fields of a pair and the whole parts use the operands.
void Store(Problem& problem, const MixedNumberPair& pair) {
  Store(problem, FractionPair{pair.First.Rest, pair.Second.Rest});
  problem.Operand1 = pair.First.WholePart;
  problem.Operand2 = pair.Second.WholePart;
}

// A fraction divided by a whole number (QuestionType kFractionFirst), or the other way round. Some of these codes open
// the window for two fractions, so the operands are also stored as a pair, with the whole number over 1.
void MakeDivisionWithWhole(Problem& problem, RandomSource& random, Whole level) {
  const Whole limit = FractionLimit(random, level);
  // The test runs before the whole number becomes n/1. As part of a FractionPair it would count as
  // a whole, and every draw would be refused.
  const FractionAndWhole operands = WithoutWholes([&] { return AnyAndWhole(random, limit); });
  const Fraction whole{operands.Number, 1};
  Store(problem, operands);
  // For 3/4 and 5 the pair is 3/4 and 5/1, or 5/1 and 3/4 when the whole number comes first.
  // QuestionType must therefore be set before this handler runs.
  Store(problem, problem.QuestionType == kFractionFirst ? FractionPair{operands.Part, whole}
                                                        : FractionPair{whole, operands.Part});
}

void AddMixedNumberCodes(CodeTable& table) {
  const Selector limit = Fixed(&Problem::NumberLimit, kMixedNumberLimit);
  AddWithSelectors(table, "P51114", {limit}, [](Problem& problem, RandomSource& random) {
    Store(problem, MakeMixedNumberP51114(random, problem.NumberLimit));
  });
  // Both codes draw alike and differ in their kind. No redraw is needed, as MakeImproperFraction
  // itself excludes whole numbers.
  AddWithSelectors(table, "P51116 P51117", {limit, InTurn(kKind, {1, 2})}, [](Problem& problem, RandomSource& random) {
    Store(problem, MakeImproperFraction(random, problem.NumberLimit));
  });
}

}  // namespace

// The limit must be at least 2. A term that is to differ is drawn again without comparing it to
// the first, so the two mixed numbers may turn out equal.
MixedNumberPair MakeMixedNumberP51114(RandomSource& random, Whole limit) {
  enum Differing { WholeParts, Numerators, Denominators, Everything };
  const auto whole_part = [&] { return random.RandomBetween(1, limit); };
  const Differing differing = random.RandomItem({WholeParts, Numerators, Denominators, Everything});
  if (differing == Denominators) {
    const Whole whole = whole_part();
    // The shared numerator stops one below the limit so that a larger denominator exists. A 7 with
    // a limit of 50 takes denominators from 8 to 50, as in 3 7/9 and 3 7/20, which keeps both
    // fractions proper.
    const Whole numerator = random.RandomBetween(1, limit - 1);
    const auto draw = [&] { return MixedNumber{whole, {numerator, random.RandomBetween(numerator + 1, limit)}}; };
    return {draw(), draw()};
  }
  const MixedNumber first{whole_part(), ProperFraction(random, limit)};
  if (differing == WholeParts) return {first, {whole_part(), first.Rest}};
  if (differing == Numerators) return {first, {first.WholePart, ProperOver(random, first.Rest.Denominator)}};
  return {first, {whole_part(), ProperFraction(random, limit)}};
}

// Terms of which neither divides the other.
Fraction MakeImproperFraction(RandomSource& random, Whole limit) {
  // With 2 as the highest term, 2/2 would be the only pair and the loop below would never end; 3
  // makes 3/2 possible.
  const Whole high = std::max<Whole>(limit, 3);
  Whole larger = 0;
  Whole smaller = 0;
  do {
    const Whole first = random.RandomBetween(2, high);
    const Whole second = random.RandomBetween(2, high);
    larger = std::max(first, second);
    smaller = std::min(first, second);
  } while (larger % smaller == 0);
  // 6 and 4 become 3/2, while 8 and 4, or two equal terms, were drawn again. As the smaller term
  // does not divide the larger, the reduced denominator is at least 2.
  return Reduced({larger, smaller});
}

void AddFractionCodes(CodeTable& table) {
  // Level 0 draws a new level for every problem. Only a reduction of any fraction at all may meet a whole number.
  enum class Wholes { Redrawn, Kept };
  // Ties a maker to a code. The handler captures by value because it runs after this function has
  // returned, when the parameters are gone.
  const auto add = [&](const QString& code, auto make, const std::vector<Selector>& selectors, Whole level = 0,
                       Wholes wholes = Wholes::Redrawn, SourcePlace where = SourcePlace::current()) {
    AddWithSelectors(
        table, code, selectors,
        [=](Problem& problem, RandomSource& random) {
          // A level drawn afresh with each draw: over the smallest limit 4203b has only wholes, 2/2 times a factor.
          const auto draw = [&] { return make(random, FractionLimit(random, level)); };
          Store(problem, wholes == Wholes::Kept ? draw() : WithoutWholes(draw));
        },
        where);
  };
  const Selector multiply = Fixed(Operation::Multiply);
  const Selector divide = Fixed(Operation::Divide);
  const Selector reduce = Fixed(kQuestion, 0);
  const Selector split_whole = Fixed(kQuestion, 1);

  add("4200", ProperFraction, {}, 1);
  add("4203", MaybeReducible, {reduce}, 0, Wholes::Kept);
  add("4203a", TermsFromTwo, {reduce}, 0, Wholes::Kept);
  add("4203b", Reducible, {reduce});
  add("4204", Improper, {split_whole});
  add("4204a", ImproperInLowestTerms, {split_whole});
  add("4204b", ImproperReducible, {split_whole});
  add("4201", LikeFractions, {});
  add("4202", UnlikeFractions, {});

  // A digit after a stem gives the level.
  for (int level = 1; level <= 9; ++level) {
    const QString digit = QString::number(level);
    add("4201a" + digit, LikeFractions, {}, level);
    add("4202a" + digit, UnlikeFractions, {}, level);
    add("4205" + digit, LikeFractions, {Fixed(Operation::Add)}, level);
    add("4206" + digit, UnlikeFractions, {Fixed(Operation::Add)}, level);
    add("4207" + digit, ToSubtract<LikeFractions>, {Fixed(Operation::Subtract)}, level);
    add("4208" + digit, ToSubtract<UnlikeFractions>, {Fixed(Operation::Subtract)}, level);
  }
  // Level 0 registers the bare code, such as 4209, beside 42091 and 42092.
  for (int level = 0; level <= 2; ++level) {
    const QString digit = level == 0 ? QString() : QString::number(level);
    add("4209" + digit, Two<TermsFromTwo>, {multiply}, level);
    add("4212" + digit, FractionOfNumber, {multiply}, level);
    add("4210" + digit, Two<AnyFraction>, {divide}, level);
    // QString::arg replaces both %1 marks, so level 2 gives 4210a2 and 4210b2, and level 0 gives
    // 4210a and 4210b.
    AddWithSelectors(table, QString("4210a%1 4210b%1").arg(digit),
                     {divide, InTurn(kQuestion, {kFractionFirst, kWholeFirst})},
                     [=](Problem& problem, RandomSource& random) { MakeDivisionWithWhole(problem, random, level); });
    // The codes below exist only with a level digit, so there is no bare 4209a, 4209b or 4209c.
    if (level == 0) continue;
    add("4209a" + digit, ProductBelowOne, {multiply}, level);
    add("4209b" + digit, ProperAndWhole, {multiply}, level);
    add("4209c" + digit, Two<ProperFraction>, {multiply}, level);
  }
  AddMixedNumberCodes(table);
}

}  // namespace quorvia
