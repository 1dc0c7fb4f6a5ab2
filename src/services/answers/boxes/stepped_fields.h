#pragma once

#include "services/answers/boxes/fields.h"
#include "services/steps/stepped_rows.h"

namespace quorvia {

// The boxes of a calculation worked in steps, judged and hinted by its rows: a step counts in any of its accepted
// forms, and a hint completes the form that the pupil has begun.
class SteppedFields : public Fields {
 public:
  explicit SteppedFields(SteppedRows rows, Advance advance = Advance::WhenFull)
      : Fields(advance), rows_(std::move(rows)) {}

  const SteppedRows& Rows() const { return rows_; }
  // Adds the next box of the rows; it expects its default entry.
  AnswerBox& AddNext(Item& parent, const QSizeF& size, BoxRules rules, const BoxStyle& style);
  // A hint on a box that a hint has filled writes nothing and costs nothing.
  void HintEachBoxOnce() { hints_once_ = true; }
  // A hint moves on from a box that already holds its settled entry, leaving its text and colour.
  void LeaveRightBoxesAtHint() { leaves_right_boxes_ = true; }
  // A check colours the boxes it finds wrong and clears no colour: a box keeps its mark until it is typed into.
  void KeepMarksUntilTyped() { keeps_marks_ = true; }

  QStringList Texts() const;
  std::vector<QStringList> RightAnswers() const override { return rows_.RightAnswers(); }

  bool Mark() override;
  bool HasHint() const override;
  void Hint() override;

 protected:
  QString RightEntry(int index) const override { return rows_.HintFor(index, Texts()); }
  bool IsBoxRight(int index) const override { return !rows_.WrongBoxes(Texts())[index]; }
  // An entry that no form has in that place, so that the row is wrong whatever the others hold.
  QString SpoiledEntry(int index) const override;

 private:
  SteppedRows rows_;
  bool hints_once_ = false;
  bool leaves_right_boxes_ = false;
  bool keeps_marks_ = false;
};

}  // namespace quorvia
