/*
 * States what must hold for the problems with fractions, as rows that tie a list of codes to a
 * check. Defining kFractions registers one function, which AllInvariants() later runs to enter the
 * rows of four groups: limits, single fractions, pairs and operations. A code may stand in several
 * groups, and its problems must then pass all of those rows together, so a rule is often only
 * complete when its neighbours are read with it. The checks read a problem through three small
 * accessors, one for the single fraction and two for the pair, whose slots are separate.
 */
#include "core/numbers/fraction.h"
#include "generators/invariants.h"

namespace quorvia {
namespace {

Fraction Single(const Problem& p) { return {p.FractionNumerator, p.FractionDenominator}; }
Fraction First(const Problem& p) { return {p.Fraction1Numerator, p.Fraction1Denominator}; }
Fraction Second(const Problem& p) { return {p.Fraction2Numerator, p.Fraction2Denominator}; }

// Neither 0 nor 1 is proper here: 3/4 passes, 0/4 and 4/4 fail. With a denominator of 1 the range
// from 1 to 0 is empty, so nothing passes.
bool IsProper(const Fraction& f) { return Within(f.Numerator, 1, f.Denominator - 1); }
bool InLowestTerms(const Fraction& f) { return Gcd(f.Numerator, f.Denominator) == 1; }
// The denominator starts at 2, so a whole number written over 1 is refused.
bool TermsWithin(const Fraction& f, Whole limit) {
  return Within(f.Numerator, 1, limit) && Within(f.Denominator, 2, limit);
}

// The codes whose terms are at most a limit: of two fractions, the second's terms up to one more, and of one.
void AddLimitRows(InvariantTable& table) {
  // Each limit is that of the first fraction; the check below adds 1 for the second. The row with
  // 10 thus allows 10 and 11, and the row with 11 allows 11 and 12.
  const std::pair<const char*, Whole> pairs[] = {
      {"4201a1 4202a1 42051 42061 42071 42091 4209c1 42101", 10},
      {"42081", 11},
      {"4201a2 4202a2 42052 42062 42072 42092 4209c2 42102", 20},
      {"42082", 21},
      {"4201a3 4202a3 42053 42063 42073", 50},
      {"42083", 51},
      {"4201a4 4202a4 42054 42064 42074", 100},
      {"42084", 101},
      {"4201a5 4202a5 42055 42065 42075", 200},
      {"42085", 201},
      {"4201a6 4202a6 42056 42066 42076", 500},
      {"42086", 501},
      {"4201a7 4202a7 42057 42067 42077", 1'000},
      {"42087", 1'001},
      {"4201a8 4202a8 42058 42068 42078", 5'000},
      {"42088", 5'001},
      {"4201a9 4202a9 42059 42069 42079", 10'000},
      {"42089", 10'001},
      {"4201 4202 4209 4210", 10'000},
      {"P51114", 50},
  };
  for (const auto& [codes, limit] : pairs) {
    // The limit is captured by value, because the check is kept in the table and runs long after
    // this loop has ended.
    table.Add(codes, "the terms are within the level",
              [=](const Problem& p) { return TermsWithin(First(p), limit) && TermsWithin(Second(p), limit + 1); });
  }
  // Codes such as 4210a1 stand here and not among the pairs, since their pair holds a whole number
  // over 1, which TermsWithin would refuse.
  const std::pair<const char*, Whole> singles[] = {
      {"4209a1 4209b1 4210a1 4210b1 42121", 10},
      {"4209a2 4209b2 4210a2 4210b2 42122", 20},
      {"4200", 10},
      {"4203 4203a 4203b 4210a 4210b 4212", 10'000},
  };
  for (const auto& [codes, limit] : singles) {
    table.Add(codes, "the terms are within the level", [=](const Problem& p) { return TermsWithin(Single(p), limit); });
  }
}

void AddSingleRows(InvariantTable& table) {
  table.Add("4200 4209b1 4209b2", "the fraction is proper", [](const Problem& p) { return IsProper(Single(p)); });
  table.Add("4203b 4204b", "it can be reduced", [](const Problem& p) { return !InLowestTerms(Single(p)); });
  table.Add("4204a P51116 P51117", "it is in lowest terms", [](const Problem& p) { return InLowestTerms(Single(p)); });
  // The whole part comes from integer division: 17/5 gives 3 and leaves 2, so it passes, while
  // 10/5 leaves nothing and fails.
  table.Add("4204 4204a 4204b", "a whole part of 2 to 5 leaves a rest", [](const Problem& p) {
    const auto [numerator, denominator] = Single(p);
    return p.QuestionType == 1 && Within(numerator / denominator, 2, 5) && numerator % denominator != 0;
  });
  // This check alone would let 6/3 through. The same codes must also be in lowest terms, and with
  // a denominator of 2 or more that rules out whole numbers.
  table.Add("P51116 P51117", "it exceeds 1 and is no whole number", [](const Problem& p) {
    return Within(p.FractionDenominator, 2, p.FractionNumerator - 1) && p.FractionNumerator <= 51;
  });
  // ResultValue holds the whole factor. 2/9 x 4 passes because 8 < 9, and 2/9 x 5 fails because 10
  // is not.
  table.Add("4209a1 4209a2", "the product stays below 1", [](const Problem& p) {
    return p.ResultValue >= 2 && p.FractionNumerator * p.ResultValue < p.FractionDenominator;
  });
  table.Add("4210a 4210b 4212 4209b1 4209b2 4210a1 4210a2 4210b1 4210b2 42121 42122",
            "the whole number is neither 0 nor 1", [](const Problem& p) { return p.ResultValue >= 2; });
}

void AddPairRows(InvariantTable& table) {
  // These may open the window for two fractions, which reads only the pair.
  table.Add("4210a 4210a1 4210a2", "the pair is the fraction, then the whole number", [](const Problem& p) {
    return First(p) == Single(p) && Second(p) == Fraction{p.ResultValue, 1};
  });
  table.Add("4210b 4210b1 4210b2", "the pair is the whole number, then the fraction", [](const Problem& p) {
    return First(p) == Fraction{p.ResultValue, 1} && Second(p) == Single(p);
  });
  // The blank at the end of the first text keeps 42057 and 42058 apart when the compiler joins the
  // two texts.
  table.Add(
      "4201 4201a1 4201a2 4201a3 4201a4 4201a5 4201a6 4201a7 4201a8 4201a9 42051 42052 42053 42054 42055 42056 42057 "
      "42058 42059 42071 42072 42073 42074 42075 42076 42077 42078 42079",
      "the denominators are equal", [](const Problem& p) { return p.Fraction1Denominator == p.Fraction2Denominator; });
  table.Add(
      "4202 4202a1 4202a2 4202a3 4202a4 4202a5 4202a6 4202a7 4202a8 4202a9 42061 42062 42063 42064 42065 42066 42067 "
      "42068 42069 42081 42082 42083 42084 42085 42086 42087 42088 42089",
      "the denominators differ", [](const Problem& p) { return p.Fraction1Denominator != p.Fraction2Denominator; });
  // Equal values pass, so a difference of 0 is allowed. The values are compared, not the terms,
  // because the denominators may differ.
  table.Add(
      "42071 42072 42073 42074 42075 42076 42077 42078 42079 42081 42082 42083 42084 42085 42086 42087 42088 42089",
      "the difference is not negative", [](const Problem& p) { return First(p).Value() >= Second(p).Value(); });
  table.Add("4209c1 4209c2 P51114", "both are proper",
            [](const Problem& p) { return IsProper(First(p)) && IsProper(Second(p)); });
  // The whole parts stand in Operand1 and Operand2, beside the fractions of the pair.
  table.Add("P51114", "both have a whole part",
            [](const Problem& p) { return Within(p.Operand1, 1, 50) && Within(p.Operand2, 1, 50); });
}

void AddOperationRows(InvariantTable& table) {
  // The outer lambda may hold the table by reference, as it is used only within this function. The
  // inner one is stored and so copies the operation.
  const auto asks = [&](const char* codes, Operation operation) {
    table.Add(codes, "the operation is set", [=](const Problem& p) { return p.MainOperation() == operation; });
  };
  asks("42051 42052 42053 42054 42055 42056 42057 42058 42059 42061 42062 42063 42064 42065 42066 42067 42068 42069",
       Operation::Add);
  asks("42071 42072 42073 42074 42075 42076 42077 42078 42079 42081 42082 42083 42084 42085 42086 42087 42088 42089",
       Operation::Subtract);
  asks("4209 4212 42091 42092 4209a1 4209a2 4209b1 4209b2 4209c1 4209c2 42121 42122", Operation::Multiply);
  asks("4210 4210a 4210b 42101 42102 4210a1 4210a2 4210b1 4210b2", Operation::Divide);
}

const InvariantFamily kFractions([](InvariantTable& table) {
  AddLimitRows(table);
  AddSingleRows(table);
  AddPairRows(table);
  AddOperationRows(table);
});

}  // namespace
}  // namespace quorvia
