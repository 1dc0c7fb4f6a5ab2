/*
 * Counts the segments, triangles, rectangles and squares that can be seen in a drawing of named
 * points and lines. Counter first turns the lines into pairs of points and works out which points
 * are joined by drawn strokes; CountFigures then tries each set of two, three and four points
 * against that table. Figures are recorded by their sorted corner names. All geometry is done in
 * whole numbers, so tests for zero and equality need no tolerance.
 */
#include "core/geometry/vector_figure.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace quorvia {
namespace {

struct Place {
  std::int64_t X = 0;
  std::int64_t Y = 0;
};

Place operator-(Place a, Place b) { return {a.X - b.X, a.Y - b.Y}; }
Place operator+(Place a, Place b) { return {a.X + b.X, a.Y + b.Y}; }
bool operator==(Place a, Place b) { return a.X == b.X && a.Y == b.Y; }
std::int64_t Cross(Place a, Place b) { return a.X * b.Y - a.Y * b.X; }
std::int64_t Dot(Place a, Place b) { return a.X * b.X + a.Y * b.Y; }

// Whether `m` lies on the segment from `a` to `b`, ends included.
bool IsOn(Place m, Place a, Place b) {
  // A zero cross product puts `m` on the line through both ends; the two dot products keep it from
  // lying beyond either.
  return Cross(b - a, m - a) == 0 && Dot(m - a, b - a) >= 0 && Dot(m - b, a - b) >= 0;
}

int Sign(std::int64_t value) { return (value > 0) - (value < 0); }

// Opposite signs on both sides mean a true crossing; the IsOn tests catch ends that touch and
// segments that overlap. Multiplying signs instead of the products themselves keeps large values
// from overflowing.
bool Meet(Place a, Place b, Place c, Place d) {
  const int d1 = Sign(Cross(b - a, c - a)), d2 = Sign(Cross(b - a, d - a));
  const int d3 = Sign(Cross(d - c, a - c)), d4 = Sign(Cross(d - c, b - c));
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  return IsOn(c, a, b) || IsOn(d, a, b) || IsOn(a, c, d) || IsOn(b, c, d);
}

// Keeps a reference to the figure, which must outlive it.
class Counter {
 public:
  explicit Counter(const VectorFigure& figure) : figure_(figure) {
    for (const FigurePoint& point : figure.Points) places_.push_back({point.X, point.Y});
    for (const QString& line : figure.Lines) {
      // A line named ABC gives the pairs AB and BC. A name that is no point of the figure drops
      // the pairs it belongs to.
      for (int i = 0; i + 1 < line.size(); ++i) {
        const int from = figure.IndexOf(line[i]), to = figure.IndexOf(line[i + 1]);
        if (from >= 0 && to >= 0) drawn_.push_back({from, to});
      }
    }
    const int count = Count();
    // Filled last, because IsDrawnAlong reads both the places and the drawn pairs. The table is
    // symmetric, and a point is not joined to itself.
    joined_.assign(count * count, false);
    for (int a = 0; a < count; ++a) {
      for (int b = a + 1; b < count; ++b) joined_[a * count + b] = joined_[b * count + a] = IsDrawnAlong(a, b);
    }
  }

  int Count() const { return static_cast<int>(places_.size()); }
  bool Joined(int a, int b) const { return joined_[a * Count() + b]; }
  Place At(int point) const { return places_[point]; }

  QString Name(std::initializer_list<int> points) const {
    QString name;
    for (const int point : points) name += figure_.Points[point].Name;
    return FigureKey(name);
  }

  int LooseCrossings() const {
    int loose = 0;
    for (std::size_t s = 0; s < drawn_.size(); ++s) {
      for (std::size_t t = s + 1; t < drawn_.size(); ++t) {
        const Place a = At(drawn_[s].first), b = At(drawn_[s].second);
        const Place c = At(drawn_[t].first), d = At(drawn_[t].second);
        if (!Meet(a, b, c, d)) continue;
        // The point must lie on both segments. A crossing with a named point on it is not loose,
        // even if neither line was drawn through that name.
        const bool at_point = std::ranges::any_of(places_, [&](Place m) { return IsOn(m, a, b) && IsOn(m, c, d); });
        if (!at_point) ++loose;
      }
    }
    return loose;
  }

