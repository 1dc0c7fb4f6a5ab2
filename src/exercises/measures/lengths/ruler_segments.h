#pragma once

#include <QLineF>
#include <QRectF>

#include <optional>
#include <vector>

#include "core/geometry/unit_rulers.h"

// Segments measured and drawn with a ruler. A figure shows up to four segments in the places (slots) of its own: figure
// 1 the even slots, figure 2 the odd ones; slot k takes its length code from element k / 2 of the problem's list. A
// segment of code v is (v + 1) cm long on the board, which is 1, 2 or 3 dm for the codes 1, 3 and 5.
namespace quorvia {

inline constexpr int kSegmentSlots = 8;

std::vector<int> FigureSlots(int figure);
// Slot k's segment of length code v, from its fixed start.
QLineF SlotSegment(int slot, Whole code);
// The length that the pupil reads on the unit's ruler; none for a code that the unit does not draw.
std::optional<Whole> ExpectedLength(RulerUnit unit, Whole code);
// The codes that a drawn problem picks from, for an element of a figure's list.
std::vector<Whole> LengthCodeChoices(RulerUnit unit, int figure, int element);

// Where the letters of the segments' ends stand, two a segment: beyond each end and above it where that is clear of
// the segments, of the other letters and of the boxes, else at the nearest clear one of a few places around the end.
std::vector<QPointF> LetterPlaces(const std::vector<QLineF>& segments, const std::vector<QRectF>& boxes);

// A segment drawn beside the straight ruler is judged by the distance between the two presses less 40 twips, with
// 830 twips to the centimetre and 1640 to the decimetre, and a tolerance that grows with the length asked.
Whole DrawnDistance(QPointF first, QPointF second);
bool IsDrawnLengthRight(RulerUnit unit, Whole asked, Whole distance);
// The lengths that may be asked: 1 to 10 cm, 1 to 5 dm, 10 to 100 mm.
Whole ShortestDrawn(RulerUnit unit);
Whole LongestDrawn(RulerUnit unit);

}  // namespace quorvia
