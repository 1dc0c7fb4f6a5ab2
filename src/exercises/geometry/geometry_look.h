#pragma once

#include "services/answers/boxes/answer_box.h"
#include "services/blocks/lines/solution_row.h"
#include "services/frame/frame_options.h"
#include "services/palette.h"

// What the windows on perimeter, area and volume share: the board, the type and the place of the figure.
namespace quorvia::geometry {

inline constexpr TextStyle kQuestionText{.Points = 21, .Colour = palette::kGiven.OnBoard, .Typeface = Face::Sans};
inline constexpr TextStyle kHeadingText{.Points = 21, .Colour = palette::kHeading.OnBoard};
inline constexpr TextStyle kCaptionText{
    .Points = 20, .Colour = palette::kGiven.OnBoard, .Typeface = Face::Sans, .Bold = false};
inline constexpr TextStyle kSignText{.Points = 24, .Colour = palette::kGiven.OnBoard};
inline constexpr TextStyle kEntryText{.Points = 24, .Colour = palette::kEntry.OnBoard, .Typeface = Face::Sans};
inline constexpr TextStyle kHintText{.Points = 22, .Colour = palette::kSolution.OnBoard};

inline const BoxStyle kBoxStyle{.Text = kEntryText};
// What belongs in a wrong box shows under it as large as the box's own text, which the room under a row holds.
inline const SolutionRowStyle kRowStyle{.Given = kSignText, .Entry = kBoxStyle};

inline constexpr double kQuestionWidth = 5600;
inline constexpr QRectF kDrawingArea{6000, 0, 4000, 3000};
inline constexpr double kLineGap = 160;
// A row of boxes and the solution that appears under them.
inline constexpr double kRowPitch = 1150;

// The board, with the keys down its side, so that the figure has room beside the question; the room of the problem
// reaches from just under the instruction nearly to the frame, for the long solutions.
inline constexpr BoardLayout kGeometryBoard = kWideBoardWithKeyColumn.WithWork({1060, 2150, 8180, 4790});

}  // namespace quorvia::geometry
