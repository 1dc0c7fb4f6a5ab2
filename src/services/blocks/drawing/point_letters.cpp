#include "services/blocks/drawing/point_letters.h"

#include <QGraphicsItem>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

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
// A letter nearer another point than its own would name that one: only leaving the bounds is worse.
constexpr int kNamesAnother = 50;
constexpr QSizeF kArea{600, 600};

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

}  // namespace

TextStyle PointLetterTextIn(const QGraphicsItem& item) {
  const double zoom = std::sqrt(std::abs(item.sceneTransform().determinant()));
  return kPointLetterText.Resized(zoom > 0 ? kPointLetterText.Points / zoom : kPointLetterText.Points);
}

void LetterPlaces::Clear(const QRectF& bounds) {
  bounds_ = bounds;
  strokes_.clear();
  rings_.clear();
  areas_.clear();
  placed_.clear();
}

void LetterPlaces::AddLine(const QLineF& line, double width) { strokes_.push_back({line, width}); }

void LetterPlaces::AddCircle(QPointF centre, double radius, double width) {
  rings_.push_back({centre, radius, width, false});
}

void LetterPlaces::AddDot(QPointF centre, double radius) { rings_.push_back({centre, radius, 0, true}); }

void LetterPlaces::AddArea(const QRectF& area) { areas_.push_back(area); }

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

bool LetterPlaces::NearerAnotherPoint(const QRectF& ink, QPointF point) const {
  const double own_ink = DistanceToRect(point, ink);
  const double own_middle = QLineF(point, ink.center()).length();
  const auto nearer = [&](QPointF other) {
    return QLineF(other, point).length() > kClearance &&
           (DistanceToRect(other, ink) <= own_ink || QLineF(other, ink.center()).length() <= own_middle);
  };
  return std::ranges::any_of(rings_, [&](const Ring& ring) { return ring.IsFilled && nearer(ring.Centre); }) ||
         std::ranges::any_of(placed_, [&](const Placed& other) { return nearer(other.Point); });
}

bool LetterPlaces::IsClear(int index) const {
  return Touches(placed_[index].Ink, index) == 0 && !NearerAnotherPoint(index);
}

int LetterPlaces::Place(QPointF point, const QString& letter, QPointF towards) {
  // The ink of the letter written in an area centred on the origin.
  const QRectF sample = LineInk(RectAround({}, kArea), letter, style_);
  const double half_width = sample.width() / 2;
  const double half_height = sample.height() / 2;
  const double wanted = std::atan2(towards.y(), towards.x());
  QRectF best;
  int fewest = std::numeric_limits<int>::max();
  for (int round = 0; round < kRounds && fewest > 0; ++round) {
    // The wanted side first, then the sides next to it, alternately after it and before it.
    for (int k = 0; k < kSides && fewest > 0; ++k) {
      const double turn = ((k + 1) / 2) * (k % 2 == 0 ? 1 : -1) * 2 * std::numbers::pi / kSides;
      const QPointF side(std::cos(wanted + turn), std::sin(wanted + turn));
      const double distance =
          kGap + round * kRoundStep + std::abs(side.x()) * half_width + std::abs(side.y()) * half_height;
      const QRectF ink = RectAround(point + side * distance, sample.size());
      if (const int touches = Touches(ink, -1) + (NearerAnotherPoint(ink, point) ? kNamesAnother : 0);
          touches < fewest) {
        fewest = touches;
        best = ink;
      }
    }
  }
  placed_.push_back({letter, point, RectAround(best.center() - sample.center(), kArea), best});
  return Count() - 1;
}

void LetterPlaces::Draw(QPainter& painter, int index, QColor colour) const {
  DrawLine(painter, placed_[index].Area, placed_[index].Letter, style_.Coloured(colour));
}

void LetterPlaces::DrawAll(QPainter& painter, QColor colour) const {
  for (int i = 0; i < Count(); ++i) Draw(painter, i, colour);
}

}  // namespace quorvia
