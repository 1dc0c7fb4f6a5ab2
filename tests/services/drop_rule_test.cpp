#include "services/blocks/moving/draggable.h"
#include "support/testing.h"

namespace quorvia {
namespace {

using Place = Draggable::Place;

// Pieces 100 by 60 let go with their middle at a point. A piece lands on the free place nearest its middle among those
// whose target it covers a part of; a place's target is the place itself unless it is given, as a bucket under the
// place of a pitcher is.
TEST(DropRule, APieceLandsOnTheNearestFreePlaceWhoseTargetItCovers) {
  const QSizeF piece(100, 60);
  const std::vector<Place> places{
      {{0, 0, 100, 60}},
      {{120, 0, 100, 60}},
      {{240, 0, 100, 60}, false},
      {{600, 0, 100, 60}, true, {550, 100, 300, 300}},
  };
  struct Case {
    QPointF Middle;
    std::optional<std::size_t> Lands;
  };
  const Case cases[] = {
      {{50, 30}, 0},
      {{20, 60}, 0},  // a little off
      {{105, 30}, 0},
      {{115, 30}, 1},             // nearer the second
      {{110, 30}, 0},             // as near to both: the first
      {{260, 30}, 1},             // over the taken place, and over a part of the free one beside it
      {{300, 30}, std::nullopt},  // over the taken place alone
      {{50, 95}, std::nullopt},   // just under the place, covering none of it
      {{50, 89}, 0},
      {{700, 250}, 3},  // over the place's target
      {{650, 30}, 3},   // over the place itself
      {{-60, 30}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString("%1,%2").arg(c.Middle.x()).arg(c.Middle.y()).toStdString());
    const QRectF dropped(c.Middle - QPointF(piece.width(), piece.height()) / 2, piece);
    EXPECT_EQ(Draggable::LandingPlace(dropped, places), c.Lands);
  }
  EXPECT_EQ(Draggable::LandingPlace({{0, 0}, piece}, {}), std::nullopt);
}

// The robot aims over the middle of a target, a little off it, and always over it.
TEST(DropRule, TheRobotAimsALittleOffTheMiddle) {
  const QRectF target(100, 200, 400, 300);
  for (int turn = 0; turn < 8; ++turn) {
    const QPointF aim = Draggable::AimOver(target, turn);
    EXPECT_NE(aim, target.center()) << turn;
    EXPECT_TRUE(target.adjusted(100, 75, -100, -75).contains(aim)) << turn;
  }
}

}  // namespace
}  // namespace quorvia
