#include "core/geometry/compass.h"

#include <cmath>
#include <numbers>

#include "support/testing.h"

namespace quorvia::compass {
namespace {

constexpr QPointF kCentre{4715, 2515};

TEST(Compass, JudgesTheRadiusAndItsLevel) {
  EXPECT_TRUE(IsRadiusRight(1210, 1.5));
  EXPECT_TRUE(IsRadiusRight(1310, 1.5));
  EXPECT_FALSE(IsRadiusRight(1209, 1.5));
  EXPECT_FALSE(IsRadiusRight(1311, 1.5));
  EXPECT_TRUE(IsLevel(2515, 2585));
  EXPECT_FALSE(IsLevel(2515, 2586));
  EXPECT_EQ(DrawnRadius(4715, 4715 + 1260.5), 1260);
  EXPECT_EQ(DrawnRadius(4715, 4715 - 1261.5), 1262);
}

// Turned round once in so many pointer moves from a given start, one way or the other.
Trace Turned(double centimetres, int moves, double start, double degrees, double off_circle = 0) {
  const double r = centimetres * kTwipsPerCentimetre;
  Trace trace(kCentre, static_cast<int>(r));
  const double first = start * std::numbers::pi / 180;
  trace.Begin(kCentre + QPointF(std::cos(first), -std::sin(first)) * r);
  for (int step = 1; step <= moves; ++step) {
    const double angle = (start + degrees * step / moves) * std::numbers::pi / 180;
    trace.Follow(kCentre + QPointF(std::cos(angle), -std::sin(angle)) * (r + off_circle));
  }
  return trace;
}

TEST(Compass, AWholeTurnCoversTheCircleFastOrSlow) {
  for (const int moves : {6, 8, 13, 48, 200}) {
    for (double start = 0; start < 360; start += 7.3) {
      EXPECT_TRUE(Turned(3, moves, start, 361).IsWhole()) << moves << " from " << start;
      EXPECT_TRUE(Turned(1, moves, start, -361, 150).IsWhole()) << moves << " from " << start;
    }
  }
  const Trace upper = Turned(2, 48, 0, 180);
  EXPECT_TRUE(upper.ReachedLeft() && upper.ReachedTop() && upper.ReachedRight());
  EXPECT_FALSE(upper.ReachedBottom());
  EXPECT_FALSE(Turned(2.5, 30, 0, 250).IsWhole());
}

// A circle is whole once the trace has gone nearly all the way round, not once it has passed the four extremes.
TEST(Compass, AWholeCircleIsTurnedNearlyAllTheWayRound) {
  const struct {
    double Start;
    double Degrees;
    bool IsWhole;
  } turns[] = {
      {0, 277, false},  // left, top and bottom passed, and the right where it began
      {180, -277, false}, {0, 345, false}, {0, 352, true}, {180, -352, true}, {93, 351, true}, {-40, 360, true},
  };
  for (const auto& t : turns) {
    EXPECT_EQ(Turned(2, 60, t.Start, t.Degrees).IsWhole(), t.IsWhole) << t.Start << " by " << t.Degrees;
  }
  // Back and forth over the same half covers it once; two turns with a pause between cover what both do.
  Trace back_and_forth = Turned(2, 30, 0, 200);
  for (int step = 1; step <= 30; ++step) {
    const double angle = (200 - 200.0 * step / 30) * std::numbers::pi / 180;
    back_and_forth.Follow(kCentre + QPointF(std::cos(angle), -std::sin(angle)) * 1680);
  }
  EXPECT_FALSE(back_and_forth.IsWhole());
  Trace paused = Turned(2, 30, 0, 200);
  const double resumed = 200 * std::numbers::pi / 180;
  paused.Begin(kCentre + QPointF(std::cos(resumed), -std::sin(resumed)) * 1680);
  for (int step = 1; step <= 30; ++step) {
    const double angle = (200 + 155.0 * step / 30) * std::numbers::pi / 180;
    paused.Follow(kCentre + QPointF(std::cos(angle), -std::sin(angle)) * 1680);
  }
  EXPECT_TRUE(paused.IsWhole());
}

TEST(Compass, ThePencilStaysOnTheCircle) {
  const Trace trace(kCentre, 2520);
  for (const QPointF pointer : {kCentre + QPointF(2520 + 699, 1), kCentre + QPointF(-2520 - 699, -3),
                                kCentre + QPointF(1000, 3000), kCentre + QPointF(2520.4, 0)}) {
    const std::optional<QPointF> pencil = trace.PencilAt(pointer);
    ASSERT_TRUE(pencil.has_value());
    EXPECT_FALSE(std::isnan(pencil->y()));
    EXPECT_NEAR(std::hypot(pencil->x() - kCentre.x(), pencil->y() - kCentre.y()), 2520, 1);
  }
  EXPECT_TRUE(trace.IsBeyond(kCentre + QPointF(2520 + 701, 0)));
  EXPECT_FALSE(trace.IsBeyond(kCentre + QPointF(2520 + 699, 0)));
  // A radius shorter than the reach of an end: the centre gives no direction and is passed over.
  Trace small(kCentre, 600);
  small.Begin(kCentre + QPointF(600, 0));
  EXPECT_FALSE(small.PencilAt(kCentre).has_value());
  EXPECT_FALSE(small.Follow(kCentre));
  EXPECT_EQ(small.Runs().back().size(), 1u);
}

}  // namespace
}  // namespace quorvia::compass
