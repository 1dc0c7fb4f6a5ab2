#include "exercises/measures/measure_exercises.h"
#include "exercises/measures/measure_look.h"
#include "exercises/measures/money/note_change.h"
#include "generators/money/money_comparisons.h"
#include "platform/stage/label.h"
#include "services/answers/boxes/fields.h"
#include "services/answers/nearest_answer.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

constexpr double kQuestionWidth = 7600;
constexpr double kRowGap = 100;
constexpr double kLabelGap = 80;
constexpr double kColumnGap = 500;
constexpr int kCountLength = 5;
// The story, the counts and their solutions read as large as the boxes.
const TextStyle kQuestionText = kGivenText.Coloured(palette::kHeading.OnBoard);
const TextStyle kSolutionText = kGivenText.Coloured(palette::kSolution.OnBoard);

// Counts of notes, one box a note, the largest note first, in one column of rows or in two side by side. A wrong
// answer is marked where it differs from the nearest right one.
class NoteCounts final : public Fields {
 public:
  explicit NoteCounts(NoteChange change) : change_(std::move(change)) {}

  // The rows from `first` on stand in a second column, each beside the row of the first column that it follows by
  // `first`; Right at the end of a count crosses to the row beside it, and Left back.
  void SetSecondColumn(int first) { second_column_ = first; }

  // Up and Down go to the row before or after; Left and Right move the caret, and cross between the columns.
  void PressKey(Qt::Key key) override {
    if (key != Qt::Key_Left && key != Qt::Key_Right) return Fields::PressKey(key);
    AnswerBox& box = Current();
    const int caret = box.Caret();
    const int across = Across(CurrentBox(), key);
    if (caret == box.Text().size() && across >= 0) return SetCurrentBox(across);
    box.SetCaret(caret + (key == Qt::Key_Right ? 1 : -1));
  }

 protected:
  QString RightEntry(int index) const override { return QString::number(change_.Fewest[index]); }

  bool IsBoxRight(int index) const override {
    const QStringList entries = Entries();
    return !BoxesOffNearest(change_.NearestRightAnswers(entries), entries)[index];
  }
  std::vector<QStringList> RightAnswers() const override { return change_.NearestRightAnswers(Entries()); }

 private:
  QStringList Entries() const {
    QStringList entries;
    for (int i = 0; i < Count(); ++i) entries.append(Box(i).Text());
    return entries;
  }

  // The row beside `index` that the arrow leads to; -1 where there is none.
  int Across(int index, Qt::Key key) const {
    if (key == Qt::Key_Right && index + second_column_ < Count()) return index + second_column_;
    if (key == Qt::Key_Left && index >= second_column_) return index - second_column_;
    return -1;
  }

  NoteChange change_;
  int second_column_ = 0;
};

// An amount of money changed into notes of a set: the pupil writes how many of each note.
class MoneyChange final : public ExerciseWindow {
 public:
  explicit MoneyChange(Classroom& classroom)
      : ExerciseWindow(classroom, {.Background = 0,
                                   .Layout = kWideBoardWithKeyColumn.WithoutInstruction(),
                                   .Keypad = keypad::kDigitColumn,
                                   .Input = InputPanel(TeacherPanel::MoneyChange),
                                   .Lock = TypingLock::HiddenKeypad}) {}

 private:
  // A drawn problem asks for any counts with the right total; only the teacher asks for the fewest notes.
  void BeforeDrawing(RunContext& context) override { SetWantsFewestNotes(context.CurrentProblem, false); }

  void LayOutProblem(const Problem& problem) override {
    const std::optional<NoteChange> change = NoteChange::Of(problem);
    if (!change) return;
    const std::vector<Whole>& notes = change->Notes;
    const std::vector<Whole>& fewest = change->Fewest;
    // The story takes fewer lines or more, as lets the board be fitted largest, once the board is laid out.
    auto& story = Work().Add<Label>(change->Question(), kQuestionText, QRectF(0, 0, kQuestionWidth, 0),
                                    Qt::AlignLeft | Qt::AlignTop);
    story.SetWidth(kQuestionWidth);
    Work().WrapFirst(story, kQuestionWidth * 0.75, Work().ReadableWidth());
    auto& lead = Work().Add<Label>(QString("%1 đồng sẽ đổi được thành:").arg(change->Amount), kGivenText,
                                   QPointF(0, story.Area().bottom() + kRowGap));

    auto& counts = SetAnswer<NoteCounts>(*change);
    const int rows = static_cast<int>(notes.size());
    const int first_column = rows <= 3 ? rows : rows == 6 ? 3 : 5;
    counts.SetSecondColumn(first_column);
    const double box_width = kCountLength * kCell.width();
    double solution_width = 0;  // of the widest of the fewest counts, which show left of the boxes
    for (const Whole count : fewest)
      solution_width = std::max(solution_width, kSolutionText.Width(QString::number(count)));
    solution_width += kLabelGap;
    const double top = lead.Area().bottom() + 2 * kRowGap;
    double column_left = solution_width;
    double widest_row = 0;
    for (int r = 0; r < rows; ++r) {
      if (r == first_column) column_left += widest_row + kColumnGap + solution_width;
      const int row = r < first_column ? r : r - first_column;
      const QRectF area(column_left, top + row * (kCell.height() + kRowGap), box_width, kCell.height());
      counts.AddBox(Work(), area, {.Expected = QString::number(fewest[r]), .MaxLength = kCountLength}, EntryBoxStyle());
      auto& note = Work().Add<Label>(QString("tờ %1 đồng").arg(notes[r]), kGivenText);
      PlaceInRow({&note}, area.right() + kLabelGap, area.center().y());
      widest_row = std::max(widest_row, note.Area().right() - column_left);
      // The fewest notes show left of the boxes; they are right under either rule.
      auto& shown = AsSolution(Work().Add<Label>(QString::number(fewest[r]), kSolutionText));
      PlaceInRowEndingAt({&shown}, area.left() - kLabelGap, area.center().y());
    }
  }
};

}  // namespace

void AddMoneyChange(ExerciseList& list) { list.Add<MoneyChange>("frmDoiTienTVN"); }

}  // namespace quorvia
