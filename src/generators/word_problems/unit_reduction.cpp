#include "generators/word_problems/unit_reduction.h"

namespace quorvia {
namespace {

UnitReduction Draw(RandomSource& random, Whole most_first, Whole most_total, Whole most_second) {
  const Whole first = random.RandomBetween(2, most_first);
  const Whole unit_value = random.RandomBetween(1, most_total / first);
  const Whole second = random.RandomBetween(2, most_second);
  if (second != first) return {first, unit_value, second};
  return {first, unit_value, first < most_first ? first + 1 : random.RandomBetween(2, first - 1)};
}

}  // namespace

UnitReduction MakeWordProblemData11(RandomSource& random, Whole data_type) {
  return Draw(random, 9, data_type == 1 ? 100 : 1000, 9);
}

std::optional<UnitReduction> MakeWordProblemData21(RandomSource& random, Whole data_type) {
  if (data_type < 1 || data_type > 3) return std::nullopt;
  const Whole most_count = data_type == 1 ? 50 : 99;
  return Draw(random, most_count, Pow10(data_type + 1), most_count - 1);
}

}  // namespace quorvia
