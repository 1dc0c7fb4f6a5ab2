#pragma once

#include "platform/look.h"
#include "services/frame/frame_options.h"
#include "services/type_scale.h"

// The board of every comparison: a tray on either side and, between them, the two numbers above the sign keys.
namespace quorvia::comparison {

inline constexpr BoardLayout kLayout{
    .Board = kWideBoardWithKeyRow.Board, .Keypad{4850, 5300, 2300, 900}, .FeedbackAnimation{5250, 4850, 1500, 1100}};

// On the board.
inline constexpr QRectF kTrays[] = {{220, 820, 3680, 4560}, {6480, 820, 3680, 4560}};

inline constexpr TypeScale kType = type::kOrdinary;
// The two numbers and the sign between them are the whole problem.
inline constexpr TextStyle kText{.Points = kType.Display()};

// The places of the left number, the sign and the right number on a line with the given top.
inline constexpr QRectF LeftNumber(double top) { return {3950, top, 840, 800}; }
inline constexpr QRectF Sign(double top) { return {4820, top, 740, 800}; }
inline constexpr QRectF RightNumber(double top) { return {5590, top, 840, 800}; }

}  // namespace quorvia::comparison
