/*
 * Draws the rows of a multiplication or division table, choosing a table number anew for each row
 * when the choice mixes tables.
 */
#include "exercises/calculation/multiplication/table_facts.h"

#include "core/numbers/random_lists.h"
#include "generators/calculation/division.h"

namespace quorvia {
namespace {

constexpr Whole kRows = 5;

Whole DrawTable(RandomSource& random, Whole choice) {
  switch (choice) {
    case kTables1To5:
      return random.RandomBetween(1, 5);
    case kTables6To10:
      return random.RandomBetween(6, 10);
    case kTables1To10:
      return random.RandomBetween(1, 10);
    // Any other choice is itself the number of the table.
    default:
      return choice;
  }
}

}  // namespace

std::vector<TableFact> DrawTableFacts(RandomSource& random, Operation operation, Whole choice) {
  std::vector<TableFact> facts;
  for (const Whole times : RandomPicks(random, 10, 1, kRows)) {
    const Whole table = DrawTable(random, choice);
    // Division starts from the product, so it comes out even: table 4 and times 3 give 12 : 4 = 3.
    facts.push_back(operation == Operation::Multiply ? TableFact{table, times, table * times}
                                                     : TableFact{table * times, table, times});
  }
  return facts;
}

}  // namespace quorvia
