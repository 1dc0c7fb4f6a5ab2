#include "services/blocks/drawing/point_letters.h"

#include <QGraphicsItem>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <numbers>
#include <numeric>

#include "platform/rectangles.h"

namespace quorvia {
namespace {

// Between the ink of a letter and its point's middle, and between ink and anything else: about two pixels of a
// projector, so that nothing touches.
constexpr double kGap = 100;
constexpr double kClearance = 25;
// Between the letters of two points, nearly half their size, more than a space, so that each reads as the
// name of its own point.
constexpr double kLetterGap = 0.45;
// The sides tried round a point, and how much farther out each round of them stands: finely enough that among crowded
// dots a letter finds the narrow place that is clear and nearest its own.
constexpr int kSides = 32;
constexpr int kRounds = 10;
constexpr double kRoundStep = 90;
constexpr int kOutOfBounds = 100;
// A letter nearer another point than its own would name that one, and one across a boundary from its point would
// give it the other side: only leaving the bounds is worse.
constexpr int kNamesAnother = 50;
constexpr QSizeF kArea{600, 600};
// How many places the letters placed together are tried at, all at once, before some that find no clear place are
// placed one by one in a few orders.
constexpr int kMostTries = 2000;
constexpr int kOrders = 4;

double DistanceToRect(QPointF p, const QRectF& r) {
  const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
  const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
  return std::hypot(dx, dy);
}

double FarthestCorner(QPointF p, const QRectF& r) {
  double farthest = 0;
  for (const QPointF corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
    farthest = std::max(farthest, std::hypot(corner.x() - p.x(), corner.y() - p.y()));
  }
  return farthest;
}

double DistanceToSegment(QPointF p, const QLineF& segment) {
  const QPointF along = segment.p2() - segment.p1();
  const double length_squared = QPointF::dotProduct(along, along);
  const double t =
      length_squared == 0 ? 0 : std::clamp(QPointF::dotProduct(p - segment.p1(), along) / length_squared, 0.0, 1.0);
  return QLineF(p, segment.p1() + t * along).length();
}

// The sides of a closed polygon, the last joining its last corner to its first.
std::vector<QLineF> SidesOf(const QPolygonF& corners) {
  std::vector<QLineF> sides;
  for (qsizetype i = 0; i < corners.size(); ++i) sides.emplace_back(corners[i], corners[(i + 1) % corners.size()]);
  return sides;
}

}  // namespace

bool Boundary::Holds(QPointF point) const {
  if (Corners.isEmpty()) return QLineF(point, Centre).length() < Radius;
  return Corners.containsPoint(point, Qt::OddEvenFill) && Distance(point) > 0;
}

double Boundary::Distance(QPointF point) const {
  if (Corners.isEmpty()) return std::abs(QLineF(point, Centre).length() - Radius);
  double nearest = std::numeric_limits<double>::max();
  for (const QLineF& side : SidesOf(Corners)) nearest = std::min(nearest, DistanceToSegment(point, side));
  return nearest;
}

bool Boundary::Meets(const QRectF& area) const {
  if (Corners.isEmpty()) return DistanceToRect(Centre, area) <= Radius && FarthestCorner(Centre, area) >= Radius;
  return std::ranges::any_of(SidesOf(Corners), [&](const QLineF& side) { return SegmentMeets(side, area); });
}

TextStyle PointLetterTextIn(const QGraphicsItem& item) {
  const double zoom = std::sqrt(std::abs(item.sceneTransform().determinant()));
  return kPointLetterText.Resized(zoom > 0 ? kPointLetterText.Points / zoom : kPointLetterText.Points);
}

void LetterPlaces::Clear(const QRectF& bounds) {
  bounds_ = bounds;
  strokes_.clear();
  rings_.clear();
  areas_.clear();
  boundaries_.clear();
  placed_.clear();
}

void LetterPlaces::AddLine(const QLineF& line, double width) { strokes_.push_back({line, width}); }

void LetterPlaces::AddCircle(QPointF centre, double radius, double width) {
  rings_.push_back({centre, radius, width, false});
}

void LetterPlaces::AddDot(QPointF centre, double radius) { rings_.push_back({centre, radius, 0, true}); }

void LetterPlaces::AddArea(const QRectF& area) { areas_.push_back(area); }

void LetterPlaces::AddBoundary(const Boundary& boundary) {
  if (boundary.Corners.isEmpty()) AddCircle(boundary.Centre, boundary.Radius, boundary.Width);
  for (const QLineF& side : SidesOf(boundary.Corners)) AddLine(side, boundary.Width);
  boundaries_.push_back(boundary);
}

std::vector<PointDot> LetterPlaces::Dots() const {
  std::vector<PointDot> dots;
  for (const Ring& ring : rings_) {
    if (ring.IsFilled) dots.push_back({ring.Centre, ring.Radius});
  }
  return dots;
}

// What runs through a letter or touches its ink counts twice; a letter standing only closer than the gap to another
// once, so that where nothing is clear a letter rather stands close to another than under a line.
int LetterPlaces::Touches(const QRectF& ink, int skip) const {
  int touches = !bounds_.isEmpty() && !bounds_.contains(ink) ? kOutOfBounds : 0;
  for (const Stroke& stroke : strokes_) {
    touches += 2 * SegmentMeets(stroke.Line, Inset(ink, -(stroke.Width / 2 + kClearance)));
  }
  for (const Ring& ring : rings_) {
    const double reach = ring.Width / 2 + kClearance;
    const double nearest = DistanceToRect(ring.Centre, ink);
    touches +=
        2 * (ring.IsFilled ? nearest < ring.Radius + reach
                           : nearest < ring.Radius + reach && FarthestCorner(ring.Centre, ink) > ring.Radius - reach);
  }
  for (const QRectF& area : areas_) touches += 2 * Inset(area, -kClearance).intersects(ink);
  const double letter_gap = kLetterGap * style_.Points * kTwipsPerPoint;
  for (int i = 0; i < Count(); ++i) {
    if (i == skip) continue;
    touches +=
        Inset(placed_[i].Ink, -kClearance).intersects(ink) ? 2 : Inset(placed_[i].Ink, -letter_gap).intersects(ink);
  }
  return touches;
}

double LetterPlaces::Lead(const QRectF& ink, QPointF point, const std::vector<QPointF>& also) const {
  const double own_ink = DistanceToRect(point, ink);
  const double own_middle = QLineF(point, ink.center()).length();
  double lead = std::numeric_limits<double>::max();
  const auto measure = [&](QPointF other) {
    if (QLineF(other, point).length() <= kClearance) return;
    lead = std::min({lead, DistanceToRect(other, ink) - own_ink, QLineF(other, ink.center()).length() - own_middle});
  };
  for (const Ring& ring : rings_) {
    if (ring.IsFilled) measure(ring.Centre);
  }
  for (const Placed& other : placed_) measure(other.Point);
  for (const QPointF other : also) measure(other);
  return lead;
}

bool LetterPlaces::CrossesBoundary(const QRectF& ink, QPointF point) const {
  return std::ranges::any_of(boundaries_, [&](const Boundary& boundary) { return boundary.Parts(point, ink); });
}

bool LetterPlaces::IsClear(int index) const {
  return Touches(placed_[index].Ink, index) == 0 && !NearerAnotherPoint(index) &&
         !CrossesBoundary(placed_[index].Ink, placed_[index].Point);
}

bool LetterPlaces::IsPlainlyNearest(const QRectF& ink, double lead) { return lead >= ink.height() / 2; }

QRectF LetterPlaces::SampleInk(const QString& letter) const { return LineInk(RectAround({}, kArea), letter, style_); }

std::vector<QRectF> LetterPlaces::PlacesRound(QPointF point, const QRectF& sample, QPointF towards) {
  const double half_width = sample.width() / 2;
  const double half_height = sample.height() / 2;
  const double wanted = std::atan2(towards.y(), towards.x());
  std::vector<QRectF> places;
  for (int round = 0; round < kRounds; ++round) {
    // The wanted side first, then the sides next to it, alternately after it and before it.
    for (int k = 0; k < kSides; ++k) {
      const double turn = ((k + 1) / 2) * (k % 2 == 0 ? 1 : -1) * 2 * std::numbers::pi / kSides;
      const QPointF side(std::cos(wanted + turn), std::sin(wanted + turn));
      const double distance =
          kGap + round * kRoundStep + std::abs(side.x()) * half_width + std::abs(side.y()) * half_height;
      places.push_back(RectAround(point + side * distance, sample.size()));
    }
  }
  return places;
}

void LetterPlaces::Keep(QPointF point, const QString& letter, const QRectF& sample, const QRectF& ink) {
  placed_.push_back({letter, point, RectAround(ink.center() - sample.center(), kArea), ink});
}

int LetterPlaces::Place(QPointF point, const QString& letter, QPointF towards) {
  const QRectF sample = SampleInk(letter);
  QRectF best;
  int fewest = std::numeric_limits<int>::max();
  for (const QRectF& ink : PlacesRound(point, sample, towards)) {
    // Of places that touch alike, one plainly nearest its own point is better.
    const double lead = Lead(ink, point);
    if (const int touches = 2 * (Touches(ink, -1) + (lead <= 0 ? kNamesAnother : 0) +
                                 (CrossesBoundary(ink, point) ? kNamesAnother : 0)) +
                            (IsPlainlyNearest(ink, lead) ? 0 : 1);
        touches < fewest) {
      fewest = touches;
      best = ink;
      if (fewest == 0) break;
    }
  }
  Keep(point, letter, sample, best);
  return Count() - 1;
}

bool LetterPlaces::PlaceAllClear(const std::vector<Wanted>& wanted, bool plainly) {
  const std::size_t count = wanted.size();
  std::vector<QPointF> points;
  for (const Wanted& one : wanted) points.push_back(one.Point);
  std::vector<QRectF> samples;
  std::vector<std::vector<QRectF>> clear(count);
  for (std::size_t i = 0; i < count; ++i) {
    samples.push_back(SampleInk(wanted[i].Letter));
    // The places plainly nearest the point first, then, unless every letter is to be plain, those only nearest.
    std::vector<QRectF> nearer;
    for (const QRectF& ink : PlacesRound(wanted[i].Point, samples[i], wanted[i].Towards)) {
      const double lead = Lead(ink, wanted[i].Point, points);
      if (Touches(ink, -1) != 0 || lead <= 0 || CrossesBoundary(ink, wanted[i].Point)) continue;
      (IsPlainlyNearest(ink, lead) ? clear[i] : nearer).push_back(ink);
    }
    if (!plainly) clear[i].insert(clear[i].end(), nearer.begin(), nearer.end());
    if (clear[i].empty()) return false;
  }
  const double letter_gap = kLetterGap * style_.Points * kTwipsPerPoint;
  // Depth first: each letter takes the first of its clear places that leaves every letter after it a clear place
  // apart from it, and where none does, the letter before it takes its next.
  std::vector<QRectF> chosen(count);
  int tries = 0;
  const std::function<bool(std::size_t, const std::vector<std::vector<QRectF>>&)> choose =
      [&](std::size_t i, const std::vector<std::vector<QRectF>>& open) {
        if (i == count) return true;
        for (const QRectF& ink : open[i]) {
          if (++tries > kMostTries) return false;
          std::vector<std::vector<QRectF>> left(count);
          bool leaves_room = true;
          for (std::size_t j = i + 1; j < count && leaves_room; ++j) {
            std::ranges::copy_if(open[j], std::back_inserter(left[j]),
                                 [&](const QRectF& other) { return !Inset(ink, -letter_gap).intersects(other); });
            leaves_room = !left[j].empty();
          }
          if (leaves_room) {
            chosen[i] = ink;
            if (choose(i + 1, left)) return true;
          }
        }
        return false;
      };
  if (!choose(0, clear)) return false;
  for (std::size_t k = 0; k < count; ++k) Keep(wanted[k].Point, wanted[k].Letter, samples[k], chosen[k]);
  return true;
}

void LetterPlaces::PlaceTogether(const std::vector<Wanted>& wanted) {
  if (PlaceAllClear(wanted, true) || PlaceAllClear(wanted, false)) return;
  const std::size_t before = placed_.size();
  // Places the letters in `order`, keeps them in the order asked, and returns those left crowded.
  const auto place_in = [&](const std::vector<int>& order) {
    placed_.resize(before);
    for (const int i : order) Place(wanted[i].Point, wanted[i].Letter, wanted[i].Towards);
    std::vector<Placed> asked(wanted.size());
    for (std::size_t k = 0; k < order.size(); ++k) asked[order[k]] = std::move(placed_[before + k]);
    std::ranges::move(asked, placed_.begin() + static_cast<std::ptrdiff_t>(before));
    std::vector<int> crowded;
    for (const int i : order) {
      if (!IsClear(static_cast<int>(before) + i)) crowded.push_back(i);
    }
    return crowded;
  };
  std::vector<int> order(wanted.size());
  std::iota(order.begin(), order.end(), 0);
  std::vector<int> best = order;
  std::size_t fewest = wanted.size() + 1;
  for (int tries = 0; tries < kOrders; ++tries) {
    const std::vector<int> crowded = place_in(order);
    if (crowded.empty()) return;
    if (crowded.size() < fewest) {
      fewest = crowded.size();
      best = order;
    }
    std::erase_if(order, [&](int i) { return std::ranges::find(crowded, i) != crowded.end(); });
    order.insert(order.begin(), crowded.begin(), crowded.end());
  }
  place_in(best);
}

void LetterPlaces::Draw(QPainter& painter, int index, QColor colour) const {
  DrawLine(painter, placed_[index].Area, placed_[index].Letter, style_.Coloured(colour));
}

void LetterPlaces::DrawAll(QPainter& painter, QColor colour) const {
  for (int i = 0; i < Count(); ++i) Draw(painter, i, colour);
}

}  // namespace quorvia
