#include "bench/report.h"
#include "support/testing.h"

namespace quorvia::bench {
namespace {

// The bench fails from the first figure over its limit on, so that a slow window stops a run that checks it; a figure
// at its limit is within it.
TEST(BenchReport, AFigureOverItsLimitFailsTheBench) {
  Report("a figure within its limit", 12, "ms", 16);
  Report("a figure at its limit", 16, "ms", 16);
  EXPECT_FALSE(AnyOverLimit());
  Report("a figure over its limit", 16.5, "ms", 16);
  EXPECT_TRUE(AnyOverLimit());
  Report("a figure within its limit", 3, "%", 3);
  EXPECT_TRUE(AnyOverLimit());
}

TEST(BenchReport, APercentileIsASample) {
  EXPECT_EQ(Percentile({}, 0.99), 0);
  EXPECT_EQ(Percentile({3, 1, 2}, 0.5), 2);
  EXPECT_EQ(Percentile({5, 1, 9, 2}, 1), 9);
  EXPECT_EQ(Percentile({5, 1, 9, 2}, 0.99), 9);
}

}  // namespace
}  // namespace quorvia::bench
