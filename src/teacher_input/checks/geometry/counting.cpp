/*
 * Links a choice of points and segments to the numbered pictures that show it, and checks the kind
 * of figure to count. The offered counts and the final draw go through the same numbered versions,
 * so a count on offer can be found again.
 */
#include "teacher_input/checks/geometry/counting.h"

#include <algorithm>

#include "core/geometry/counting_pictures.h"

namespace quorvia::input {
namespace {

std::vector<Whole> VersionsShowing(int points, int segments) {
  std::vector<Whole> versions;
  for (int version = 1; version <= PictureVersions(points); ++version) {
    if (SegmentsInPicture(points, version) == segments) versions.push_back(version);
  }
  return versions;
}

}  // namespace

std::vector<int> SegmentCountsOf(int points) {
  std::vector<int> counts;
  for (int version = 1; version <= PictureVersions(points); ++version) {
    // A version without a count is listed as 0.
    const int segments = SegmentsInPicture(points, version).value_or(0);
    if (std::ranges::find(counts, segments) == counts.end()) counts.push_back(segments);
  }
  std::ranges::sort(counts);
  return counts;
}

void CheckPointPicture(int points, int segments, Problem& draft, RandomSource& random) {
  const std::vector<Whole> versions = VersionsShowing(points, segments);
  // Must precede the draw, which needs at least one version.
  Require(!versions.empty(), "Bạn chưa chọn đủ dữ liệu!");
  draft.NumberLimit = points;
  // Holds the number of the picture drawn, counted from 1.
  draft.QuestionType = random.RandomItem(versions);
}

void CheckCountedFigure(int kind, Problem& draft) {
  Require(kind >= 1 && kind <= 4, "Bạn chưa chọn hình!");
  draft.FractionDenominator = kind;
}

}  // namespace quorvia::input
