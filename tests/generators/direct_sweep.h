#pragma once

#include "core/random.h"
#include "generators/invariants.h"
#include "support/testing.h"

namespace quorvia {

// Runs the expectations of `draw_and_check` on many draws of a generator that has no problem code, up to the first
// draw that fails.
inline void SweepDirectly(const std::function<void(RandomSource&)>& draw_and_check) {
  const auto failures = [] {
    return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
  };
  const int earlier_failures = failures();
  RandomSource random(1);
  for (int left = SweepDraws(); left > 0 && failures() == earlier_failures; --left) draw_and_check(random);
}

inline auto IsWithin(Whole low, Whole high) { return testing::AllOf(testing::Ge(low), testing::Le(high)); }

}  // namespace quorvia
