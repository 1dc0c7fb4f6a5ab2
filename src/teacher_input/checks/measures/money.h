#pragma once

#include <array>

#include "core/random.h"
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
void CheckMoneyOperation(const MoneyOperationEntries& entries, Problem& draft);

// An amount of the level (1 below 1000 đồng, 2 below 10000, 3 below 100000) to change into notes of one, two or three
// levels, the largest of them the amount's own; a set of more levels than the amount's is lowered to it. The amount
// must be a multiple of the smallest note, or no counts of notes would make it.
struct MoneyChangeEntries {
  Whole Level = 1;
  Whole NoteLevels = 1;
  bool WantsFewest = false;
  QString Amount;
};
void CheckMoneyChange(const MoneyChangeEntries& entries, Problem& draft);

// A shopping problem: the prices of two to five goods of a kind below the level's limit (1000, 10 000 or 100 000 đồng;
// at most three goods at level 1 and four at level 2), and for the change the amount taken along, no less than their
// sum. Or no goods: the pupil counts notes and coins of the level, which are drawn here.
struct ShoppingEntries {
  Whole Level = 3;
  bool AsksChange = true;
  bool ShowsMoney = false;
  Whole Category = 2;
  Entries Prices;
  QString Money;
};
void CheckShopping(const ShoppingEntries& entries, Problem& draft, RandomSource& random);

// Two sides to compare: 1 to 5 coins, 1 to 3 notes or 1 to 4 goods (3 at level 1) a side, or two amounts of the level.
// The goods' prices are drawn here: each within the level, and each side's total too.
struct MoneyComparisonEntries {
  Whole Kind = 1;  // coins, notes, goods, amounts
  Whole Level = 1;
  Whole Category = 1;
  QString Left;
  QString Right;
};
void CheckMoneyComparison(const MoneyComparisonEntries& entries, Problem& draft, RandomSource& random);

// Coins, notes or both to count, from the ticked groups of face values: 100 to 500, 1000 to 5000, 10 000 to 50 000
// and 100 000 to 500 000 đồng (coins have only the first two); and whether the pupil drags them onto the board.
struct MoneyCountingEntries {
  bool Drags = false;
  bool Coins = true;
  bool Notes = true;
  std::array<bool, 4> Groups{true, false, false, false};
};
void CheckMoneyCounting(const MoneyCountingEntries& entries, Problem& draft);

}  // namespace quorvia::input
