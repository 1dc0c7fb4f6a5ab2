#include "core/numbers/fraction.h"
#include "generators/invariants.h"

namespace quorvia {
namespace {

Fraction Single(const Problem& p) { return {p.FractionNumerator, p.FractionDenominator}; }
Fraction First(const Problem& p) { return {p.Fraction1Numerator, p.Fraction1Denominator}; }
Fraction Second(const Problem& p) { return {p.Fraction2Numerator, p.Fraction2Denominator}; }

bool IsProper(const Fraction& f) { return Within(f.Numerator, 1, f.Denominator - 1); }
bool InLowestTerms(const Fraction& f) { return Gcd(f.Numerator, f.Denominator) == 1; }
bool TermsWithin(const Fraction& f, Whole limit) {
  return Within(f.Numerator, 1, limit) && Within(f.Denominator, 2, limit);
}

// The codes of `stems` at every level up to `levels`.
QString Levels(const QString& stems, int levels) {
  QString codes;
  for (const QString& stem : stems.split(u' ')) {
    for (int level = 1; level <= levels; ++level) codes += stem + QString::number(level) + ' ';
  }
  return codes;
}

void AddLimitRows(InvariantTable& table) {
  const auto pairs = [&](const QString& codes, Whole limit) {
    table.Add(codes, "the terms are within the level",
              [=](const Problem& p) { return TermsWithin(First(p), limit) && TermsWithin(Second(p), limit + 1); });
  };
  const auto singles = [&](const QString& codes, Whole limit) {
    table.Add(codes, "the terms are within the level", [=](const Problem& p) { return TermsWithin(Single(p), limit); });
  };
  int level = 0;
  for (const Whole limit : {10, 20, 50, 100, 200, 500, 1000, 5000, 10000}) {
    pairs(QString("4201a%1 4202a%1 4205%1 4206%1 4207%1").arg(++level), limit);
    pairs(QString("4208%1").arg(level), limit + 1);
    if (level > 2) continue;
    pairs(QString("4209%1 4209c%1 4210%1").arg(level), limit);
    singles(QString("4209a%1 4209b%1 4210a%1 4210b%1 4212%1").arg(level), limit);
  }
  pairs("4201 4202 4209 4210", 10000);
  pairs("P51114", 50);
  singles("4200", 10);
  singles("4203 4203a 4203b 4210a 4210b 4212", 10000);
}

void AddSingleRows(InvariantTable& table) {
  table.Add("4200 4209b1 4209b2", "the fraction is proper", [](const Problem& p) { return IsProper(Single(p)); });
  table.Add("4203b 4204b", "it can be reduced", [](const Problem& p) { return !InLowestTerms(Single(p)); });
  table.Add("4204a P51116 P51117", "it is in lowest terms", [](const Problem& p) { return InLowestTerms(Single(p)); });
  table.Add("4204 4204a 4204b", "a whole part of 2 to 5 leaves a rest", [](const Problem& p) {
    const auto [numerator, denominator] = Single(p);
    return p.QuestionType == 1 && Within(numerator / denominator, 2, 5) && numerator % denominator != 0;
  });
  table.Add("P51116 P51117", "it exceeds 1 and is no whole number", [](const Problem& p) {
    return Within(p.FractionDenominator, 2, p.FractionNumerator - 1) && p.FractionNumerator <= 51;
  });
  table.Add("4209a1 4209a2", "the product stays below 1", [](const Problem& p) {
    return p.ResultValue >= 2 && p.FractionNumerator * p.ResultValue < p.FractionDenominator;
  });
  table.Add("4210a 4210b 4212 " + Levels("4209b 4210a 4210b 4212", 2), "the whole number is neither 0 nor 1",
            [](const Problem& p) { return p.ResultValue >= 2; });
}

void AddPairRows(InvariantTable& table) {
  // These may open the window for two fractions, which reads only the pair.
  table.Add("4210a " + Levels("4210a", 2), "the pair is the fraction, then the whole number", [](const Problem& p) {
    return First(p) == Single(p) && Second(p) == Fraction{p.ResultValue, 1};
  });
  table.Add("4210b " + Levels("4210b", 2), "the pair is the whole number, then the fraction", [](const Problem& p) {
    return First(p) == Fraction{p.ResultValue, 1} && Second(p) == Single(p);
  });
  table.Add("4201 " + Levels("4201a 4205 4207", 9), "the denominators are equal",
            [](const Problem& p) { return p.Fraction1Denominator == p.Fraction2Denominator; });
  table.Add("4202 " + Levels("4202a 4206 4208", 9), "the denominators differ",
            [](const Problem& p) { return p.Fraction1Denominator != p.Fraction2Denominator; });
  table.Add(Levels("4207 4208", 9), "the difference is not negative",
            [](const Problem& p) { return First(p).Value() >= Second(p).Value(); });
  table.Add("4209c1 4209c2 P51114", "both are proper",
            [](const Problem& p) { return IsProper(First(p)) && IsProper(Second(p)); });
  table.Add("P51114", "both have a whole part",
            [](const Problem& p) { return Within(p.Operand1, 1, 50) && Within(p.Operand2, 1, 50); });
}

void AddOperationRows(InvariantTable& table) {
  const auto asks = [&](const QString& codes, Operation operation) {
    table.Add(codes, "the operation is set", [=](const Problem& p) { return p.MainOperation() == operation; });
  };
  asks(Levels("4205 4206", 9), Operation::Add);
  asks(Levels("4207 4208", 9), Operation::Subtract);
  asks("4209 4212 " + Levels("4209 4209a 4209b 4209c 4212", 2), Operation::Multiply);
  asks("4210 4210a 4210b " + Levels("4210 4210a 4210b", 2), Operation::Divide);
}

const InvariantFamily kFractions([](InvariantTable& table) {
  AddLimitRows(table);
  AddSingleRows(table);
  AddPairRows(table);
  AddOperationRows(table);
});

}  // namespace
}  // namespace quorvia
