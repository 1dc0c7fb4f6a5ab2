#pragma once

#include <QStringList>

#include <vector>

namespace quorvia {

// What a box of a stepped row holds.
enum class EntryKind { Number, Sign };

// One way of writing a row: an entry for each of its boxes, and the ways of the row above that it may follow.
struct StepForm {
  QStringList Entries;
  std::vector<int> Follows;  // forms of the row above; empty follows any
};

// What a hint does to a box that already holds what the hint would write there.
enum class HeldEntry {
  // It moves on, and the box keeps its text and its colour.
  Left,
  // It writes the entry again, in the hint's colour.
  Rewritten,
  // Left where every form that may follow the rows above has the entry there, or where the row's boxes of its kind
  // agree with one of them; else rewritten.
  LeftWhenSettled,
};

// One step of a worked calculation: a row of boxes and the forms in which the step may be written.
struct StepRow {
  std::vector<EntryKind> Kinds;
  std::vector<StepForm> Forms;  // the first is the default, which the solution shows
  // Numbers then count by their value: "012" is 12.
  bool TakesLeadingZeros = false;
  HeldEntry HintOnHeldEntry = HeldEntry::Left;

  int Size() const { return static_cast<int>(Kinds.size()); }
};

// A calculation worked in rows of boxes, one row a step, and every step in any of its accepted forms. Checking,
// colouring, hints and the solution all read it, so they cannot disagree. Boxes are counted through the rows in
// writing order, and their texts are given in that order.
class SteppedRows {
 public:
  // A row of numbers and signs, each form a list such as {"12", "+", "7"}; a sign is any entry that is no number.
  StepRow& AddRow(const std::vector<QStringList>& forms);
  StepRow& AddRow(StepRow row);

  int RowCount() const { return static_cast<int>(rows_.size()); }
  const StepRow& Row(int row) const { return rows_[row]; }
  int BoxCount() const;
  // The row and the place in it of a box.
  std::pair<int, int> Place(int box) const;
  int FirstBoxOf(int row) const;
  EntryKind KindOf(int box) const;

  // Whether every row is written in a form that follows the form of the row above.
  bool IsRight(const QStringList& texts) const;
  // The right answers: every row in one of its forms, each following the form of the row above, as the texts of all
  // the boxes. The default forms come first.
  std::vector<QStringList> RightAnswers() const;
  // For each box, whether it is to be marked wrong: whether it differs from the right answer nearest to the texts
  // (BoxesOffNearest), numbers compared by their value where a row takes leading zeros. An empty box of a wrong
  // answer is marked, as missing, unless that answer leaves it empty too.
  std::vector<bool> WrongBoxes(const QStringList& texts) const;
  // What a hint writes into a box: its entry in the first form that agrees with the most other filled boxes of its
  // row, among those that may follow the rows above as they stand; else in the default form.
  QString HintFor(int box, const QStringList& texts) const;
  // Whether a hint leaves a box as it stands, as its row's HintOnHeldEntry says.
  bool HintLeavesAlone(int box, const QStringList& texts) const;
  // The entry of the box in the default form that follows the default forms above.
  QString DefaultEntry(int box) const;
  // The widest entry that any form writes into the box, in characters.
  int LongestEntry(int box) const;
  // The form that a row holds or, failing that, the one a hint would complete.
  int FormOfRow(int row, const QStringList& texts) const;

 private:
  QStringList RowTexts(int row, const QStringList& texts) const;
  // The forms of a row that may follow what the rows above hold.
  std::vector<int> AllowedForms(int row, const QStringList& texts) const;
  std::vector<int> MatchingForms(int row, const QStringList& texts) const;
  bool Follows(const StepForm& form, const std::vector<int>& above) const;

  std::vector<StepRow> rows_;
};

}  // namespace quorvia
