#pragma once

#include <QColor>

#include "platform/look.h"

// What a colour means on an exercise. Every window takes the colours of its numbers, entries and marks from here, so
// that one colour has one meaning everywhere: a wrong entry never looks right, and the solution looks like nothing
// that the pupil wrote. A window whose ground is light (a picture, a paper table, a tile) takes the same meanings in
// their darker tones.
namespace quorvia::palette {

// A meaning in its tone on the dark board and on a light ground.
struct Tone {
  QColor OnBoard;
  QColor OnLight;

  // The tone that reads on `ground`.
  QColor On(QColor ground) const { return ground.lightness() < 128 ? OnBoard : OnLight; }
};

// Numbers and signs that the problem gives: chalk.
inline constexpr Tone kGiven{colour::kWhite, colour::kInk};
// What the pupil types, clicks or drags, before it is judged: one warm colour.
inline constexpr Tone kEntry{{0xFF, 0xD4, 0x5C}, {0x8A, 0x53, 0x00}};
// An entry found right.
inline constexpr Tone kRight{{0x8C, 0xF0, 0x9B}, {0x17, 0x70, 0x3A}};
// An entry found wrong: a soft red, and the fill of a wrong box.
inline constexpr Tone kWrong{{0xFF, 0x8A, 0x80}, {0xB3, 0x26, 0x1F}};
inline constexpr Tone kWrongFill{{0x4A, 0x1E, 0x1E}, {0xFF, 0xE0, 0xDC}};
// The worked solution, and an entry that a hint wrote.
inline constexpr Tone kSolution{{0x9F, 0xDC, 0xFF}, {0x1A, 0x5A, 0xA0}};
// The edge of a box that is not current: chalk that finds an empty box from the back of the class, on a projector
// that washes the board out, while the current box keeps its gold.
inline constexpr Tone kBoxEdge{{0x9C, 0xC8, 0xB4}, {0x4E, 0x7A, 0x66}};
// The outline and caret of the current box.
inline constexpr Tone kCurrent{colour::kGold, colour::kInk};
// Headings and captions on the board.
inline constexpr Tone kHeading{colour::kHeading, colour::kInk};

}  // namespace quorvia::palette

namespace quorvia {

// The solution on the board, at the size of the problem's own numbers.
inline constexpr TextStyle kSolutionText{.Colour = palette::kSolution.OnBoard};

}  // namespace quorvia
