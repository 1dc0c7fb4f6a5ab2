#pragma once

#include <QPointer>

#include "services/answers/boxes/fields.h"
#include "services/frame/exercise_window.h"
#include "services/palette.h"
#include "services/type_scale.h"

namespace quorvia {

inline constexpr TypeScale kTableType = type::kOrdinary;

struct NumberCell {
  QRectF Area;
  Whole Number = 0;
  bool IsHidden = false;
};

// The given numbers are chalk in the tone that reads on the ground of the blanks, which is also theirs.
struct CellLook {
  TextStyle Given;  // its size and face
  QColor BlankFill = colour::kWhite;

  TextStyle GivenText() const { return Given.Coloured(palette::kGiven.On(BlankFill)); }
  TextStyle SolutionText() const { return Given.Coloured(palette::kSolution.On(BlankFill)); }
};

// Numbers on a ground, some of them hidden.
struct NumberTable {
  QSizeF Size;
  std::function<void(Item& panel)> AddGround;
  std::vector<NumberCell> Cells;  // in the order of writing
  CellLook Look;
  QString CellName;
};

// A table whose hidden numbers the pupil fills in. Its solution is a second, complete table, for which the first makes
// way.
class TableWindow : public ExerciseWindow {
 protected:
  // `room_with_solution` is the part of the stage that the two tables share, but for the corner of the feedback.
  TableWindow(Classroom& classroom, const FrameOptions& options, const QRectF& room_with_solution);

  void LayOutTable(NumberTable table);

 private:
  void ShowCorrectAnswer(bool shown) override;
  // Whether the solution stands below the table rather than beside it.
  bool IsFlat() const;
  QRectF RoomWithSolution() const;
  Item& AddPanel(QPointF top_left);
  void AddSolution();

  QRectF room_;
  QRectF room_with_solution_;
  QRectF feedback_;
  NumberTable table_;
  QPointer<Item> solution_;
};

}  // namespace quorvia
