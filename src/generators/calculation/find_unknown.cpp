/*
 * Draws equations with x so that the answer and each number shown are whole and lie from 1 to 100.
 * Each generator picks x, or the numbers that fix it, within bounds that keep the rest positive,
 * and SetEquation writes the slots. kEquations ties the generators to their kinds and codes; both
 * the code table and MakeEquation go through it, so the two ways of asking for a kind draw alike.
 */
#include "generators/calculation/find_unknown.h"

namespace quorvia {
namespace {

constexpr Whole kLimit = 100;

// `a` and `b` follow the written equation from left to right. Operand3 is left as it is, so a sum
// of three terms sets it by itself.
void SetEquation(Problem& problem, Unknown unknown, Whole x, Whole a, Whole b) {
  problem.EquationKind = static_cast<Whole>(unknown);
  problem.ResultValue = x;
  problem.Operand1 = a;
  problem.Operand2 = b;
}

void MakeFindXFFX2101(Problem& problem, RandomSource& random) {
  problem.QuestionType = kSumOfTwoTerms;
  problem.LayoutMode = random.RandomBetween(1, 2);
  const Whole x = random.RandomBetween(1, kLimit - 1);
  // Starting above x keeps the known term at least 1: x = 30 and the sum 75 give 30 + 45 = 75.
  const Whole sum = random.RandomBetween(x + 1, kLimit);
  SetEquation(problem, Unknown::Term, x, sum - x, sum);
}

void MakeFindXFFX2102(Problem& problem, RandomSource& random) {
  problem.QuestionType = 3;
  problem.LayoutMode = random.RandomBetween(1, 3);
  const Whole x = random.RandomBetween(1, kLimit - 2);
  // The bounds keep back 1 for each number still to come. At the greatest x, 98, the term can only
  // be 1 and the sum 100, which leaves 1 for the last term.
  const Whole term = random.RandomBetween(1, kLimit - 1 - x);
  problem.Operand3 = random.RandomBetween(x + term + 1, kLimit);
  SetEquation(problem, Unknown::Term, x, term, problem.Operand3 - x - term);
}

void MakeFindXFFX2103(Problem& problem, RandomSource& random) {
  const Whole x = random.RandomBetween(2, kLimit);
  const Whole subtrahend = random.RandomBetween(1, x - 1);
  SetEquation(problem, Unknown::Minuend, x, subtrahend, x - subtrahend);
}

void MakeFindXFFX2104(Problem& problem, RandomSource& random) {
  const Whole minuend = random.RandomBetween(2, kLimit);
  const Whole x = random.RandomBetween(1, minuend - 1);
  SetEquation(problem, Unknown::Subtrahend, x, minuend, minuend - x);
}

void MakeFindXFFX2201(Problem& problem, RandomSource& random) {
  const Whole x = random.RandomBetween(2, 5);
  const Whole factor = random.RandomBetween(2, kLimit / x);
  SetEquation(problem, Unknown::Factor, x, factor, x * factor);
}

void MakeFindXFFX2202(Problem& problem, RandomSource& random) {
  const Whole divisor = random.RandomBetween(2, 5);
  const Whole quotient = random.RandomBetween(2, kLimit / divisor);
  SetEquation(problem, Unknown::Dividend, divisor * quotient, divisor, quotient);
}

void MakeFindXFFX2301(Problem& problem, RandomSource& random) {
  const Whole x = random.RandomBetween(2, 9);
  const Whole quotient = random.RandomBetween(2, kLimit / x);
  SetEquation(problem, Unknown::Divisor, x, x * quotient, quotient);
}

// Each kind of equation and the code under which it is drawn.
struct EquationCode {
  Unknown Of;
  bool HasThreeTerms;
  const char* Code;
  void (*Make)(Problem&, RandomSource&);
};

constexpr EquationCode kEquations[] = {
    {Unknown::Term, false, "FFX2101", MakeFindXFFX2101},        // x + a = b
    {Unknown::Term, true, "FFX2102", MakeFindXFFX2102},         // x + a + b = c
    {Unknown::Minuend, false, "FFX2103", MakeFindXFFX2103},     // x - a = b
    {Unknown::Subtrahend, false, "FFX2104", MakeFindXFFX2104},  // a - x = b
    {Unknown::Factor, false, "FFX2201", MakeFindXFFX2201},      // x * a = b
    {Unknown::Dividend, false, "FFX2202", MakeFindXFFX2202},    // x : a = b
    {Unknown::Divisor, false, "FFX2301", MakeFindXFFX2301},     // a : x = b
};

}  // namespace

void AddFindUnknownCodes(CodeTable& table) {
  for (const EquationCode& equation : kEquations) table.Add(equation.Code, equation.Make);
}

void MakeEquation(Unknown unknown, bool has_three_terms, Problem& problem, RandomSource& random) {
  for (const EquationCode& equation : kEquations) {
    // The flag counts for a sum alone. For any other unknown it is taken as false, as in the table
    // rows; otherwise a caller passing true would match no row and the problem would stay
    // unfilled.
    if (equation.Of == unknown && equation.HasThreeTerms == (unknown == Unknown::Term && has_three_terms)) {
      return equation.Make(problem, random);
    }
  }
}

}  // namespace quorvia
