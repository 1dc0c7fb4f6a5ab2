#include "exercises/calculation/calculation_exercises.h"
#include "exercises/calculation/calculator/calculator_task.h"
#include "services/answers/boxes/single_field.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

constexpr BoardLayout kLayout{.Board{500, 1400, 7150, 5480},
                              .Work{750, 3450, 6650, 2300},
                              .Keypad{700, 5950, 6750, 720},
                              .FeedbackAnimation{7950, 5950, 1700, 1350}};
constexpr QRectF kCalculator{8050, 1220, 3650, 4650};
// On the board.
constexpr QRectF kQuestion{330, 850, 6490, 1150};
constexpr QRectF kGuideRoom{330, 800, 6490, 4480};

constexpr double kSpacing = 110;
constexpr double kLinePitch = 620;
// A longer statement has its field on a line of its own; a longer sentence goes on to a second line.
constexpr double kLongestLine = 6200;

// Between two bars stands the name of a key. No line of the guide ends in a full stop.
constexpr const char* kKeyGuide[] = {
    "Nhấn phím|on|để bật máy",
    "Nhấn phím|off|để tắt máy",
    "Các phím số từ|0|đến|9|để nhập số",
    "Các phím phép tính cộng, trừ, nhân, chia:",
    "|add||subtract||multiply||divide|",
    "Phím|comma|để ghi dấu phẩy trong các số thập phân",
    "Phím|equals|để hiện kết quả phép tính trên màn hình",
    "Phím|clear|để xoá số vừa nhập vào nếu nhập sai",
};
constexpr double kGuidePitch = 700;

// Broken at the blank nearest its middle.
std::pair<QString, QString> InTwoLines(const QString& text) {
  const qsizetype middle = text.size() / 2;
  qsizetype blank = -1;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u' ' && (blank < 0 || std::abs(i - middle) < std::abs(blank - middle))) blank = i;
  }
  if (blank < 0) return {text, {}};
  return {text.left(blank), text.mid(blank + 1)};
}

// A pocket calculator beside the guide to its keys, or beside a task whose result the pupil reads off it.
class CalculatorExercise final : public ExerciseWindow {
 public:
  explicit CalculatorExercise(Classroom& classroom)
      : ExerciseWindow(classroom, {.Background = 0,
                                   .Layout = kLayout,
                                   .Instruction = "Máy tính bỏ túi",
                                   .Pictures = FeedbackPictures::Exact,
                                   .Input = InputPanel(TeacherPanel::Calculator),
                                   .Lock = TypingLock::None,
                                   .ChecksEmptyAnswer = true,
                                   .AlwaysShowsSolution = true}) {
    // Under the tooltips.
    Named("swfCalcu", Stage().Add<MovieItem>("Flash/Khac/maytinh2.swf", kCalculator)).stackBefore(&Frame().Keypad());
  }

 private:
  void MakeFormProblem(Problem& problem) override {
    if (Context().ProblemCode.isEmpty()) problem.QuestionType = Random().RandomBetween(0, 2);
  }

  void LayOutProblem(const Problem& problem) override {
    const std::optional<CalculatorTask> task = IsTeachersProblem() ? TeachersCalculatorTask(problem, Random())
                                                                   : DrawCalculatorTask(problem.QuestionType, Random());
    Frame().SetKeypad(task ? keypad::kDecimals : keypad::kNone);
    task ? LayOutTask(*task) : LayOutGuide();
  }

  void LayOutGuide() {
    for (int line = 0; const QString text : kKeyGuide) {
      std::vector<Item*> row;
      for (const QString& piece : text.split(u'|')) {
        row.push_back(row.size() % 2 == 0 ? static_cast<Item*>(&Work().Add<Label>(piece, TextStyle{.Bold = false}))
                                          : &Work().Add<PictureItem>("Khac/MayTinh/" + piece + ".gif"));
      }
      PlaceInRow(row, 0, line++ * kGuidePitch, kSpacing);
    }
    Work().FitInto(kGuideRoom);
  }

  void LayOutTask(const CalculatorTask& task) {
    Page().Add<Label>(task.Question, TextStyle{}, kQuestion, Qt::AlignLeft | Qt::AlignTop);
    const BoxRules rules{.Expected = task.Expected,
                         .Accepts = kDigitsAndComma,
                         .TranslatesSigns = true,
                         .Matches = [task](const QString& text) { return task.IsRight(text); }};
    auto& statement = Named("lblso", Work().Add<Label>(task.BeforeAnswer));
    AnswerBox& field = SetAnswer<SingleField>(Work(), rules).Field();
    auto& unit = Work().Add<Label>(task.AfterAnswer);
    const double right_end = PlaceInRow({&statement, &field, &unit}, 0, 0, kSpacing);
    if (statement.Rect().width() > kLongestLine) {
      // Two lines of a sentence that goes on into the field read better than one line set small.
      const auto [first_line, second_line] = InTwoLines(task.BeforeAnswer);
      statement.SetText(first_line);
      PlaceInRow({&statement}, 0, 0);
      PlaceInRow({&Work().Add<Label>(second_line), &field, &unit}, 0, kLinePitch, kSpacing);
    } else if (right_end > kLongestLine) {
      PlaceInRow({&field, &unit}, (statement.Rect().width() - field.Rect().width()) / 2, kLinePitch, kSpacing);
    }
    AsSolution(field.AddSolution());
  }

  void ShowHint() override {
    if (CurrentAnswer()) ExerciseWindow::ShowHint();
  }

  // A task that is skipped counts as wrong.
  void NextProblem() override {
    if (CurrentAnswer() && !CurrentAnswer()->IsEntered() && Context().CheckCount == 0) TestAnswer(false);
    ExerciseWindow::NextProblem();
  }

  // The pupil keeps the calculator.
  void Decline() override {}
};

}  // namespace

void AddCalculatorExercise(ExerciseList& list) { list.Add<CalculatorExercise>("frmCalculate"); }

}  // namespace quorvia
