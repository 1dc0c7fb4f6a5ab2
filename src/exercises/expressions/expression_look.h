#pragma once

#include "core/numbers/signs.h"
#include "services/answers/boxes/answer_box.h"
#include "services/classroom.h"
#include "services/frame/frame_options.h"
#include "services/frame/keypads.h"
#include "services/palette.h"
#include "services/type_scale.h"

// What the windows that work out the value of an expression share.
namespace quorvia {

class Figure;

// The solution and the feedback take the place of the keys, which a check hides; each window sets its own work room.
inline constexpr BoardLayout kExpressionBoard{
    .Board = kWideBoardWithKeyRow.Board, .Keypad{1400, 5850, 9200, 850}, .FeedbackAnimation{7450, 5350, 1650, 1450}};
// The frame of a window that works out the value of an expression on `layout`, the keys of digits and signs in a row.
inline FrameOptions ExpressionFrame(const BoardLayout& layout, const InputRequest& input) {
  return {.Background = 3,
          .Layout = layout,
          .BoardPicture = 1,
          .Instruction = "Tính giá trị biểu thức:",
          .Keypad = keypad::kDigitsAndSigns,
          .Row{.DesignWidth = 705},
          .Input = input,
          .Lock = TypingLock::FeedbackAnimation};
}
inline constexpr QRectF kExpressionSolutionRoom{1140, 5150, 6150, 1650};  // clear of the board's foot
inline constexpr double kExpressionSolutionZoom = 1.1;

inline constexpr double kExpressionLinePitch = 720;
inline constexpr int kExpressionNumberLength = 7;
inline constexpr QSizeF kExpressionNumberBox{1850, 555};  // seven digits at full size
inline constexpr QSizeF kExpressionSignBox{585, 555};

inline constexpr TypeScale kExpressionType = type::kOrdinary;
inline constexpr TextStyle kExpressionGiven{.Points = kExpressionType.Entry(), .Colour = palette::kGiven.OnBoard};
inline constexpr TextStyle kExpressionHeading{.Points = kExpressionType.Heading(), .Colour = palette::kHeading.OnBoard};
inline const BoxStyle kExpressionBoxes{.Text{.Points = kExpressionType.Entry(), .Colour = palette::kEntry.OnBoard}};

// A number box takes digits and signs alike, and what does not belong is marked at the check; a sign box takes signs
// alone, so that a digit typed there by a slip is not taken for the number's.
inline const BoxRules kExpressionNumberRules{
    .Accepts = "0123456789+-x:", .MaxLength = kExpressionNumberLength, .TranslatesSigns = true};
inline const BoxRules kExpressionSignRules{.Accepts = "+-x:", .MaxLength = 1, .TranslatesSigns = true};

// The worked value that a wrong check shows in `solution`: "Kết quả là:" and the expression, then a line for each of
// `steps` beginning with "=". The heading and the expression stand before the first step where that lets the lines be
// fitted as large; where they are wide, the expression takes a line of its own above it, after the heading or under
// it, as the lines are fitted larger.
void LayOutWorkedValue(Figure& solution, const QString& expression, const QStringList& steps, const TextStyle& style,
                       double pitch);

// An expression written word by word, such as "a x (b - 3)", with its signs as they are printed.
inline QString PrintedExpression(const QString& text) {
  QStringList words = text.split(u' ');
  for (QString& word : words) word = PrintedSign(word);
  return words.join(u' ');
}

}  // namespace quorvia
