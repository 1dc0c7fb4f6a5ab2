#include "core/geometry/counting_pictures.h"

#include <map>

#include "support/testing.h"

namespace quorvia {
namespace {

QStringList Keys(const QStringList& names) {
  QStringList keys;
  for (const QString& name : names) keys << FigureKey(name);
  keys.sort();
  return keys;
}

// The drawings hold exactly the figures that the hint lists, and no other, with no line crossing another where no
// point is marked.
TEST(CountingDrawings, HoldExactlyTheListedFigures) {
  for (int drawing = 1; drawing <= kCountingDrawings; ++drawing) {
    SCOPED_TRACE(drawing);
    const FigureLists lists = GetFigureLists(drawing);
    const FigureCounts counts = CountFigures(CountingDrawing(drawing));
    EXPECT_EQ(Keys(counts.Squares), Keys(lists.Squares));
    EXPECT_EQ(Keys(counts.Triangles), Keys(lists.Triangles));
    EXPECT_EQ(Keys(counts.Rectangles), Keys(lists.Rectangles));
    EXPECT_EQ(counts.Circles, lists.Circles);
    EXPECT_EQ(counts.LooseCrossings, 0);
  }
  EXPECT_EQ(GetFigureLists(2).CountOf(CountedFigure::Rectangle), 13);
  EXPECT_EQ(GetFigureLists(18).CountOf(CountedFigure::Circle), 8);
  EXPECT_TRUE(GetFigureLists(19).Triangles.isEmpty());
}

TEST(PointPictures, ShowTheirPointsAndTheSegmentsOfTheTable) {
  const std::map<int, int> versions{{3, 1}, {4, 4}, {5, 6}, {6, 4}, {7, 3}, {8, 1}};
  for (const auto& [points, count] : versions) {
    EXPECT_EQ(PictureVersions(points), count);
    for (int version = 1; version <= count; ++version) {
      SCOPED_TRACE(points * 10 + version);
      const FigureCounts counts = CountFigures(PointPicture(points, version));
      EXPECT_EQ(counts.Points, points);
      EXPECT_EQ(counts.Segments.size(), SegmentsInPicture(points, version));
      EXPECT_EQ(counts.LooseCrossings, 0);
    }
  }
  // Five points give at most ten segments.
  EXPECT_EQ(SegmentsInPicture(5, 3), 8);
  EXPECT_EQ(SegmentsInPicture(6, 3), 11);
  EXPECT_EQ(SegmentsInPicture(4, 5), std::nullopt);
}

// The scenes hold as many figures of each kind as the exercise expects, with a place for a number on each, and no
// figure formed by two of them together.
TEST(Scenes, HoldTheCountedFigures) {
  for (int scene = 1; scene <= kScenes; ++scene) {
    SCOPED_TRACE(scene);
    const FigureCounts counts = CountFigures(SceneFigure(scene));
    EXPECT_EQ(counts.Squares.size(), SceneCount(scene, 0));
    EXPECT_EQ(counts.Circles, SceneCount(scene, 1));
    EXPECT_EQ(counts.Rectangles.size(), SceneCount(scene, 2));
    EXPECT_EQ(counts.Triangles.size(), SceneCount(scene, 3));
    EXPECT_EQ(counts.LooseCrossings, 0);
    for (int kind = 0; kind < 4; ++kind) {
      EXPECT_EQ(std::ranges::count(SceneShapes(scene), kind, &SceneShape::CountedKind), SceneCount(scene, kind));
    }
  }
  EXPECT_EQ(SceneCount(1, 3), 8);
}

// The counter itself: pieces along a line join, a crossing away from the points is found.
TEST(CountFigures, JoinsPiecesAlongALineAndFindsLooseCrossings) {
  const VectorFigure cross{{{u'A', 0, 0}, {u'B', 2, 0}, {u'C', 4, 0}, {u'D', 1, -1}, {u'E', 1, 1}}, {"AB", "BC", "DE"}};
  const FigureCounts counts = CountFigures(cross);
  EXPECT_EQ(counts.Segments, (QStringList{"AB", "AC", "BC", "DE"}));
  EXPECT_EQ(counts.LooseCrossings, 1);
  const VectorFigure gap{{{u'A', 0, 0}, {u'B', 2, 0}, {u'C', 4, 0}, {u'D', 2, 3}}, {"AB", "CD", "DA", "DB"}};
  EXPECT_EQ(CountFigures(gap).Segments, (QStringList{"AB", "AD", "BD", "CD"}));
  EXPECT_TRUE(CountFigures(gap).Triangles == QStringList{"ABD"});
}

}  // namespace
}  // namespace quorvia
