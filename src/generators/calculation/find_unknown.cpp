#include "generators/calculation/find_unknown.h"

namespace quorvia {
namespace {

constexpr Whole kLimit = 100;

void SetEquation(Problem& problem, Unknown unknown, Whole x, Whole a, Whole b) {
  problem.EquationKind = static_cast<Whole>(unknown);
  problem.ResultValue = x;
  problem.Operand1 = a;
  problem.Operand2 = b;
}

}  // namespace

void MakeFindXFFX2101(Problem& problem, RandomSource& random) {
  problem.QuestionType = 1;
  problem.LayoutMode = random.RandomBetween(1, 2);
  const Whole x = random.RandomBetween(1, kLimit - 1);
  const Whole sum = random.RandomBetween(x + 1, kLimit);
  SetEquation(problem, Unknown::Term, x, sum - x, sum);
}

void MakeFindXFFX2102(Problem& problem, RandomSource& random) {
  problem.QuestionType = 3;
  problem.LayoutMode = random.RandomBetween(1, 3);
  const Whole x = random.RandomBetween(1, kLimit - 2);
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

void AddFindUnknownCodes(CodeTable& table) {
  table.Add("FFX2101", MakeFindXFFX2101);
  table.Add("FFX2102", MakeFindXFFX2102);
  table.Add("FFX2103", MakeFindXFFX2103);
  table.Add("FFX2104", MakeFindXFFX2104);
  table.Add("FFX2201", MakeFindXFFX2201);
  table.Add("FFX2202", MakeFindXFFX2202);
  table.Add("FFX2301", MakeFindXFFX2301);
}

}  // namespace quorvia
