#pragma once

#include <vector>

#include "generators/code_table.h"

namespace quorvia {

// Amounts to make up from notes, and the money of two children to compare.
void AddMoneyComparisonCodes(CodeTable& table);

// What the money of two children is compared by, which a problem keeps in ClockFace.
enum class MoneyCompared { Coins = 1, Notes = 2, Goods = 3, Amounts = 4 };
inline MoneyCompared ComparedOf(const Problem& problem) { return static_cast<MoneyCompared>(problem.ClockFace); }
inline void SetCompared(Problem& problem, MoneyCompared compared) { problem.ClockFace = static_cast<Whole>(compared); }

// Whether an amount is to be changed into the fewest notes, which a problem keeps in ClockFace; otherwise any notes
// that make it will do.
inline bool WantsFewestNotes(const Problem& problem) { return problem.ClockFace == 1; }
inline void SetWantsFewestNotes(Problem& problem, bool wants) { problem.ClockFace = wants ? 1 : 0; }

// The notes into which an amount of level 1 to 3 is changed, by set 1 (three notes), 2 (six) or 3 (nine), ascending;
// empty where the level has no such set.
std::vector<Whole> ChangeNotes(Whole level, Whole set);

}  // namespace quorvia
