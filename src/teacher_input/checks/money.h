#pragma once

#include "teacher_input/checks/entries.h"

// The checks of the amounts of money that a teacher sets.
namespace quorvia::input {

// Two or three amounts added or subtracted, or one multiplied or divided by a number from 2 to 9. Level 1 amounts lie
// from 100 to 999 đồng, level 2 from 1000 to 9999, level 3 from 10000 to 99999; the first amount of a difference may
// be any. The entries are the amounts, then the factor; an entry whose box is hidden is left out.
struct MoneyOperationEntries {
  Whole Level = 1;
  Operation Sign = Operation::Add;
  bool ThreeAmounts = false;
  Entries Values;
};
void TestInpPhepToanTienVN(const MoneyOperationEntries& entries, Problem& draft);

}  // namespace quorvia::input
