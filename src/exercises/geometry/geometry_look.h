#pragma once

#include "services/answers/boxes/answer_box.h"
#include "services/blocks/lines/solution_row.h"
#include "services/frame/frame_options.h"
#include "services/palette.h"
#include "services/type_scale.h"

// What the windows on perimeter, area and volume share: the board, the type and the place of the figure.
namespace quorvia::geometry {

inline constexpr TypeScale kType = type::kOrdinary;
inline constexpr TextStyle kQuestionText{
    .Points = kType.Story(), .Colour = palette::kGiven.OnBoard, .Typeface = Face::Sans};
inline constexpr TextStyle kHeadingText{.Points = kType.Heading(), .Colour = palette::kHeading.OnBoard};
// The given facts and the sentences of the solution.
inline constexpr TextStyle kCaptionText{
    .Points = kType.Story(), .Colour = palette::kGiven.OnBoard, .Typeface = Face::Sans, .Bold = false};
inline constexpr TextStyle kSignText{.Points = kType.Entry(), .Colour = palette::kGiven.OnBoard};
inline constexpr TextStyle kEntryText{
    .Points = kType.Entry(), .Colour = palette::kEntry.OnBoard, .Typeface = Face::Sans};
inline constexpr TextStyle kHintText{.Points = kType.Note(), .Colour = palette::kSolution.OnBoard};

inline constexpr double kQuestionWidth = 5600;
inline constexpr QRectF kDrawingArea{6000, 0, 4000, 3000};
inline constexpr double kLineGap = 160;

// How the lines of a worked solution are set: their boxes and signs, and the pitch of a row, which holds the room for
// what belongs in a wrong box under it, as large as the box's own text.
struct SheetStyle {
  SolutionRowStyle Row;
  double RowPitch;
};
inline const SheetStyle kSheetStyle{.Row{.Given = kSignText, .Entry{.Text = kEntryText}}, .RowPitch = 1150};
// A page of many lines has its numbers and signs as large as its captions, so that the whole of it reads larger.
inline const SheetStyle kCloseSheetStyle{.Row{.Given = kSignText.Resized(kCaptionText.Points),
                                              .Entry{.Text = kEntryText.Resized(kCaptionText.Points)},
                                              .BoxHeight = 520},
                                         .RowPitch = 920};

// The board, with the keys down its side, so that the figure has room beside the question; the room of the problem
// reaches from just under the instruction nearly to the frame, for the long solutions.
inline constexpr BoardLayout kGeometryBoard = kWideBoardWithKeyColumn.WithWork({1060, 2150, 8180, 4790});
// The same board for a page too long to read beside the keys: they go in a row to the head of the board, beside the
// instruction, and the feedback animation shows at its end when a check has hidden them; the problem has the width.
inline constexpr BoardLayout kGeometryBoardWithKeysAtHead{.Board = kGeometryBoard.Board,
                                                          .Work{960, 2150, 10090, 4790},
                                                          .Keypad{5750, 1490, 5300, 620},
                                                          .FeedbackAnimation{9700, 1430, 1350, 720}};

}  // namespace quorvia::geometry
