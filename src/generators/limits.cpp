/*
 * Turns a grade, a multiplier or a level into a bound for drawn numbers.
 */
#include "generators/limits.h"

#include <array>

namespace quorvia {

Whole NumberLimitByGrade(int grade) {
  constexpr Whole kFirstGrades[] = {100, 1000, 100'000};
  // A grade below 1 also gets 100'000.
  return grade >= 1 && grade <= std::ssize(kFirstGrades) ? kFirstGrades[grade - 1] : 100'000;
}

Whole MaxDigitForMultiplier(Whole multiplier) {
  if (multiplier == 0) return 9;
  // Whole division rounds down: 9 / 4 is 2, as 3 times 4 carries.
  return multiplier >= 1 && multiplier <= 5 ? 9 / multiplier : 0;
}

Whole FractionLimit(RandomSource& random, Whole level) {
  constexpr std::array<Whole, 9> kLimits{10, 20, 50, 100, 200, 500, 1000, 5000, 10000};
  if (level == 0) return random.RandomItem(kLimits);
  return level >= 1 && level <= std::ssize(kLimits) ? kLimits[level - 1] : 0;
}

}  // namespace quorvia
