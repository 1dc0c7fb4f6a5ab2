#include "exercises/measures/measure_exercises.h"
#include "exercises/measures/measure_look.h"
#include "platform/stage/label.h"
#include "services/answers/boxes/fields.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

constexpr double kQuestionWidth = 7600;
constexpr double kQuestionHeight = 1500;
constexpr double kRowGap = 100;
constexpr double kLabelGap = 80;
constexpr double kColumnGap = 500;
constexpr int kCountLength = 5;
constexpr TextStyle kQuestionText{.Points = 17, .Colour = palette::kHeading.OnBoard};

// The notes of a set, ascending, by level 1 to 3 and set 1 to 3; empty where there is none.
std::vector<Whole> NotesOf(Whole level, Whole set) {
  const Whole scale = level == 1 ? 1 : level == 2 ? 10 : 100;
  const Whole lowest_scale = scale / (set == 3 ? 100 : set == 2 ? 10 : 1);
  if (lowest_scale < 1 || set < 1 || set > 3 || level < 1 || level > 3) return {};
  std::vector<Whole> notes;
  for (Whole group = lowest_scale; group <= scale; group *= 10) {
    for (const Whole note : {100, 200, 500}) notes.push_back(note * group);
  }
  return notes;
}

// How many of each note, the largest first, make the amount with the fewest notes.
std::vector<Whole> FewestNotes(Whole amount, const std::vector<Whole>& largest_first) {
  std::vector<Whole> counts;
  for (const Whole note : largest_first) {
    counts.push_back(amount / note);
    amount %= note;
  }
  return counts;
}

// Counts of notes, one box a note, the largest note first, in one column of rows or in two side by side. Under the
// first rule any counts with the right total are right, and every box is marked with the whole; under the second each
// box must hold the fewest-notes count. Either way a box that holds no count is marked alone.
class NoteCounts final : public Fields {
 public:
  NoteCounts(Whole amount, std::vector<Whole> notes, bool wants_fewest)
      : amount_(amount), notes_(std::move(notes)), wants_fewest_(wants_fewest) {}

  void SetFewest(std::vector<Whole> counts) { fewest_ = std::move(counts); }
  // The rows from `first` on stand in a second column, each beside the row of the first column that it follows by
  // `first`; Right at the end of a count crosses to the row beside it, and Left back.
  void SetSecondColumn(int first) { second_column_ = first; }

  bool Mark() override {
    bool counts = true;
    for (int i = 0; i < Count(); ++i) {
      if (IsCount(i)) continue;
      Box(i).SetState(AnswerBox::State::Wrong);
      counts = false;
    }
    return counts && Fields::Mark();
  }

  // Up and Down go to the row before or after; Left and Right move the caret, and cross between the columns.
  void ControlKey(Qt::Key key) override {
    if (key != Qt::Key_Left && key != Qt::Key_Right) return Fields::ControlKey(key);
    AnswerBox& box = Current();
    const int caret = box.Caret();
    const int across = Across(CurrentBox(), key);
    if (caret == box.Text().size() && across >= 0) return SetCurrentBox(across);
    box.SetCaret(caret + (key == Qt::Key_Right ? 1 : -1));
  }

 protected:
  int NextBoxIndex(int index) const override { return std::min(index + 1, Count() - 1); }
  QString RightEntry(int index) const override { return QString::number(fewest_[index]); }

  bool IsBoxRight(int index) const override {
    if (wants_fewest_) return CountIn(index) == fewest_[index];
    Whole total = 0;
    for (int i = 0; i < Count(); ++i) total += CountIn(i) * notes_[i];
    return total == amount_;
  }

 private:
  // An empty box counts 0; a count is written without a leading zero.
  bool IsCount(int index) const { return Box(index).IsEmpty() || IsNaturalNumber(Box(index).Text()); }
  Whole CountIn(int index) const { return Box(index).IsEmpty() ? 0 : Box(index).Text().toLongLong(); }
  // The row beside `index` that the arrow leads to; -1 where there is none.
  int Across(int index, Qt::Key key) const {
    if (key == Qt::Key_Right && index + second_column_ < Count()) return index + second_column_;
    if (key == Qt::Key_Left && index >= second_column_) return index - second_column_;
    return -1;
  }

