#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace quorvia {

// In a form by which a wrong sign is read: any sign that no other such form names.
inline const QString kAnySign = "?";

// What a box of a stepped row holds.
enum class EntryKind { Number, Sign };

// One way of writing a row: an entry for each of its boxes, and the ways of the row above that it may follow.
struct StepForm {
  QStringList Entries;
  std::vector<int> Follows;  // forms of the row above; empty follows any
};

// How a row that matches none of its forms is marked.
enum class RowBlame {
  // All its number boxes together: a wrong pair is wrong as a pair.
  Numbers,
  // With one form left to compare with, each box that differs from it; with several, the number boxes together.
  ByForms,
  // Each box that differs from the first of the forms that agree with most of the row, so that of a pair written in
  // either order only the box that breaks the order begun is wrong.
  Nearest,
};

// How the boxes of a part of a row are marked when that part agrees with none of the row's forms.
enum class GroupBlame {
  // Each box whose entry no form has in its place.
  EachBox,
  // Every box of the part.
  Together,
  // Each box whose entry no form has anywhere in the part: a number written twice marks nothing.
  Strays,
  // Two numbers that may change places, u and v as the default form has them: a box is marked when the other
  // holds a number of the pair that fits it (first holds neither and second u: the first; first v and second
  // neither: the second; first u: the second; second v: the first), else both.
  Pair,
  // The two numbers in brackets, by the same lines save the fourth: first not u and second v marks the second.
  BracketPair,
  // The first box, in the part's order, outside which some form agrees with every box of the part; else all.
  OneBoxOff,
  // Every box when a sign is one that no form has there, else only the numbers.
  BySign,
  // The first box leads: it is marked when no form has its entry there; the others are compared with the forms that
  // agree with it or, when none does, marked where no form has their entry.
  FirstLeads,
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

// A part of a row, by the places of its boxes in the row.
struct BlameGroup {
  std::vector<int> Columns;
  GroupBlame Blame = GroupBlame::EachBox;
};

// One step of a worked calculation: a row of boxes and the forms in which the step may be written.
struct StepRow {
  std::vector<EntryKind> Kinds;
  std::vector<StepForm> Forms;  // the first is the default, which the solution shows
  RowBlame Blame = RowBlame::ByForms;
  // When given, each part is marked on its own by its rule, and Blame is not used.
  std::vector<BlameGroup> Groups;
  // Numbers then count by their value: "012" is 12.
  bool TakesLeadingZeros = false;
  HeldEntry HintOnHeldEntry = HeldEntry::Left;
  // When given, a row whose sign no form has there is marked by these alone, besides the sign: its numbers are
  // compared with the forms that have the sign written or, when none has it, with those that have kAnySign; with no
  // such form they are not compared, and only the sign is wrong.
  std::optional<std::vector<StepForm>> WrongSignForms;

  int Size() const { return static_cast<int>(Kinds.size()); }
};

// A calculation worked in rows of boxes, one row a step, and every step in any of its accepted forms. Checking,
// colouring, hints and the solution all read it, so they cannot disagree. Boxes are counted through the rows in
// writing order, and their texts are given in that order.
class SteppedRows {
 public:
  // A row of numbers and signs, each form a list such as {"12", "+", "7"}; a sign is any entry that is no number.
  StepRow& AddRow(const std::vector<QStringList>& forms, RowBlame blame = RowBlame::ByForms);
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
  // For each box, whether it is to be marked wrong. An entry is right only where the check finds it so: where a row
  // is not compared with its forms as a whole (beside a number that is not well formed, or the numbers of a row whose
  // sign leaves no form to read them by), each entry is wrong that no form the row may take has in its place. A sign
  // left out of a wrong row is marked, as missing.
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
  // Whether a box's text is well formed: a natural number in a number box, unless the row takes leading zeros.
  bool IsWellFormed(int box, const QString& text) const;
  // The form that a row holds or, failing that, the one a hint would complete.
  int FormOfRow(int row, const QStringList& texts) const;
  // For rows that stand apart: a box that holds no number then marks only itself, and the other rows are still
  // marked.
  void JudgeRowsApart() { rows_apart_ = true; }

 private:
  QStringList RowTexts(int row, const QStringList& texts) const;
  // The forms of a row that may follow what the rows above hold.
  std::vector<int> AllowedForms(int row, const QStringList& texts) const;
  std::vector<int> MatchingForms(int row, const QStringList& texts) const;
  bool Follows(const StepForm& form, const std::vector<int>& above) const;
  // Marks the numbers of a row whose sign is wrong, by its WrongSignForms; false when no form compares them.
  bool MarkByWrongSign(const StepRow& step, const QStringList& written, std::vector<bool>::iterator wrong) const;
  // Marks each entry of a row (of one kind, when given) that none of the candidate forms has in its place.
  void MarkStrays(const StepRow& step, const QStringList& written, const std::vector<int>& candidates,
                  std::optional<EntryKind> kind, std::vector<bool>::iterator wrong) const;
  // Marks the parts of a row that holds none of its forms.
  void MarkGroups(const StepRow& step, const QStringList& written, const std::vector<int>& candidates,
                  std::vector<bool>::iterator wrong) const;

  std::vector<StepRow> rows_;
  bool rows_apart_ = false;
};

}  // namespace quorvia
