/*
 * Holds the figures that a pupil splits by adding segments, with their questions and right
 * answers, and judges what has been added. A layout and a question number pick an entry of the
 * tables, whose places become grid points in the same order. The check rests on that order: the
 * pairs of an answer set are indices into the places and are handed to the board as its point
 * numbers, so the board's points must be numbered alike.
 */
#include "core/geometry/added_segments.h"

#include <algorithm>
#include <cmath>

namespace quorvia {
namespace {

// The board's squares are 840 twips across and about 797 down, from the first column and row of points.
constexpr QPointF kGridOrigin{2180, 1610};
constexpr double kColumnStep = 840;
constexpr double kRowStep = 797.5;

// Row n - 1 is layout n, and an answer pair counts the places from 0. In layout 1 place 2 is the
// inner corner of an L, and joining it to 7 and 5 leaves three squares. The table has to stay
// above kTriangleAndSquare, which copies from its second row during initialization.
const AddingLayout kLayouts[kAddingLayouts] = {
    {.Places{{2180, 1610},
             {3865, 1610},
             {3865, 3200},
             {5540, 3200},
             {5540, 4800},
             {3865, 4800},
             {2180, 4800},
             {2180, 3200}},
     .WithoutRing{5, 7},
     .Limit = 2,
     .RightSets{{{2, 7}, {2, 5}}}},
    {.Places{{2180, 4000}, {2180, 2405}, {3865, 2405}, {5540, 4000}, {3865, 4000}},
     .WithoutRing{4},
     .Limit = 1,
     .RightSets{{{1, 3}}, {{0, 2}}}},
    {.Places{{2180, 4000}, {3020, 2405}, {5540, 2405}, {6380, 2405}, {5540, 4000}, {3020, 4000}},
     .WithoutRing{2, 5},
     .Limit = 2,
     .RightSets{{{1, 5}, {2, 4}}}},
    {.Places{{2180, 4000}, {3020, 2405}, {4700, 2405}, {5540, 4000}, {4700, 4000}, {3020, 4000}},
     .WithoutRing{4, 5},
     .Limit = 2,
     .RightSets{{{1, 5}, {2, 4}}}},
    {.Places{{2180, 2405}, {2180, 4000}, {5540, 4000}, {5540, 2405}, {3865, 1610}}, .Limit = 1, .RightSets{{{3, 0}}}},
    {.Places{{3020, 2405}, {2180, 3200}, {3020, 4000}, {5540, 4000}, {6380, 3200}, {5540, 2405}},
     .Limit = 2,
     .RightSets{{{0, 2}, {5, 3}}}},
    {.Places{{3865, 3200}, {3020, 4000}, {4700, 4000}, {6380, 4000}, {5540, 3200}},
     .WithoutRing{2},
     .Limit = 1,
     .RightSets{{{0, 2}}, {{2, 4}}}},
    {.Places{{3020, 2405}, {3020, 4000}, {4700, 4000}, {6380, 4000}, {6380, 2405}, {4700, 2405}},
     .WithoutRing{2, 5},
     .Limit = 1,
     .RightSets{{{5, 2}}}},
    {.Places{{3020, 1610},
             {3020, 2405},
             {3865, 2405},
             {3865, 4800},
             {4700, 4800},
             {4700, 2405},
             {5540, 2405},
             {5540, 1610}},
     .WithoutRing{2, 5},
     .Limit = 1,
     .RightSets{{{5, 2}}}},
};

// Layout 2 asks two questions of one figure.
const AddingLayout kTriangleAndSquare{
    .Places = kLayouts[1].Places, .WithoutRing = kLayouts[1].WithoutRing, .Limit = 1, .RightSets{{{2, 4}}}};

// Runs parallel to kLayouts; the second text is the one for kAsksTwoTriangles.
const char* const kQuestions[kAddingLayouts] = {
    "Kẻ thêm hai đoạn thẳng để có ba hình vuông.",
    "Kẻ thêm một đoạn thẳng để có hai hình tam giác.",
    "Kẻ thêm hai đoạn thẳng để có một hình chữ nhật và hai hình tam giác.",
    "Kẻ thêm hai đoạn thẳng để có một hình vuông và hai hình tam giác.",
    "Kẻ thêm một đoạn thẳng để có một hình tam giác và một hình chữ nhật:",
    " Kẻ thêm hai đoạn thẳng để có hai hình tam giác và một hình chữ nhật.",
    "Kẻ thêm một đoạn thẳng để có một hình tam giác và một hình bình hành.",
    "Kẻ thêm một đoạn thẳng để có hai hình vuông.",
    "Kẻ thêm một đoạn thẳng để có hai hình chữ nhật.",
};

}  // namespace

QString AddingQuestion(int layout, int question) {
  // The same condition as in AddingLayoutOf, so that the text and the answer sets belong together.
  if (layout == kLayoutOfTwoQuestions && question == kAsksTriangleAndSquare)
    return "Kẻ thêm một đoạn thẳng để có một hình tam giác và một hình vuông.";
  // A number outside 1 to 9 takes the nearest layout: 0 gives the first text, 12 the ninth.
  return kQuestions[std::clamp(layout, 1, kAddingLayouts) - 1];
}

const AddingLayout& AddingLayoutOf(int layout, int question) {
  // Both branches name objects at namespace scope, so the reference stays valid while the program
  // runs.
  return layout == kLayoutOfTwoQuestions && question == kAsksTriangleAndSquare
             ? kTriangleAndSquare
             : kLayouts[std::clamp(layout, 1, kAddingLayouts) - 1];
}

std::vector<GridPoint> GridPointsOf(const AddingLayout& layout) {
  std::vector<GridPoint> points;
  for (const QPointF place : layout.Places) {
    // The places are only near the grid, so they are rounded, not truncated: (3865, 3200) lies
    // 2.006 columns and 1.994 rows from the origin and becomes (2, 2).
    points.push_back({static_cast<int>(std::lround((place.x() - kGridOrigin.x()) / kColumnStep)),
                      static_cast<int>(std::lround((place.y() - kGridOrigin.y()) / kRowStep))});
  }
  return points;
}

bool IsRightAddition(const DotBoard& board, int first_added, const std::vector<PointPair>& right_set) {
  const std::vector<Segment>& segments = board.Segments();
  const auto added =
      std::count_if(segments.begin() + first_added, segments.end(), [](const Segment& s) { return s.IsShown; });
  // The count refuses extra segments and the pairs refuse wrong ones; hidden segments do not
  // count. With only 2-7 drawn in layout 1 the count is 1 against 2, so the answer is not right
  // yet.
  return added == std::ssize(right_set) && std::ranges::all_of(right_set, [&](const PointPair& pair) {
           return board.AreJoined(pair.first, pair.second);
         });
}

// The sets are alternatives: the two triangles of layout 2 come from 1-3 or from 0-2, but both
// together are two segments against sets of one and fail.
bool IsRightAddition(const DotBoard& board, int first_added, const AddingLayout& layout) {
  return std::ranges::any_of(layout.RightSets,
                             [&](const auto& set) { return IsRightAddition(board, first_added, set); });
}

bool CoversRightPair(const DotBoard& board, const Segment& segment, const AddingLayout& layout) {
  const GridPoint from = board.At(segment.From);
  const GridPoint to = board.At(segment.To);
  for (const auto& set : layout.RightSets) {
    for (const auto& [a, b] : set) {
      // The segment may be longer than the pair: in layout 1 one from place 7 to place 3 runs
      // through place 2 and so covers the pair 2-7.
      if (LiesOn(board.At(a), from, to) && LiesOn(board.At(b), from, to)) return true;
    }
  }
  return false;
}

}  // namespace quorvia
