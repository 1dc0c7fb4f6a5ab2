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
#include <ranges>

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
// Where none of those is clear and plainly nearest, as among segments and a cross that leave a letter only a narrow
// wedge, the places between them are tried too: this many times as many sides, and rounds as many times closer.
constexpr int kFiner = 2;
constexpr int kOutOfBounds = 100;
// A letter nearer another point than its own would name that one, and one across a boundary from its point would
// give it the other side: only leaving the bounds is worse.
constexpr int kNamesAnother = 50;
constexpr QSizeF kArea{600, 600};
// How many places the letters placed together are tried at, all at once, before some that find no clear place are
// placed one by one in a few orders.
constexpr int kMostTries = 2000;
constexpr int kOrders = 4;
// A point this many letter heights away or nearer is one that a letter on the way to it seems to stand between.
constexpr double kNearbyInHeights = 3;

// The length of a step, as hypot finds it but without its care for overflow, which no twips need.
double Length(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }
double Length(QPointF from, QPointF to) { return Length(to.x() - from.x(), to.y() - from.y()); }

double DistanceToRect(QPointF p, const QRectF& r) {
  const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
  const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
  return Length(dx, dy);
}

double FarthestCorner(QPointF p, const QRectF& r) {
  return Length(std::max(std::abs(r.left() - p.x()), std::abs(r.right() - p.x())),
                std::max(std::abs(r.top() - p.y()), std::abs(r.bottom() - p.y())));
}

double DistanceToSegment(QPointF p, const QLineF& segment) {
  const QPointF along = segment.p2() - segment.p1();
  const double length_squared = QPointF::dotProduct(along, along);
  const double t =
      length_squared == 0 ? 0 : std::clamp(QPointF::dotProduct(p - segment.p1(), along) / length_squared, 0.0, 1.0);
  return Length(p, segment.p1() + t * along);
}

