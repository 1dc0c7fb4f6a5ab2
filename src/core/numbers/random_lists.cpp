#include "core/numbers/random_lists.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace quorvia {

std::vector<Whole> RandomPicks(RandomSource& random, Whole high, Whole low, Whole count) {
  if (count > high - low + 1) return {};
  std::vector<Whole> picks;
  std::vector<Whole> taken;  // the same numbers, sorted
  while (std::ssize(picks) < count) {
    // Draws a rank among the numbers left and steps over those taken, so a wide range costs nothing.
    Whole pick = random.RandomBetween(low, high - std::ssize(picks));
    auto place = taken.begin();
    for (; place != taken.end() && *place <= pick; ++place) ++pick;
    taken.insert(place, pick);
    picks.push_back(pick);
  }
  return picks;
}

namespace {

std::vector<Whole> DrawNumbersWithWholeAverage(RandomSource& random, Whole high, Whole low, Whole count) {
  std::vector<Whole> numbers(count - 1);
  for (Whole& number : numbers) number = random.RandomBetween(low, high);
  const Whole sum = std::accumulate(numbers.begin(), numbers.end(), Whole{0});
  const Whole least_last = numbers.empty() ? low : MinOfArray(numbers);
  const Whole average = random.RandomBetween((sum + least_last + count - 1) / count, (sum + high) / count);
  numbers.push_back(count * average - sum);
  return numbers;
}

}  // namespace

// Numbers that are all equal are their own mean, and leave nothing to work out: they are drawn again, a bounded number
// of times.
std::vector<Whole> MakeNumbersWithWholeAverage(RandomSource& random, Whole high, Whole low, Whole count) {
  if (count < 1 || count > high - low + 2) return {};
  constexpr int kMostDraws = 100;
  std::vector<Whole> numbers = DrawNumbersWithWholeAverage(random, high, low, count);
  for (int draw = 1;
       draw < kMostDraws && count > 1 && std::ranges::adjacent_find(numbers, std::not_equal_to{}) == numbers.end();
       ++draw) {
    numbers = DrawNumbersWithWholeAverage(random, high, low, count);
  }
  return numbers;
}

}  // namespace quorvia
