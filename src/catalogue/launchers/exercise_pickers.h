#pragma once

#include "catalogue/launchers/exercise_choices.h"

// Random choices among the calculation exercises of grade 1. The number in a name is the grade and term; "12b" is the
// part of the second term that works up to 100. A picker only chooses: it opens nothing.
namespace quorvia {

QString PickLineWindow(RandomSource& random);

Exercise PickCountOrCompare11(RandomSource& random);
Exercise PickCountOrCompare12(RandomSource& random);
Exercise PickAddSub11(RandomSource& random);
Exercise PickAddSub12(RandomSource& random);
Exercise PickAddSub12b(RandomSource& random);

// A problem code that suits the window.
QString PickCodeForWindow11(RandomSource& random, const QString& window);

// One time in three only a window is picked, to go with `current_code`.
Exercise PickExercise11(RandomSource& random, const QString& current_code);
Exercise PickExercise12(RandomSource& random);

}  // namespace quorvia