 private:
  // Every stretch between neighbouring points of the segment from a to b lies on one drawn segment.
  bool IsDrawnAlong(int a, int b) const {
    // Two points may be joined by several strokes: if AB and BC are drawn in one straight line, A
    // and C are joined because each stretch, AB and BC, is covered. A gap between neighbouring
    // points breaks the join.
    std::vector<int> on;
    for (int m = 0; m < Count(); ++m) {
      if (IsOn(At(m), At(a), At(b))) on.push_back(m);
    }
    const Place direction = At(b) - At(a);
    std::ranges::sort(on, {}, [&](int m) { return Dot(At(m) - At(a), direction); });
    for (std::size_t i = 0; i + 1 < on.size(); ++i) {
      const Place p = At(on[i]), q = At(on[i + 1]);
      const bool covered = std::ranges::any_of(drawn_, [&](const std::pair<int, int>& segment) {
        return IsOn(p, At(segment.first), At(segment.second)) && IsOn(q, At(segment.first), At(segment.second));
      });
      if (!covered) return false;
    }
    return true;
  }

  const VectorFigure& figure_;
  std::vector<Place> places_;
  std::vector<std::pair<int, int>> drawn_;
  std::vector<bool> joined_;
};

}  // namespace

int VectorFigure::IndexOf(QChar name) const {
  for (int i = 0; i < static_cast<int>(Points.size()); ++i) {
    if (Points[i].Name == name) return i;
  }
  return -1;
}

// Sorting gives one key for a figure however its corners are listed: CAB and BCA both become ABC.
QString FigureKey(const QString& corners) {
  QString key = corners;
  std::ranges::sort(key);
  return key;
}

FigureCounts CountFigures(const VectorFigure& figure) {
  const Counter counter(figure);
  const int n = counter.Count();
  FigureCounts counts{.Points = n, .Circles = static_cast<int>(figure.Circles.size())};
  for (int a = 0; a < n; ++a) {
    for (int b = a + 1; b < n; ++b) {
      if (!counter.Joined(a, b)) continue;
      counts.Segments << counter.Name({a, b});
      for (int c = b + 1; c < n; ++c) {
        // Three points on one line can all be joined to each other; the cross product keeps them
        // from counting as a triangle.
        if (counter.Joined(a, c) && counter.Joined(b, c) &&
            Cross(counter.At(b) - counter.At(a), counter.At(c) - counter.At(a)) != 0) {
          counts.Triangles << counter.Name({a, b, c});
        }
      }
    }
  }
  for (int a = 0; a < n; ++a) {
    for (int b = a + 1; b < n; ++b) {
      for (int c = b + 1; c < n; ++c) {
        for (int d = c + 1; d < n; ++d) {
          // The three ways round four points.
          for (const std::array<int, 4> round : {std::array{a, b, c, d}, {a, b, d, c}, {a, c, b, d}}) {
            const Place p0 = counter.At(round[0]), p1 = counter.At(round[1]);
            const Place p2 = counter.At(round[2]), p3 = counter.At(round[3]);
            // Equal sums mean that the diagonals share a middle, which makes a parallelogram; a
            // right angle at p1 then makes it a rectangle. For {0, 0}, {4, 0}, {4, 2}, {0, 2} both
            // sums are {4, 2} and the dot product is 0.
            if (!(p0 + p2 == p1 + p3) || Dot(p0 - p1, p2 - p1) != 0) continue;
            bool sides = true;
            for (int i = 0; i < 4; ++i) sides = sides && counter.Joined(round[i], round[(i + 1) % 4]);
            if (!sides) continue;
            // Two neighbouring sides are enough, as opposite ones are equal by now. Squared
            // lengths of 16 and 4 make a rectangle; a square goes into Squares only.
            const bool square = Dot(p0 - p1, p0 - p1) == Dot(p2 - p1, p2 - p1);
            (square ? counts.Squares : counts.Rectangles) << counter.Name({a, b, c, d});
          }
        }
      }
    }
  }
  counts.LooseCrossings = counter.LooseCrossings();
  return counts;
}

}  // namespace quorvia
