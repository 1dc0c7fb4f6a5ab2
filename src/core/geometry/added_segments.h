#pragma once

#include <QPointF>
#include <QString>

#include "core/geometry/dot_board.h"

// The figures to which the pupil adds segments that split them into given shapes.
namespace quorvia {

using PointPair = std::pair<int, int>;

struct AddingLayout {
  std::vector<QPointF> Places;   // of the points, in twips of the board; the figure runs through them in order
  std::vector<int> WithoutRing;  // points that are drawn without their ring
  int Limit = 1;                 // of the segments that the pupil may add
  // The answer is right when every pair of one of these sets is joined and no other segment stands.
  std::vector<std::vector<PointPair>> RightSets;
};

inline constexpr int kAddingLayouts = 9;

// The layout that asks for two triangles or for a triangle and a square, as its question says; every other layout has
// one question, the first.
inline constexpr int kLayoutOfTwoQuestions = 2;
inline constexpr int kAsksTwoTriangles = 1, kAsksTriangleAndSquare = 2;

// Layout 1 to 9, and its question.
const AddingLayout& AddingLayoutOf(int layout, int question = kAsksTwoTriangles);
QString AddingQuestion(int layout, int question);
std::vector<GridPoint> GridPointsOf(const AddingLayout& layout);

// The segments of the board from `first_added` on are the added ones.
bool IsRightAddition(const DotBoard& board, int first_added, const std::vector<PointPair>& right_set);
bool IsRightAddition(const DotBoard& board, int first_added, const AddingLayout& layout);
// Whether one of the layout's right pairs lies along the segment.
bool CoversRightPair(const DotBoard& board, const Segment& segment, const AddingLayout& layout);

}  // namespace quorvia
