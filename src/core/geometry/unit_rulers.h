#pragma once

#include <QLineF>
#include <QSizeF>
#include <QString>

#include <array>
#include <optional>
#include <vector>

#include "core/arithmetic.h"

// The rulers with which pupils measure and draw, as geometry in twips: 840 twips make a centimetre, and a decimetre is
// drawn as long as two centimetres, so that a few of them fit on a board. A ruler lies in a picture whose top left
// corner is where it stands; its scale edge runs from the end before 0 to the far end, and its body lies to the right
// of that direction as the pupil sees it, which is below the edge for a flat ruler.
namespace quorvia {

enum class RulerUnit { Centimetre, Decimetre, Millimetre };

inline constexpr Whole kTwipsPerCentimetre = 840;

// "cm", "dm" or "mm"; nothing for any other text.
std::optional<RulerUnit> RulerUnitOf(const QString& symbol);
QString SymbolOf(RulerUnit unit);
// Twips from one figure of the scale to the next: a centimetre, a decimetre, or a centimetre on a millimetre ruler,
// whose figures count tens of millimetres.
Whole TwipsPerFigure(RulerUnit unit);
// What one figure step is worth in the unit: 10 on the millimetre ruler, else 1.
Whole UnitsPerFigure(RulerUnit unit);
// Twips of one unit: 840, 1680 or 84.
Whole TwipsPerUnit(RulerUnit unit);

// One tick of a scale, at a distance from 0 along the edge.
struct RulerTick {
  double Along = 0;
  enum class Size { Small, Middle, Figure } Length = Size::Small;
  std::optional<Whole> Figure;  // the number written at a figure tick
};

struct RulerShape {
  QSizeF Picture;
  QLineF Edge;
  double Thickness = 0;
  double BeforeZero = 0;  // from the edge's first end to 0

  // From the edge into the body, one twip long.
  QPointF Across() const;
  // The point of the edge at a distance from 0.
  QPointF OnEdge(double along) const;
  // The corners of the body, the scale edge's two first.
  std::array<QPointF, 4> Body() const;
  // The ticks of the unit's scale from 0 as far as the edge has room.
  std::vector<RulerTick> Ticks(RulerUnit unit) const;
  bool IsOnBody(QPointF point) const;
};

// The measuring ruler, which turns through three poses: flat, falling to the right and rising to the right. All
// three lie in a picture of 7560 x 4980 twips; the flat body fills the band from 2175 to 2805 down.
inline constexpr int kMeasuringRulerPoses = 3;
RulerShape MeasuringRuler(int pose);
// The straight ruler beside which a segment is drawn: 10 cm, 5 dm or 100 mm long, its scale along its top edge.
RulerShape StraightRuler();

}  // namespace quorvia
