#include "generators/calculation/triple_rows.h"

#include <optional>

namespace quorvia {

std::array<TripleRow, 5> MakeTripleRows(RandomSource& random, const CalculationMaker& make) {
  std::array<TripleRow, 5> rows;
  std::optional<Whole> former;
  for (TripleRow& row : rows) {
    Calculation drawn = make(random);
    if (drawn.Operand1 == former) drawn = make(random);
    row = {drawn.Operand1, drawn.Operand2, drawn.ResultValue};
    former = drawn.Operand1;
  }
  return rows;
}

}  // namespace quorvia
