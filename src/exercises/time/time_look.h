#pragma once

#include <algorithm>
#include <cmath>

#include "core/time/time_units.h"
#include "platform/stage/figure.h"
#include "platform/stage/label.h"
#include "services/answers/boxes/answer_box.h"
#include "services/blocks/columns/two_unit_columns_board.h"
#include "services/palette.h"
#include "services/type_scale.h"

// What the windows on amounts of time share.
namespace quorvia {

// The board of the columns of time, and the slate on which time is divided.
inline constexpr int kTimeBoard = 3;
inline constexpr int kSlate = 4;

inline UnitNames TimeUnitNames(Whole big_unit) { return {TimeUnitName(big_unit), TimeUnitName(big_unit - 1)}; }
inline Whole SmallUnitsIn(Whole big_unit) { return TimeUnitRatio(big_unit - 1); }

inline constexpr TextStyle kGivenText{.Colour = palette::kGiven.OnBoard};
// A line of the solution, as large as the numbers it mends.
inline constexpr TextStyle kSolutionRowText{.Colour = palette::kSolution.OnBoard};

// Where an item's children reach, in its parent's coordinates.
inline QRectF Extent(const Item& item) { return item.mapRectToParent(item.childrenBoundingRect()); }

inline BoxStyle EntryBoxStyle() { return {.Text = TextStyle{.Colour = palette::kEntry.OnBoard}}; }

// The look of the stories on days, dates and years: the type on the board, and the question's width beside a calendar
// or without one.
namespace story {

// A story and the one row of its answer leave the board room to spare.
inline constexpr TypeScale kType = type::kRoomy;
inline const TextStyle kQuestionText{.Points = kType.Story(), .Colour = palette::kGiven.On(colour::kBoard)};
inline const TextStyle kHeadingText{.Points = kType.Heading(), .Colour = palette::kHeading.On(colour::kBoard)};
// The words between the boxes of the answer.
inline const TextStyle kWordsText{.Points = kType.Story(), .Colour = palette::kHeading.On(colour::kBoard)};
inline const TextStyle kSolutionText{.Points = kType.Correction(), .Colour = palette::kSolution.On(colour::kBoard)};
inline const BoxStyle kBoxStyle{.Text{.Points = kType.Entry()}};

inline constexpr double kBoxHeight = 680;
inline constexpr double kGap = 150;
inline constexpr double kWidth = 8600;
inline constexpr double kCalendarGap = 350;
// From the foot of the story or the calendar to the middle of the answer's row.
inline constexpr double kAnswerBelow = 520;

// Once the board is laid out, the question takes fewer lines or more, as lets the board be fitted largest.
inline void WrapStory(Figure& work, Label& question) {
  const double width = question.Rect().width();
  work.WrapFirst(question, width * 0.75, std::max(width, work.ReadableWidth()));
}

// The lines the question takes at this width, with room for where its words break.
inline double QuestionLines(const QString& question, double width) {
  return std::max(1.0, std::ceil(kQuestionText.Width(question) * 1.08 / width));
}

}  // namespace story

}  // namespace quorvia
