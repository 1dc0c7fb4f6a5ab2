#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>

// A triangle, a square or a circle on a board of twips, y growing downwards, and whether a point lies inside it. A
// pupil's dot is tested by the corner of its box, which stands a little above and left of the dot's middle.
namespace quorvia {

enum class PlaneFigureKind { Triangle = 1, Square = 2, Circle = 3 };

// The two sizes in which the figures are shown: large, where the pupil places points, and small, beside statements
// about lettered points.
enum class FigureScale { Placing, Judging };

struct PlaneFigure {
  PlaneFigureKind Kind = PlaneFigureKind::Triangle;
  // The right triangle: A at the top of its upright leg, B at the right angle, C at the end of its base.
  QPointF A, B, C;
  QRectF Square;
  QPointF Centre;
  double Radius = 0;
  float HypotenuseSine = 0;  // of the angle at C

  static PlaneFigure Of(PlaneFigureKind kind, FigureScale scale);

  // Strictly inside: a point on an outline is outside.
  bool Contains(QPointF point) const;
  // The sine of the angle at C between the base and the line from C to the point.
  double SineAtC(QPointF point) const;
};

// A kind from a problem's number; nothing for any other number.
bool IsPlaneFigureKind(long long number);

// The band around each outline of the large figure in which no dot may be placed, so that every dot is plainly inside
// or outside. Each band runs across the whole board.
bool IsNearOutline(const PlaneFigure& figure, QPointF point);

// Whole twips from the circle's centre, halves to the even neighbour.
long long RoundedDistance(QPointF point, QPointF centre);

}  // namespace quorvia
