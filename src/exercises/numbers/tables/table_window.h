#pragma once

#include <QPointer>

#include "services/answers/boxes/fields.h"
#include "services/frame/exercise_window.h"

namespace quorvia {

struct NumberCell {
  QRectF Area;
  Whole Number = 0;
  bool IsHidden = false;
};

struct CellLook {
  TextStyle Given;
  QColor Typed;
  QColor QuestionMarkAfterRedo;
  QColor BlankFill = colour::kWhite;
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
  // `room_with_solution` is the part of the stage that the two tables share.
  TableWindow(Classroom& classroom, const FrameOptions& options, const QRectF& room_with_solution);

  void LayOutTable(NumberTable table);

 private:
  void ShowCorrectAnswer(bool shown) override;
  Item& AddPanel(QPointF top_left);
  void AddSolution();

  QRectF room_;
  QRectF room_with_solution_;
  NumberTable table_;
  QPointer<Item> solution_;
};

}  // namespace quorvia
