#pragma once

#include "platform/stage/item.h"
#include "services/frame/frame_options.h"

namespace quorvia::drawing {

// A board wide enough for a grid of ten dots across, with the feedback and an animal to its right. Drawing takes no
// keys, so there is no keypad.
inline constexpr BoardLayout kLayout{
    .Board{600, 1250, 8750, 5950}, .FeedbackAnimation{9600, 1350, 2200, 1700}, .Mascot{9650, 5100, 2100, 2100}};
// The room on the page under the instruction.
inline constexpr QRectF kRoom{120, 760, 8510, 5080};
// The same board wider by a column on its right, where set squares rest clear of the problem, with the feedback in
// that column under an instruction of two lines, and no animal.
inline constexpr BoardLayout kLayoutWithToolColumn{.Board{600, 1250, 10900, 5950},
                                                   .FeedbackAnimation{9750, 2400, 1700, 1400}};
inline constexpr QRectF kRoomWithToolColumn{120, 760, 10660, 5080};

// Shows an item of its own twips as large as it fits into a room of its parent, in the room's middle.
void FitIntoRoom(Item& item, const QRectF& room);

}  // namespace quorvia::drawing
