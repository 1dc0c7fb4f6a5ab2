/*
 * Picks which number of a column to hide; the result, place 2, can be hidden in any operation.
 */
#include "exercises/numbers/tables/operation_columns.h"

namespace quorvia {

int DrawHiddenPlace(RandomSource& random, Operation operation, const TripleRow& column) {
  const bool multiplies = operation == Operation::Multiply;
  const bool divides = operation == Operation::Divide;
  std::vector<int> places{2};
  // In 7 x 0 = 0 the 7 stays visible.
  if (!(multiplies && column[1] == 0)) places.push_back(0);
  if (!((multiplies || divides) && column[0] == 0)) places.push_back(1);
  return random.RandomItem(places);
}

}  // namespace quorvia
