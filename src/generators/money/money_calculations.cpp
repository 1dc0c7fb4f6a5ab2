#include "generators/money/money_calculations.h"

#include <numeric>

#include "generators/money/prices.h"
#include "generators/whole_range.h"

namespace quorvia {
namespace {

// ItemList holds up to five prices and then the sum that is handed over.
constexpr std::size_t kMostPrices = 5;

Whole Total(const std::vector<Whole>& prices) { return std::accumulate(prices.begin(), prices.end(), Whole{0}); }

// A three-digit sum from which `total` is taken without a borrow.
Whole DrawPaymentWithoutBorrow(RandomSource& random, Whole total) {
  Whole payment = 0;
  for (Whole position = 2; position >= 0; --position) {
    payment = 10 * payment + random.RandomBetween(DigitAt(total, position), 9);
  }
  return payment;
}

void MakeShoppingList(Whole level, Problem& problem, RandomSource& random) {
  problem.MoneyLevel = level;
  problem.QuestionSubType = random.RandomBetween(1, 3);  // the category of the goods
  problem.ProblemVariant = random.RandomBetween(0, 1);   // which question is asked
  problem.QuestionType = 0;
  problem.NumberLimit = random.RandomBetween(2, level + 2);

  Whole payment = 0;
  if (level == 1) {
    // Money is left after shopping, when that is asked.
    do {
      problem.ItemList = DrawPricesWithoutCarry(random, problem.NumberLimit, {100, 10, 1});
      payment = DrawPaymentWithoutBorrow(random, Total(problem.ItemList));
    } while (problem.ProblemVariant == 1 && payment == Total(problem.ItemList));
  } else {
    const Whole limit = MoneyLevelLimit(level);
    const Whole tenth = limit / 10;
    problem.ItemList =
        DrawCappedSum(random, problem.NumberLimit, {.LeastTerm = 1000, .Reserve = tenth, .Cap = 9 * tenth - 1});
    payment = random.RandomBetween(Total(problem.ItemList) + limit / 100, limit - 1);
  }
  problem.ItemList.resize(kMostPrices);
  problem.ItemList.push_back(payment);
}

// All notes that the level can show are drawn; the first NumberLimit of them count.
void MakeBanknotes(Whole level, Problem& problem, RandomSource& random) {
  problem.MoneyLevel = level;
  problem.QuestionSubType = random.RandomBetween(1, 3);
  problem.ProblemVariant = 0;
  problem.QuestionType = level == 3 ? 2 : 1;
  DrawShownNotes(level, problem, random);
}

// Always lists four notes; at level 1 the last is 0.
void MakeBanknotesOfAnyLevel(Problem& problem, RandomSource& random) {
  problem.MoneyAmount3 = 0;
  MakeBanknotes(random.RandomBetween(1, 3), problem, random);
  problem.ItemList.resize(4);
}

// Levels 2 and 3; level 3 has no addition.
void MakeMoneyOperation(Whole level, Problem& problem, RandomSource& random) {
  const WholeRange sums{100, MoneyLevelLimit(level)};
  problem.MoneyLevel = level;
  problem.OperationCode = random.RandomBetween(level == 3 ? 1 : 0, 3);
  problem.EntryIndex = random.RandomBetween(0, 1);  // a subtraction takes away two sums (0) or one (1)
  switch (problem.MainOperation()) {
    case Operation::Add:
      problem.Operand1 = sums.Draw(random);
      problem.Operand2 = sums.Draw(random);
      problem.Operand3 = sums.Draw(random);
      break;
    case Operation::Subtract:
      problem.Operand2 = sums.Draw(random);
      problem.Operand3 = problem.EntryIndex == 0 ? sums.Draw(random) : 0;
      problem.Operand1 = problem.Operand2 + problem.Operand3 + sums.Draw(random);
      break;
    case Operation::Multiply:
      problem.Operand1 = sums.Draw(random);
      problem.QuestionType = random.RandomBetween(2, 9);
      break;
    case Operation::Divide:
      problem.QuestionType = random.RandomBetween(2, 9);
      problem.Operand1 = problem.QuestionType * random.RandomBetween(sums.Low, sums.High / problem.QuestionType);
      break;
  }
}

}  // namespace

void AddMoneyCalculationCodes(CodeTable& table) {
  const auto add = [&](const QString& codes, auto make, WholeRange levels) {
    table.Add(codes, [=](Problem& problem, RandomSource& random) { make(levels.Draw(random), problem, random); });
  };
  add("TVN2202", MakeShoppingList, {1, 1});
  add("TVN3202", MakeShoppingList, {2, 2});
  add("TVN3211", MakeShoppingList, {3, 3});
  add("TVNS5204", MakeShoppingList, {1, 3});
  add("TVN2202a", MakeBanknotes, {1, 1});
  add("TVN3202a TVN3211a", MakeBanknotes, {2, 2});
  table.Add("TVNS5204a", MakeBanknotesOfAnyLevel);
  add("TVN3206", MakeMoneyOperation, {2, 2});
  add("TVN3215", MakeMoneyOperation, {3, 3});
  add("TVNS5207", MakeMoneyOperation, {2, 3});
}

}  // namespace quorvia
