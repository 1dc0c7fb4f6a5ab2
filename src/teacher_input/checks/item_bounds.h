#pragma once

#include "generators/item_bounds.h"
#include "teacher_input/checks/entries.h"

namespace quorvia::input {

// After a panel's own checks: the numbers that the panel wrote into the draft, which held `opened` before, keep the
// bounds of the item's problems, or are refused with a reason that names them. What the panel left as it was is the
// window's own. Where the item's problems are calculations written in `form`, the results of the calculation that
// the panel wrote keep them too, as the pupil writes those.
// Where the item's calculations of two whole numbers are not in columns, but their results keep the bounds as well
// (`ResultsKeep`), so do those of the panel's.
void CheckItemBounds(const NumberBounds& bounds, const Problem& opened, const Problem& draft,
                     WrittenForm form = WrittenForm::None, bool results_kept = false);
// Whether every problem is a calculation of two whole numbers whose result keeps the bounds.
bool ResultsKeep(const NumberBounds& bounds, const std::vector<Problem>& problems);
// After them: what the panel wrote is of the item's kind (a sum that carries where the item's sums carry, a division
// that leaves a remainder where the item's leave one), or is refused with a reason that names the item's rule.
void CheckItemKind(const KindRules& rules, const Problem& opened, const Problem& draft);

}  // namespace quorvia::input
