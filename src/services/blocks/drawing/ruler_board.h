#pragma once

#include "services/frame/frame_options.h"

namespace quorvia {

// A board shown at its true size, so that a ruler's centimetre is 840 twips of the stage, with the keys, or the pencil
// and the eraser, and the feedback at its right.
inline constexpr BoardLayout kRulerBoard{
    .Board{630, 1170, 9495, 6045}, .Keypad{10400, 2350, 1450, 4300}, .FeedbackAnimation{10330, 1180, 1600, 1250}};
// Where the turning ruler lies when a problem is laid out, and after a redo: its body wholly on the board, whose
// inside is 9135 by 5685, the flat body 7480 long and 2805 down its picture at its foot.
inline constexpr QPointF kMeasuringRulerStart{420, 1470};
inline constexpr QPointF kMeasuringRulerAfterRedo{1500, 2880};
// The tools' buttons beside it.
inline constexpr QRectF kPenButton{10530, 3180, 705, 705};
inline constexpr QRectF kEraserButton{10530, 4230, 705, 705};
// The board's band in which a line follows the pointer.
inline constexpr QRectF kRulerDrawingBand{30, 30, 9260, 5750};

}  // namespace quorvia
