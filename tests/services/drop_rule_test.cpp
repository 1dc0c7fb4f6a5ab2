#include "services/blocks/moving/draggable.h"
#include "support/testing.h"

namespace quorvia {
namespace {

using Place = Draggable::Place;

// Pieces 100 wide, so that a place catches a piece whose corner is within 50 of its own.
TEST(DropRule, APieceLandsOnTheFirstFreePlaceWithinHalfItsWidth) {
  const QSizeF piece(100, 60);
  const std::vector<Place> row{{{0, 0, 100, 60}}, {{60, 0, 100, 60}}, {{200, 0, 100, 60}, false}, {{400, 0, 80, 40}}};
  struct Case {
    QPointF Corner;
    std::optional<std::size_t> Lands;
  };
  const Case cases[] = {
      {{0, 0}, 0},
      {{30, 40}, 0},  // 50 away, on the edge of reach
      {{31, 40}, 1},
      {{40, 0}, 0},  // both in reach: the first in index order
      {{110, 0}, 1},
      {{200, 0}, std::nullopt},  // the taken place catches nothing
      {{430, 0}, 3},
      {{445, 30}, std::nullopt},  // a smaller place, reached by the piece's width
      {{-60, 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString("%1,%2").arg(c.Corner.x()).arg(c.Corner.y()));
    EXPECT_EQ(Draggable::LandingPlace({c.Corner, piece}, row), c.Lands);
  }
  EXPECT_EQ(Draggable::LandingPlace({{0, 0}, piece}, {}), std::nullopt);
}

// Where places lie closer than a piece's reach, the nearest free one takes it.
TEST(DropRule, APieceMayLandOnTheNearestFreePlace) {
  const QSizeF piece(100, 60);
  const std::vector<Place> column{
      {{0, 0, 100, 60}}, {{0, 50, 100, 60}}, {{0, 100, 100, 60}, false}, {{0, 150, 100, 60}}};
  const std::pair<QPointF, std::optional<std::size_t>> cases[] = {
      {{0, 10}, 0}, {{0, 30}, 1}, {{0, 25}, 0}, {{0, 95}, 1}, {{0, 130}, 3}, {{0, 210}, std::nullopt}};
  for (const auto& [corner, lands] : cases) {
    EXPECT_EQ(Draggable::NearestLandingPlace({corner, piece}, column), lands) << corner.y();
  }
}

}  // namespace
}  // namespace quorvia
