/*
 * Draws the five rows of a calculation table. DrawOperationColumns wraps MakeTriple, which picks a
 * maker by problem code and operation, and hands it to MakeTripleRows, which calls it once or
 * twice for each row and keeps the operands and the result.
 */
#include "generators/calculation/triple_rows.h"

#include <QStringList>

#include <optional>

#include "generators/calculation/add_sub_grades_1_2.h"
#include "generators/calculation/add_sub_grades_3_5.h"
#include "generators/calculation/division.h"
#include "generators/calculation/multiplication.h"

namespace quorvia {

std::array<TripleRow, 5> MakeTripleRows(RandomSource& random, const CalculationMaker& make) {
  std::array<TripleRow, 5> rows;
  std::optional<Whole> former;
  for (TripleRow& row : rows) {
    Calculation drawn = make(random);
    // An empty optional equals no number, so the first row is not redrawn. The second draw is kept
    // unchecked: neighbours may still begin alike, but a maker with few numbers to offer cannot
    // hold up the loop.
    if (drawn.Operand1 == former) drawn = make(random);
    row = {drawn.Operand1, drawn.Operand2, drawn.ResultValue};
    former = drawn.Operand1;
  }
  return rows;
}

namespace {

struct ColumnMaker {
  const char* Codes;
  Operation Does;
  Calculation (*Make)(RandomSource&);
};

constexpr ColumnMaker kMakers[] = {
    {"C1212 C1214", Operation::Add, MakeAdd1203},
    {"C1213 C1214", Operation::Subtract, MakeSub1204},
    {"C2102", Operation::Add, MakeAdd2109},
    {"C2102", Operation::Subtract, MakeSub2110},
    {"C2201", Operation::Add, MakeAdd2105b},
    {"C2201", Operation::Subtract, MakeSub2106c},
    {"C3102", Operation::Add, MakeAdd3104},
    {"C3102", Operation::Subtract, MakeSub3106},
    {"C3103", Operation::Multiply, MakeTimesTableFact},
    {"C3104", Operation::Divide, MakeDivisionTableFact},
    {"C3107", Operation::Add, MakeAdd3206},
    {"C3107", Operation::Subtract, MakeSub3207},
    {"C3108", Operation::Multiply, MakeCarryingProductBelow10000},
    {"C3108", Operation::Divide, MakeExactDivisionOfUpToFourDigits},
};

Calculation MakeTriple(RandomSource& random, const QString& code, Operation operation) {
  for (const ColumnMaker& maker : kMakers) {
    // Codes are compared whole after the split, and the operation must match too: C2102 with
    // Subtract passes over the Add row and reaches MakeSub2110.
    if (maker.Does == operation && QString(maker.Codes).split(u' ').contains(code)) return maker.Make(random);
  }
  // All other codes keep within 100 without carrying, or to the times tables up to 5.
  if (operation == Operation::Add) return MakeSumWithin100WithoutCarry(random);
  if (operation == Operation::Subtract) return MakeDifferenceWithin100WithoutBorrowing(random);
  const Whole times = random.RandomBetween(1, 10);
  const Whole table = random.RandomBetween(1, 5);
  // Building the dividend from its quotient keeps the division exact: times 7 and table 4 give 28
  // : 4 = 7. A table of at least 1 rules out a division by 0.
  return operation == Operation::Multiply ? Product(times, table) : Quotient(times * table, table);
}

}  // namespace

std::array<TripleRow, 5> DrawOperationColumns(RandomSource& random, const QString& problem_code, Operation operation) {
  return MakeTripleRows(random, [&](RandomSource& source) { return MakeTriple(source, problem_code, operation); });
}

}  // namespace quorvia
