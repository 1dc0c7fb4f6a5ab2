#pragma once

#include "platform/look.h"

// The size of a text by what it is, as the palette gives its colour by what it means. Every size is a share of the
// ordinary text, the instruction's, and a board writes all its texts at one step of the scale: a worked story dense
// with lines a step below the ordinary, a board of one short problem a step or two above. So on every board the
// sizes keep one order (a note the smallest, a correction as large as the entry it corrects) and no text falls below
// what reads from the back of the class.
namespace quorvia {

class TypeScale {
 public:
  // One step up writes every text a fifth larger.
  static constexpr double kStepRatio = 1.2;

  explicit constexpr TypeScale(int step) : step_(step) {}

  // A letter or number set on a picture: a point's name, a ruler's scale, a chart's values.
  constexpr double Label() const { return Size(0.85); }
  // A remark beside the work: a hint, a unit's reminder, the reason under a mark.
  constexpr double Note() const { return Size(0.85); }
  // A name under a picture or over a column.
  constexpr double Caption() const { return Size(0.9); }
  // The sentences of a problem: a story, a question, a statement to judge.
  constexpr double Story() const { return Size(1.0); }
  // A heading on the board: "Bài giải", "Đáp số", a column's title.
  constexpr double Heading() const { return Size(1.05); }
  // The numbers of the work, given and written alike: an expression, a line of a calculation, what a box holds.
  constexpr double Entry() const { return Size(1.25); }
  // The right answer written beside a wrong one: as large as the entry, so that it reads as the answer.
  constexpr double Correction() const { return Entry(); }
  // A number or sign standing alone as the whole problem: a tile, a card, a comparison's sign.
  constexpr double Display() const { return Size(1.7); }

  constexpr int Step() const { return step_; }

 private:
  constexpr double Size(double share) const {
    double points = share * kOrdinaryPoints;
    for (int i = 0; i < step_; ++i) points *= kStepRatio;
    for (int i = 0; i > step_; --i) points /= kStepRatio;
    return points;
  }

  int step_;
};

namespace type {

// A board dense with lines: the worked stories, the tables, the charts.
inline constexpr TypeScale kDense{-1};
inline constexpr TypeScale kOrdinary{0};
// A board with room to spare: one calculation, a clock, a calendar.
inline constexpr TypeScale kRoomy{1};
// A board of one short line, read by the youngest.
inline constexpr TypeScale kLarge{2};

// The least a text may be: a note on the densest board still reads from the back of the class.
static_assert(kDense.Note() >= kReadableTextShare * kOrdinaryPoints);

}  // namespace type

}  // namespace quorvia
