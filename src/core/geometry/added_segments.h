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

// Layout 1 to 9; layout 2 asks for two triangles (question 1) or a triangle and a square (2).
const AddingLayout& AddingLayoutOf(int layout, int question = 1);
QString AddingQuestion(int layout, int question);
std::vector<GridPoint> GridPointsOf(const AddingLayout& layout);

// The segments of the board from `first_added` on are the added ones.
bool IsRightAddition(const DotBoard& board, int first_added, const std::vector<PointPair>& right_set);
bool IsRightAddition(const DotBoard& board, int first_added, const AddingLayout& layout);
// Whether one of the layout's right pairs lies along the segment.
bool CoversRightPair(const DotBoard& board, const Segment& segment, const AddingLayout& layout);

}  // namespace quorvia