// SegmentMeets, after the quick test that most strokes far from a letter fail.
bool Meets(const QLineF& segment, const QRectF& area) {
  if (std::max(segment.x1(), segment.x2()) < area.left() || std::min(segment.x1(), segment.x2()) > area.right() ||
      std::max(segment.y1(), segment.y2()) < area.top() || std::min(segment.y1(), segment.y2()) > area.bottom()) {
    return false;
  }
  return SegmentMeets(segment, area);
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

void LetterPlaces::SetStyle(const TextStyle& style) {
  if (style.Points != style_.Points || style.Typeface != style_.Typeface || style.Bold != style_.Bold) samples_.clear();
  style_ = style;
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
    touches += 2 * Meets(stroke.Line, Inset(ink, -(stroke.Width / 2 + kClearance)));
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

bool LetterPlaces::TouchesAny(const QRectF& ink) const {
  if (!bounds_.isEmpty() && !bounds_.contains(ink)) return true;
  const auto stroke_meets = [&](const Stroke& stroke) {
    return Meets(stroke.Line, Inset(ink, -(stroke.Width / 2 + kClearance)));
  };
  const auto ring_meets = [&](const Ring& ring) {
    const double reach = ring.Width / 2 + kClearance;
    const double nearest = DistanceToRect(ring.Centre, ink);
    return ring.IsFilled ? nearest < ring.Radius + reach
                         : nearest < ring.Radius + reach && FarthestCorner(ring.Centre, ink) > ring.Radius - reach;
  };
  const QRectF spaced = Inset(ink, -kLetterGap * style_.Points * kTwipsPerPoint);
  return std::ranges::any_of(strokes_, stroke_meets) || std::ranges::any_of(rings_, ring_meets) ||
         std::ranges::any_of(areas_, [&](const QRectF& area) { return Inset(area, -kClearance).intersects(ink); }) ||
         std::ranges::any_of(placed_, [&](const Placed& other) { return spaced.intersects(other.Ink); });
}

double LetterPlaces::Lead(const QRectF& ink, QPointF point, const std::vector<QPointF>& also) const {
  const double own_ink = DistanceToRect(point, ink);
  const double own_middle = Length(point, ink.center());
  // Another point lessens the lead by its middle or its edge by no more than twice the reach of the ink from the
  // point: one farther than that and half the height beyond cannot bring it under half the height.
  const double enough = ink.height() / 2;
  const double reach = 2 * std::max(own_middle, FarthestCorner(point, ink)) + enough;
  const double reach_squared = reach * reach;
  double lead = std::numeric_limits<double>::max();
  const auto measure = [&](QPointF other) {
    const double dx = other.x() - point.x();
    const double dy = other.y() - point.y();
    const double squared = dx * dx + dy * dy;
    if (squared <= kClearance * kClearance || squared >= reach_squared) return;
    lead = std::min({lead, DistanceToRect(other, ink) - own_ink, Length(other, ink.center()) - own_middle});
  };
  for (const Ring& ring : rings_) {
    if (ring.IsFilled) measure(ring.Centre);
  }
  for (const Placed& other : placed_) measure(other.Point);
  for (const QPointF other : also) measure(other);
  return lead;
}

bool LetterPlaces::StandsBetween(const QRectF& ink, QPointF point, const std::vector<QPointF>& also) const {
  const double reach = kNearbyInHeights * ink.height();
  const auto on_the_way = [&](QPointF other) {
    const double distance = Length(point, other);
    return distance > kClearance && distance < reach && Meets(QLineF(point, other), ink);
  };
  return std::ranges::any_of(rings_, [&](const Ring& ring) { return ring.IsFilled && on_the_way(ring.Centre); }) ||
         std::ranges::any_of(placed_, [&](const Placed& other) { return on_the_way(other.Point); }) ||
         std::ranges::any_of(also, on_the_way);
}

bool LetterPlaces::IsClearPlace(const QRectF& ink, QPointF point, const std::vector<QPointF>& also,
                                bool plainly) const {
  if (TouchesAny(ink) || CrossesBoundary(ink, point)) return false;
  const double lead = Lead(ink, point, also);
  return lead > 0 && (!plainly || IsPlainlyNearest(ink, lead));
}

bool LetterPlaces::CrossesBoundary(const QRectF& ink, QPointF point) const {
  return std::ranges::any_of(boundaries_, [&](const Boundary& boundary) { return boundary.Parts(point, ink); });
}

bool LetterPlaces::IsClear(int index) const {
  return Touches(placed_[index].Ink, index) == 0 && !NearerAnotherPoint(index) &&
         !CrossesBoundary(placed_[index].Ink, placed_[index].Point);
}

bool LetterPlaces::IsPlainlyNearest(const QRectF& ink, double lead) { return lead >= ink.height() / 2; }

QRectF LetterPlaces::SampleInk(const QString& letter) const {
  const auto kept = std::ranges::find(samples_, letter, &std::pair<QString, QRectF>::first);
  if (kept != samples_.end()) return kept->second;
  return samples_.emplace_back(letter, LineInk(RectAround({}, kArea), letter, style_)).second;
}

std::vector<QRectF> LetterPlaces::PlacesRound(QPointF point, const QRectF& sample, QPointF towards, bool finely) {
  const double half_width = sample.width() / 2;
  const double half_height = sample.height() / 2;
  const double wanted = std::atan2(towards.y(), towards.x());
  const int fineness = finely ? kFiner : 1;
  const int sides = kSides * fineness;
  const double step = kRoundStep / fineness;
  // The wanted side first, then the sides next to it, alternately after it and before it, each with how far the ink
  // reaches along it from its middle.
  struct Side {
    QPointF Direction;
    double Across;
    double Up;
    bool IsCoarse;
  };
  std::vector<Side> round_sides;
  round_sides.reserve(sides);
  for (int k = 0; k < sides; ++k) {
    const int steps = (k + 1) / 2;
    const double turn = steps * (k % 2 == 0 ? 1 : -1) * 2 * std::numbers::pi / sides;
    const QPointF direction(std::cos(wanted + turn), std::sin(wanted + turn));
    round_sides.push_back({direction, std::abs(direction.x()) * half_width, std::abs(direction.y()) * half_height,
                           steps % fineness == 0});
  }
  std::vector<QRectF> places;
  places.reserve(static_cast<std::size_t>(kRounds * fineness * sides));
  for (int round = 0; round < kRounds * fineness; ++round) {
    // The finer places leave out those tried already.
    const bool coarse_round = round % fineness == 0;
    for (const Side& side : round_sides) {
      if (finely && coarse_round && side.IsCoarse) continue;
      places.push_back(
          RectAround(point + side.Direction * (kGap + round * step + side.Across + side.Up), sample.size()));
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
  for (const QRectF& ink : PlacesRound(point, sample, towards, false)) {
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

bool LetterPlaces::PlaceAllClear(const std::vector<Wanted>& wanted, bool plainly, const std::vector<QPointF>& later) {
  const std::size_t count = wanted.size();
  std::vector<QPointF> points = later;
  for (const Wanted& one : wanted) points.push_back(one.Point);
  std::vector<QRectF> samples;
  std::vector<std::vector<QRectF>> clear(count);
  for (std::size_t i = 0; i < count; ++i) {
    samples.push_back(SampleInk(wanted[i].Letter));
    // The places plainly nearest the point first, those off the way to a point nearby before those on it, which
    // read as standing between the two; then, unless every letter is to be plain, those only nearest.
    // Where every letter is to be plain and the places round it leave none plainly nearest, the finer ones between
    // them are looked at too.
    std::vector<QRectF> between;
    std::vector<QRectF> nearer;
    for (const bool finely : {false, true}) {
      if (finely && (!plainly || !clear[i].empty() || !between.empty())) break;
      for (const QRectF& ink : PlacesRound(wanted[i].Point, samples[i], wanted[i].Towards, finely)) {
        if (TouchesAny(ink) || CrossesBoundary(ink, wanted[i].Point)) continue;
        const double lead = Lead(ink, wanted[i].Point, points);
        if (lead <= 0) continue;
        if (!IsPlainlyNearest(ink, lead)) {
          nearer.push_back(ink);
        } else {
          (StandsBetween(ink, wanted[i].Point, points) ? between : clear[i]).push_back(ink);
        }
      }
    }
    clear[i].insert(clear[i].end(), between.begin(), between.end());
    if (!plainly) clear[i].insert(clear[i].end(), nearer.begin(), nearer.end());
    if (clear[i].empty()) return false;
  }
  const double letter_gap = kLetterGap * style_.Points * kTwipsPerPoint;
  // Depth first: each letter takes the first of its clear places that leaves every letter after it a clear place
  // apart from it, and where none does, the letter before it takes its next. The lists stay as they are: a place is
  // open while no letter chosen before its own crowds it, which `crowded` counts, and `open` counts a letter's open
  // places.
  std::vector<std::vector<int>> crowded(count);
  std::vector<std::size_t> open(count);
  // What all the places of a letter cover: a letter far from it crowds none of them.
  std::vector<QRectF> reach(count);
  for (std::size_t i = 0; i < count; ++i) {
    crowded[i].assign(clear[i].size(), 0);
    open[i] = clear[i].size();
    for (const QRectF& ink : clear[i]) reach[i] = reach[i].united(ink);
  }
  // Lets the letter `i` at `ink` crowd the places of the letters after it, or with `by` -1 takes that back; says
  // whether each of them keeps an open place.
  const auto crowd = [&](std::size_t i, const QRectF& ink, int by) {
    const QRectF spaced = Inset(ink, -letter_gap);
    bool leaves_room = true;
    for (std::size_t j = i + 1; j < count; ++j) {
      for (std::size_t k = 0; spaced.intersects(reach[j]) && k < clear[j].size(); ++k) {
        if (!spaced.intersects(clear[j][k])) continue;
        int& crowding = crowded[j][k];
        if (by > 0 ? crowding++ == 0 : --crowding == 0) open[j] -= by;
      }
      leaves_room = leaves_room && open[j] > 0;
    }
    return leaves_room;
  };
  std::vector<std::size_t> chosen(count);
  int tries = 0;
  const std::function<bool(std::size_t)> choose = [&](std::size_t i) {
    if (i == count) return true;
    for (std::size_t k = 0; k < clear[i].size(); ++k) {
      if (crowded[i][k] > 0) continue;
      if (++tries > kMostTries) return false;
      chosen[i] = k;
      if (crowd(i, clear[i][k], 1) && choose(i + 1)) return true;
      crowd(i, clear[i][k], -1);
    }
    return false;
  };
  if (!choose(0)) return false;
  for (std::size_t i = 0; i < count; ++i) Keep(wanted[i].Point, wanted[i].Letter, samples[i], clear[i][chosen[i]]);
  return true;
}

bool LetterPlaces::Drawing::operator==(const Drawing& other) const {
  const auto same_letters = [](const std::vector<Wanted>& a, const std::vector<Wanted>& b) {
    return std::ranges::equal(a, b, [](const Wanted& x, const Wanted& y) {
      return x.Point == y.Point && x.Letter == y.Letter && x.Towards == y.Towards;
    });
  };
  return Bounds == other.Bounds && Points == other.Points && Typeface == other.Typeface && Bold == other.Bold &&
         Strokes == other.Strokes && Rings == other.Rings && Areas == other.Areas && Boundaries == other.Boundaries &&
         Before == other.Before && same_letters(Letters, other.Letters);
}

LetterPlaces::Drawing LetterPlaces::Now(const std::vector<Wanted>& wanted) const {
  return {.Bounds = bounds_,
          .Points = style_.Points,
          .Typeface = style_.Typeface,
          .Bold = style_.Bold,
          .Strokes = strokes_,
          .Rings = rings_,
          .Areas = areas_,
          .Boundaries = boundaries_,
          .Before = placed_,
          .Letters = wanted};
}

bool LetterPlaces::KeepPlaces(const std::vector<Wanted>& wanted, const std::vector<Placed>& remembered, bool crowded) {
  const std::size_t before = placed_.size();
  std::vector<QPointF> points;
  for (const Wanted& one : wanted) points.push_back(one.Point);
  std::vector<bool> taken(remembered.size());
  std::vector<std::size_t> order;  // of the letters in `wanted`, as they are placed: the kept ones first
  std::vector<Wanted> others;
  std::vector<std::size_t> others_at;
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    std::size_t r = 0;
    while (r < remembered.size() &&
           (taken[r] || remembered[r].Point != wanted[i].Point || remembered[r].Letter != wanted[i].Letter)) {
      ++r;
    }
    if (r < remembered.size() && IsClearPlace(remembered[r].Ink, wanted[i].Point, points, true)) {
      taken[r] = true;
      placed_.push_back(remembered[r]);
      order.push_back(i);
    } else {
      others.push_back(wanted[i]);
      others_at.push_back(i);
    }
  }
  if (order.empty() || (!crowded && !others.empty() && !PlaceAllClear(others, true))) {
    placed_.resize(before);
    return false;
  }
  if (crowded) PlaceCrowded(others);
  order.insert(order.end(), others_at.begin(), others_at.end());
  Reorder(before, order);
  return true;
}

void LetterPlaces::Reorder(std::size_t before, const std::vector<std::size_t>& order) {
  std::vector<Placed> asked(order.size());
  for (std::size_t k = 0; k < order.size(); ++k) asked[order[k]] = std::move(placed_[before + k]);
  std::ranges::move(asked, placed_.begin() + static_cast<std::ptrdiff_t>(before));
}

bool LetterPlaces::PlaceRoomyFirst(const std::vector<Wanted>& wanted) {
  std::vector<QPointF> points;
  for (const Wanted& one : wanted) points.push_back(one.Point);
  std::vector<Wanted> roomy;
  std::vector<std::size_t> order;
  std::vector<std::size_t> crowded;
  std::vector<QPointF> crowded_points;
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    const Wanted& one = wanted[i];
    const std::vector<QRectF> places = PlacesRound(one.Point, SampleInk(one.Letter), one.Towards, false);
    if (std::ranges::any_of(places, [&](const QRectF& ink) { return IsClearPlace(ink, one.Point, points, false); })) {
      roomy.push_back(one);
      order.push_back(i);
    } else {
      crowded.push_back(i);
      crowded_points.push_back(one.Point);
    }
  }
  if (roomy.empty() || crowded.empty()) return false;
  const std::size_t before = placed_.size();
  if (!PlaceAllClear(roomy, true, crowded_points) && !PlaceAllClear(roomy, false, crowded_points)) return false;
  for (const std::size_t i : crowded) Place(wanted[i].Point, wanted[i].Letter, wanted[i].Towards);
  order.insert(order.end(), crowded.begin(), crowded.end());
  Reorder(before, order);
  return true;
}

void LetterPlaces::PlaceTogether(const std::vector<Wanted>& wanted) {
  Drawing now = Now(wanted);
  if (has_last_ && now == last_drawing_) {
    placed_ = last_placed_;
    return;
  }
  // What a click leaves clear stays, and the others find places round it; else all afresh. Where they cannot all be
  // plainly nearest, all are placed as crowded letters, or what stays clear stays where that leaves fewer crowded.
  if (!(has_last_ && KeepPlaces(wanted, last_placed_, false)) && !PlaceAllClear(wanted, true)) {
    const std::size_t before = placed_.size();
    const auto crowded = [&] {
      return std::ranges::count_if(std::views::iota(before, placed_.size()),
                                   [&](std::size_t i) { return !IsClear(static_cast<int>(i)); });
    };
    PlaceCrowded(wanted);
    if (const auto fewest = crowded(); has_last_ && fewest > 0) {
      std::vector<Placed> afresh(placed_.begin() + static_cast<std::ptrdiff_t>(before), placed_.end());
      placed_.resize(before);
      if (!KeepPlaces(wanted, last_placed_, true) || crowded() >= fewest) {
        placed_.resize(before);
        placed_.insert(placed_.end(), afresh.begin(), afresh.end());
      }
    }
  }
  last_drawing_ = std::move(now);
  last_placed_ = placed_;
  has_last_ = true;
}

bool LetterPlaces::HasRoomFor(QPointF point, const QString& letter, double dot_radius) const {
  LetterPlaces trial = *this;
  trial.AddDot(point, dot_radius);
  if (!trial.PlaceAllClear({{.Point = point, .Letter = letter}}, true)) return false;
  for (int i = 0; i < Count(); ++i) {
    if (IsPlainlyClear(i) && !trial.IsPlainlyClear(i)) return false;
  }
  return true;
}

void LetterPlaces::PlaceCrowded(const std::vector<Wanted>& wanted) {
  if (wanted.empty() || PlaceAllClear(wanted, false) || PlaceRoomyFirst(wanted)) return;
  const std::size_t before = placed_.size();
  // Places the letters in `order`, keeps them in the order asked, and returns those left crowded.
  const auto place_in = [&](const std::vector<std::size_t>& order) {
    placed_.resize(before);
    for (const std::size_t i : order) Place(wanted[i].Point, wanted[i].Letter, wanted[i].Towards);
    Reorder(before, order);
    std::vector<std::size_t> crowded;
    for (const std::size_t i : order) {
      if (!IsClear(static_cast<int>(before + i))) crowded.push_back(i);
    }
    return crowded;
  };
  std::vector<std::size_t> order(wanted.size());
  std::iota(order.begin(), order.end(), 0);
  std::vector<std::size_t> best = order;
  std::size_t fewest = wanted.size() + 1;
  for (int tries = 0; tries < kOrders; ++tries) {
    const std::vector<std::size_t> crowded = place_in(order);
    if (crowded.empty()) return;
    if (crowded.size() < fewest) {
      fewest = crowded.size();
      best = order;
    }
    std::erase_if(order, [&](std::size_t i) { return std::ranges::find(crowded, i) != crowded.end(); });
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
