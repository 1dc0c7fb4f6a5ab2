#pragma once

#include "teacher_input/checks/entries.h"

// The checks of the panels of word problems told from a template of the one-step or the two-step table.
namespace quorvia::input {

inline constexpr auto kBadStoryNumbers = "Bộ dữ liệu nhập không hợp lệ!";

// The story that the teacher chose: its operation as the table counts it (0 to 3 for one step, 1 to 4 for the first of
// two), its place in the table, what the pupil writes (0 all, 1 the solution, 2 the answer) and, for two steps, the
// operation of the second (1 addition, 2 subtraction).
struct StoryChoice {
  Whole Operation = 0;
  Whole Story = 0;
  Whole Written = 0;
  Whole SecondOperation = 1;
};

// X and Y, or X and the factor or divisor p, of a one-step story: natural numbers other than 0, a difference of at
// least 0, a product up to 1000 and a whole quotient.
void CheckOneStepNumbers(const StoryChoice& choice, const Entries& entries, Problem& draft);

// X and the number D of the first step of a two-step story, with the same bounds, and a D of at least 2 that is a
// number of times; the second quantity is X op D.
void CheckTD(const StoryChoice& choice, const Entries& entries, Problem& draft);

// X op D, as the panel shows it while the teacher types: a quotient with its decimals; empty where there is none.
QString FirstStepResult(Whole operation, const Entries& entries);

}  // namespace quorvia::input
