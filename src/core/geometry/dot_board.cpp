/*
 * Keeps a table of which points are joined beside the list of drawn strokes, and tests lines with
 * integer cross and dot products, so no rounding enters. Draw adds to both and then spreads the
 * joins along straight lines, while erasing touches only the list. Completeness of a figure is
 * therefore read from the joins, and the shown counts from the strokes. The free functions at the
 * end compare segments without any board.
 */
#include "core/geometry/dot_board.h"

#include <algorithm>
#include <cmath>

#include "core/numbers/points.h"

namespace quorvia {
namespace {

struct Step {
  long long Across;
  long long Down;
};

Step Between(GridPoint a, GridPoint b) { return {b.Column - a.Column, b.Row - a.Row}; }
// Zero when the steps share a direction, or when either is zero: (2,1) and (4,2) give 2*2 - 1*4 =
// 0.
long long Cross(Step u, Step v) { return u.Across * v.Down - u.Down * v.Across; }
long long Dot(Step u, Step v) { return u.Across * v.Across + u.Down * v.Down; }
bool IsPoint(const GridSegment& segment) { return segment.From == segment.To; }

}  // namespace

bool LiesOn(GridPoint m, GridPoint a, GridPoint b) {
  const Step along = Between(a, b);
  const Step to_m = Between(a, m);
  // The cross product puts m on the line, and the dot product keeps it between the ends. For a =
  // (0,0), b = (4,2), m = (2,1) the cross is 0 and the dot is 10, within 0 to 20.
  return Cross(along, to_m) == 0 && Dot(along, to_m) >= 0 && Dot(along, to_m) <= Dot(along, along);
}

// Tries each pair of placed points once, so fewer than two placed points give false.
bool IsInLineWithTwo(GridPoint point, std::span<const GridPoint> placed) {
  for (std::size_t i = 0; i < placed.size(); ++i) {
    for (std::size_t j = i + 1; j < placed.size(); ++j) {
      if (Cross(Between(placed[i], placed[j]), Between(placed[i], point)) == 0) return true;
    }
  }
  return false;
}

QString DotBoard::Letter(int point) const { return PointLetters().value(point); }

std::optional<int> DotBoard::Draw(int from, int to, Ink ink) {
  // This also refuses a stroke from a point to itself, and one along part of a longer stroke.
  if (AreJoined(from, to)) return std::nullopt;
  Join(from, to);
  JoinAlongLines();
  segments_.push_back({.From = from, .To = to, .Colour = ink});
  return static_cast<int>(segments_.size()) - 1;
}

int DotBoard::ShownCount() const { return static_cast<int>(std::ranges::count(segments_, true, &Segment::IsShown)); }

int DotBoard::ShownCount(Ink ink) const {
  return static_cast<int>(
      std::ranges::count_if(segments_, [ink](const Segment& s) { return s.IsShown && s.Colour == ink; }));
}

bool DotBoard::EraseMarked(int segment) {
  Segment& erased = segments_[segment];
  if (!erased.IsMarked || !erased.IsShown) return false;
  erased.IsMarked = erased.IsShown = false;
  return true;
}

// A side may consist of several strokes, and an erased stroke still counts, because only joins are
// read. A figure with no corners is complete.
bool DotBoard::IsComplete(const Corners& figure) const {
  for (std::size_t i = 0; i < figure.size(); ++i) {
    if (!AreJoined(figure[i], figure[(i + 1) % figure.size()])) return false;
  }
  return true;
}

int DotBoard::CountComplete(std::span<const Corners> figures) const {
  return static_cast<int>(std::ranges::count_if(figures, [this](const Corners& f) { return IsComplete(f); }));
}

void DotBoard::Clear() {
  // AreJoined indexes this table by a * Count() + b, so it must hold the square of the point
  // count.
  joined_.assign(points_.size() * points_.size(), false);
  segments_.clear();
}

void DotBoard::Join(int a, int b) { joined_[a * Count() + b] = joined_[b * Count() + a] = true; }

// A joined pair joins every point between them, and two joined pieces that meet on one line join their far ends,
// until nothing changes.
void DotBoard::JoinAlongLines() {
  // Each change joins at least one new pair and none is ever parted here, so the loop ends. With
  // neighbours joined in columns 0 to 3, 0-2 is joined through 1, then 0-3 through 2.
  for (bool changed = true; changed;) {
    changed = false;
    for (int a = 0; a < Count(); ++a) {
      for (int b = a + 1; b < Count(); ++b) {
        for (int m = 0; m < Count(); ++m) {
          if (m == a || m == b || !LiesOn(points_[m], points_[a], points_[b])) continue;
          if (AreJoined(a, b) && !(AreJoined(a, m) && AreJoined(m, b))) {
            Join(a, m);
            Join(m, b);
            changed = true;
          } else if (!AreJoined(a, b) && AreJoined(a, m) && AreJoined(m, b)) {
            Join(a, b);
            changed = true;
          }
        }
      }
    }
  }
}

bool ArePerpendicular(const GridSegment& a, const GridSegment& b) {
  // A single point has a zero step, whose dot product with anything is 0, hence the two checks
  // first.
  return !IsPoint(a) && !IsPoint(b) && Dot(Between(a.From, a.To), Between(b.From, b.To)) == 0;
}

bool AreParallel(const GridSegment& a, const GridSegment& b) {
  const Step direction = Between(a.From, a.To);
  // The last test rejects segments on one line: (0,0)-(2,0) and (0,1)-(4,1) pass with 2*1 - 0*0 =
  // 2.
  return !IsPoint(a) && !IsPoint(b) && Cross(direction, Between(b.From, b.To)) == 0 &&
         Cross(direction, Between(a.From, b.From)) != 0;
}

bool AreRelated(LineRelation relation, const GridSegment& a, const GridSegment& b) {
  return relation == LineRelation::Perpendicular ? ArePerpendicular(a, b) : AreParallel(a, b);
}

std::optional<StrokePair> FindRelated(LineRelation relation, std::span<const GridPoint> points) {
  std::vector<std::pair<int, int>> pairs;
  const int count = static_cast<int>(points.size());
  for (int a = 0; a < count; ++a) {
    for (int b = a + 1; b < count; ++b) pairs.emplace_back(a, b);
  }
  const auto segment = [&](std::pair<int, int> pair) { return GridSegment{points[pair.first], points[pair.second]}; };
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    // Starting at i + 1 tests each couple of segments once; four points give 6 segments and 15
    // couples.
    for (std::size_t j = i + 1; j < pairs.size(); ++j) {
      if (AreRelated(relation, segment(pairs[i]), segment(pairs[j]))) return StrokePair{pairs[i], pairs[j]};
    }
  }
  return std::nullopt;
}

bool PassesThrough(LineRelation relation, QPointF e, QPointF f, QPointF c, double line_y, double tolerance) {
  const auto spans = [&](double a, double b, double x) {
    return std::min(a, b) - tolerance <= x && x <= std::max(a, b) + tolerance;
  };
  if (relation == LineRelation::Perpendicular) {
    // The board line is horizontal, so the stroke must be upright; unequal heights rule out a
    // stroke without length.
    return std::abs(e.x() - c.x()) <= tolerance && std::abs(f.x() - c.x()) <= tolerance && spans(e.y(), f.y(), c.y()) &&
           spans(e.y(), f.y(), line_y) && e.y() != f.y();
  }
  return std::abs(e.y() - c.y()) <= tolerance && std::abs(f.y() - c.y()) <= tolerance && spans(e.x(), f.x(), c.x()) &&
         e.x() != f.x();
}

}  // namespace quorvia
