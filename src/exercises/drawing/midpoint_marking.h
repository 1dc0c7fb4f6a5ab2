#pragma once

#include <QPointF>

#include "core/geometry/unit_rulers.h"

// A segment made of two equal halves, and the rule by which a mark is on its midpoint. Places are in the board's
// twips; the halves are n steps of the unit long, a step being a centimetre, a decimetre, or ten millimetres.
namespace quorvia {

enum class SegmentPlacement { Falling = 0, Rising = 1, Level = 2 };

struct MidpointFigure {
  SegmentPlacement Placement = SegmentPlacement::Level;
  QPointF Start, Junction, End;

  static MidpointFigure Of(SegmentPlacement placement, RulerUnit unit, Whole steps);

  // A press this near the junction puts the mark onto it.
  double SnapReach() const { return Placement == SegmentPlacement::Level ? 20 : 50; }
  QPointF MarkFor(QPointF pressed) const;
  // Right when the mark lies within 42 twips of the junction, the distance rounded to whole twips.
  bool IsOnMidpoint(QPointF mark) const;
};

// The halves that may be asked: 1 to 5 steps, or 1 and 2 decimetres.
Whole MostSteps(RulerUnit unit);

}  // namespace quorvia
