#pragma once

#include <QPointF>
#include <QString>

#include <optional>
#include <span>
#include <utility>
#include <vector>

// Lettered points that the pupil joins with straight strokes, free of any window. Places are counted in grid steps,
// whatever the board's steps measure on the screen, so that every test of a line is exact.
namespace quorvia {

struct GridPoint {
  int Column = 0;
  int Row = 0;

  bool operator==(const GridPoint&) const = default;
};

// Whether `m` lies on the segment from `a` to `b`, ends included.
bool LiesOn(GridPoint m, GridPoint a, GridPoint b);

// Whether `point` lies on one straight line with two of the `placed` points.
bool IsInLineWithTwo(GridPoint point, std::span<const GridPoint> placed);

// What a segment means, which sets its colour.
enum class Ink {
  Given,     // part of the figure that the problem shows
  Entry,     // drawn by the pupil
  Solution,  // drawn by a check or a hint
  Surplus,   // one too many, as a hint points out
};

struct Segment {
  int From = 0;
  int To = 0;
  Ink Colour = Ink::Entry;
  bool IsShown = true;
  bool IsMarked = false;  // carries a cross, which erases it
};

// A figure by its corners; its sides join each corner to the next and the last to the first.
using Corners = std::vector<int>;

class DotBoard {
 public:
  DotBoard() = default;
  explicit DotBoard(std::vector<GridPoint> points) : points_(std::move(points)) { Clear(); }

  int Count() const { return static_cast<int>(points_.size()); }
  GridPoint At(int point) const { return points_[point]; }
  // From the letters that name points, in index order.
  QString Letter(int point) const;

  // A point is joined to itself.
  bool AreJoined(int a, int b) const { return a == b || joined_[a * Count() + b]; }
  // A stroke from one point to another joins every pair of points on it, and pieces along one line join their ends.
  // A stroke between points that are joined already is refused. Returns the new segment's index.
  std::optional<int> Draw(int from, int to, Ink ink);

  const std::vector<Segment>& Segments() const { return segments_; }
  Segment& SegmentAt(int index) { return segments_[index]; }
  int ShownCount() const;
  int ShownCount(Ink ink) const;
  // Puts one cross on a segment, however often it is asked.
  void Mark(int segment) { segments_[segment].IsMarked = true; }
  // Erases a marked segment with its cross; its points stay joined. False when there was nothing to erase.
  bool EraseMarked(int segment);
  // Takes a segment off the board again; what it joined stays joined.
  void RemoveLast() { segments_.pop_back(); }

  bool IsComplete(const Corners& figure) const;
  int CountComplete(std::span<const Corners> figures) const;

  // No segment and no join.
  void Clear();

 private:
  void Join(int a, int b);
  void JoinAlongLines();

  std::vector<GridPoint> points_;
  std::vector<bool> joined_;
  std::vector<Segment> segments_;
};

// Segments by the grid points of their ends.
struct GridSegment {
  GridPoint From;
  GridPoint To;
};

// At right angles, wherever they lie; neither may be a single point.
bool ArePerpendicular(const GridSegment& a, const GridSegment& b);
// Of one direction and on two different lines.
bool AreParallel(const GridSegment& a, const GridSegment& b);

enum class LineRelation { Perpendicular = 1, Parallel = 2 };

bool AreRelated(LineRelation relation, const GridSegment& a, const GridSegment& b);

// Two segments between the points, by their indexes, that stand at the relation: the first such pair in reading
// order, or none when the points allow none.
using StrokePair = std::pair<std::pair<int, int>, std::pair<int, int>>;
std::optional<StrokePair> FindRelated(LineRelation relation, std::span<const GridPoint> points);

// Whether the segment from `e` to `f`, in twips, passes through `c` at that relation to a line across the board at
// height `line_y`: both ends lie within `tolerance` of c's column (perpendicular) or row (parallel), and the segment
// reaches c and, across, the line, or ends within `tolerance` of them.
bool PassesThrough(LineRelation relation, QPointF e, QPointF f, QPointF c, double line_y, double tolerance);

}  // namespace quorvia
