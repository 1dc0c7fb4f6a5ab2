#include "generators/money/money_calculations.h"

#include "generators/money/prices.h"
#include "generators/whole_range.h"

namespace quorvia {
namespace {

// ItemList holds up to five prices and then the sum that is handed over.
constexpr std::size_t kMostPrices = 5;

void MakeShoppingList(Whole level, Problem& problem, RandomSource& random) {
  problem.MoneyLevel = level;
  problem.QuestionSubType = random.RandomBetween(1, 3);  // the category of the goods
  problem.ProblemVariant = random.RandomBetween(0, 1);   // which question is asked
  problem.QuestionType = 0;
  problem.NumberLimit = random.RandomBetween(2, level + 2);

  const ShoppingList list = DrawShoppingList(random, level, problem.NumberLimit);
  problem.ItemList = list.Prices;
  problem.ItemList.resize(kMostPrices);
  problem.ItemList.push_back(list.Money);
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

// Levels 2 and 3, with sums in the level's price steps; level 3 has no addition.
void MakeMoneyOperation(Whole level, Problem& problem, RandomSource& random) {
  const Whole step = PriceStep(level);
  const auto draw_sum = [&](Whole limit) { return step * random.RandomBetween(1, limit / step); };
  const Whole limit = MoneyLevelLimit(level);
  problem.MoneyLevel = level;
  problem.OperationCode = random.RandomBetween(level == 3 ? 1 : 0, 3);
  problem.EntryIndex = random.RandomBetween(0, 1);  // a subtraction takes away two sums (0) or one (1)
  switch (problem.MainOperation()) {
    case Operation::Add:
      problem.Operand1 = draw_sum(limit);
      problem.Operand2 = draw_sum(limit);
      problem.Operand3 = draw_sum(limit);
      break;
    case Operation::Subtract:
      problem.Operand2 = draw_sum(limit);
      problem.Operand3 = problem.EntryIndex == kThreeSums ? draw_sum(limit) : 0;
      problem.Operand1 = problem.Operand2 + problem.Operand3 + draw_sum(limit);
      break;
    case Operation::Multiply:
      problem.Operand1 = draw_sum(limit);
      problem.QuestionType = random.RandomBetween(2, 9);
      break;
    case Operation::Divide:
      problem.QuestionType = random.RandomBetween(2, 9);
      problem.Operand1 = problem.QuestionType * draw_sum(limit / problem.QuestionType);
      break;
  }
}

}  // namespace

void AddMoneyCalculationCodes(CodeTable& table) {
  const auto add = [&](const QString& codes, auto make, WholeRange levels, SourcePlace where = SourcePlace::current()) {
    table.Add(
        codes, [=](Problem& problem, RandomSource& random) { make(levels.Draw(random), problem, random); }, where);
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