  Whole amount_;
  std::vector<Whole> notes_;
  bool wants_fewest_;
  std::vector<Whole> fewest_;
  int second_column_ = 0;
};

QString QuestionOf(Whole amount, const std::vector<Whole>& notes, bool wants_fewest) {
  QStringList values;
  for (const Whole note : notes) values << QString("%1đ").arg(note);
  return QString("Mẹ của An có %1 đồng. Mẹ An cần đổi thành một trong các loại tiền có mệnh giá: %2. %3")
      .arg(amount)
      .arg(values.join(", "))
      .arg(wants_fewest ? "Em hãy giúp mẹ của An đổi số tiền trên sao cho số lượng tờ tiền thu được là ít nhất?"
                        : "Em hãy giúp mẹ của An đổi số tiền trên?");
}

// An amount of money changed into notes of a set: the pupil writes how many of each note.
class MoneyChange final : public ExerciseWindow {
 public:
  explicit MoneyChange(Classroom& classroom)
      : ExerciseWindow(classroom, {.Background = 0,
                                   .Layout = kWideBoardWithKeyColumn,
                                   .Keypad = keypad::kDigitColumn,
                                   .Input = InputPanel(InputWindow::frmInputTQTimer, 6),
                                   .Lock = TypingLock::HiddenKeypad}) {}

 private:
  // A drawn problem asks for any counts with the right total; only the teacher asks for the fewest notes.
  void BeforeDrawing(RunContext& context) override { context.CurrentProblem.ClockFace = 0; }

  void LayOutProblem(const Problem& problem) override {
    std::vector<Whole> notes = NotesOf(problem.UnitIndex, problem.ProblemOption);
    if (notes.empty()) return;
    const bool wants_fewest = problem.ClockFace == 1;
    const Whole amount = problem.ResultValue;
    Work().Add<Label>(QuestionOf(amount, notes, wants_fewest), kQuestionText,
                      QRectF(0, 0, kQuestionWidth, kQuestionHeight), Qt::AlignLeft | Qt::AlignTop);
    auto& lead = Work().Add<Label>(QString("%1 đồng sẽ đổi được thành:").arg(amount), kGivenText,
                                   QPointF(0, kQuestionHeight + kRowGap));

    std::ranges::reverse(notes);
    const std::vector<Whole> fewest = FewestNotes(amount, notes);
    auto& counts = SetAnswer<NoteCounts>(amount, notes, wants_fewest);
    counts.SetFewest(fewest);
    const int rows = static_cast<int>(notes.size());
    const int first_column = rows <= 3 ? rows : rows == 6 ? 3 : 5;
    counts.SetSecondColumn(first_column);
    const double box_width = kCountLength * kCell.width();
    const TextStyle solution = kSolutionLine;
    const double solution_width = solution.Width("00000") + kLabelGap;
    const double top = lead.Area().bottom() + 2 * kRowGap;
    double column_left = solution_width;
    double widest_row = 0;
    for (int r = 0; r < rows; ++r) {
      if (r == first_column) column_left += widest_row + kColumnGap + solution_width;
      const int row = r < first_column ? r : r - first_column;
      const QRectF area(column_left, top + row * (kCell.height() + kRowGap), box_width, kCell.height());
      counts.AddBox(Work(), area, {.Expected = QString::number(fewest[r]), .MaxLength = kCountLength}, EntryBoxStyle());
      auto& note = Work().Add<Label>(QString("tờ tiền %1đ").arg(notes[r]), kGivenText);
      PlaceInRow({&note}, area.right() + kLabelGap, area.center().y());
      widest_row = std::max(widest_row, note.Area().right() - column_left);
      // The fewest notes show left of the boxes; they are right under either rule.
      auto& shown = AsSolution(Work().Add<Label>(QString::number(fewest[r]), solution));
      PlaceInRowEndingAt({&shown}, area.left() - kLabelGap, area.center().y());
    }
  }
};

}  // namespace

void AddMoneyChange(ExerciseList& list) { list.Add<MoneyChange>("frmDoiTienTVN"); }

}  // namespace quorvia
