/*
 * Poses a story problem and sets it out from the top down, keeping the position of the next line
 * in a local `top` that the layout's helpers advance. MakeFormProblem or the teacher's input
 * supplies the slots; LayOutProblem checks them, has the story told and writes the summary,
 * working and answer rows into one WorkedSolution. That solution is reached through answer_, which
 * stays null when a table fault is shown instead.
 */
#include "core/files/file_faults.h"
#include "core/tables/data_source.h"
#include "exercises/word_problems/unit_reduction_story.h"
#include "exercises/word_problems/word_problem_exercises.h"
#include "platform/media/media_library.h"
#include "platform/stage/label.h"
#include "platform/stage/screen.h"
#include "services/blocks/solution_row.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

constexpr auto kKeypad = "daysodoc.swf";
constexpr double kWidth = 8000;
constexpr double kIndent = 1500;  // of the rows, after their heading
constexpr double kGap = 110;
constexpr int kLength = 7;
constexpr auto kKeys = "0123456789+-x:";
const TextStyle kStoryText{.Points = 16, .Colour = palette::kGiven.OnBoard, .Typeface = Face::Sans};
const TextStyle kHeadingText{.Points = 17, .Colour = palette::kHeading.OnBoard};
const TextStyle kWordsText{.Points = 16, .Colour = palette::kGiven.OnBoard, .Typeface = Face::Sans, .Bold = false};
const TextStyle kEntryText{.Points = 19, .Colour = palette::kEntry.OnBoard, .Typeface = Face::Sans};
const SolutionRowStyle kRowStyle{.Given = kWordsText, .Entry = {.Text = kEntryText}, .BoxHeight = 560, .Gap = 70};
// A row of boxes with room under it for their solution.
constexpr double kRowPitch = 560 + 380;

QString Number(Whole value) { return QString::number(value); }

// A word problem solved by first finding what one item comes to: the summary, two lines of working and the answer.
class frmTQUnitReduction final : public ExerciseWindow {
 public:
  explicit frmTQUnitReduction(Classroom& classroom)
      : ExerciseWindow(classroom, {.Background = 3,
                                   .Layout = kWideBoardWithKeyColumn,
                                   .Keypad = kKeypad,
                                   .Input = InputPanel(InputWindow::frmInputData2, 6),
                                   .Lock = TypingLock::HiddenKeypad}) {}

 private:
  // The stories of the table; none when it cannot be read.
  std::vector<Datastructure1> Stories() {
    const QString path = Display().Media().FindFile(kUnitReductionTemplateFile);
    // A file not found and a table that fails to load both end as an empty list, which no
    // ProblemKind can index, so the layout falls to its fault label.
    if (path.isEmpty()) return {};
    auto stories = DataSource::LoadUnitReductionTemplates(path);
    return stories ? std::move(*stories) : std::vector<Datastructure1>{};
  }

  void OpenTeacherInput() override {
    if (!AskTeacher()) return;
    // The flag belongs to the last drawn problem; left set, it would hide the teacher's problem
    // behind the table fault.
    missing_ = false;
    Pose(Context().CurrentProblem);
  }

  void MakeFormProblem(Problem& problem) override {
    problem.ProblemOption = Random().RandomBetween(0, 2);
    // The failure is only noted here; LayOutProblem reports it.
    missing_ = !DrawUnitReduction(problem, Stories(), Random());
  }

  void LayOutProblem(const Problem& problem) override {
    // Emptied first, so that a layout ending at the fault label leaves no pointer to the previous
    // problem's solution.
    answer_ = nullptr;
    const std::vector<Datastructure1> stories = Stories();
    // Short-circuiting keeps the index from being used before its range is known, and the last
    // test turns away numbers that do not divide evenly.
    if (missing_ || problem.ProblemKind < 0 || problem.ProblemKind >= std::ssize(stories) ||
        !IsWholeUnitReduction(problem)) {
      Work().Add<Label>(TableFault(kUnitReductionTemplateFile), kStoryText);
      return;
    }
    const UnitReductionStory story = TellUnitReduction(problem, stories[problem.ProblemKind]);
    Frame().SetInstruction("Giải bài toán:");
    answer_ = &SetAnswer<WorkedSolution>();

    // Estimates the wrapped lines from the width of the text on one line, with 8% added. A
    // question 15000 wide counts as 16200, which over 8000 gives 2.025 and so 3 lines.
    const int lines = static_cast<int>(std::ceil(kStoryText.Width(story.Question) * 1.08 / kWidth));
    // At least one line is kept, so an empty question still takes up height.
    const double question_height = std::max(lines, 1) * kStoryText.LineHeight() * 1.1;
    Named("LblDeB", Work().Add<Label>(story.Question, kStoryText, QRectF(0, 0, kWidth, question_height),
                                      Qt::AlignLeft | Qt::AlignTop));
    double top = question_height + kGap;

    // Takes the middle rather than the top, so that a heading lines up with a row or sentence of
    // another height. It leaves `top` as it is, so it is called before the line it stands beside.
    const auto heading = [&](const QString& text, double middle) {
      auto& label = Work().Add<Label>(text, kHeadingText);
      label.setPos(0, middle - label.Rect().height() / 2);
    };
    // The row is placed by its middle, then `top` moves a full pitch: from 1000, the row's middle
    // is at 1280 and the next line starts at 1940.
    const auto place = [&](SolutionRow& row) {
      row.Place(kIndent, top + kRowStyle.BoxHeight / 2);
      top += kRowPitch;
    };
    const auto number = [&](SolutionRow& row, Whole value) -> SolutionRow& {
      return row.Entry(Number(value), Judged::AsNaturalNumber, kLength, kKeys);
    };
    // One character, compared as text, since a sign has no numeric value.
    const auto sign = [&](SolutionRow& row, const QString& expected) -> SolutionRow& {
      return row.Entry(expected, Judged::AsText, 1, kKeys);
    };

    if (problem.ProblemOption == 0) {
      heading("Tóm tắt:", top + kRowStyle.BoxHeight / 2);
      SolutionRow first(Work(), *answer_, kRowStyle);
      number(first, story.SummaryValues[0]).Text(story.Summary[0]);
      // Chained to the same row: the first two facts share a line, and the third gets its own.
      number(first, story.SummaryValues[1]).Text(story.Summary[1]);
      place(first);
      SolutionRow second(Work(), *answer_, kRowStyle);
      number(second, story.SummaryValues[2]).Text(story.Summary[2]);
      place(second);
    }
    if (problem.ProblemOption != 2) {
      const auto caption = [&](const QString& text) {
        auto& label = Work().Add<Label>(text, kWordsText);
        label.setPos(kIndent, top);
        // Follows the label's real bottom edge, so the row below clears the sentence whatever its
        // height.
        top = label.Area().bottom() + kGap / 2;
      };
      heading("Giải:", top + kWordsText.LineHeight() / 2);
      caption(story.FirstLine);
      SolutionRow first(Work(), *answer_, kRowStyle);
      number(first, story.Total);
      sign(first, ":");
      number(first, story.Groups).Text("=");
      number(first, story.Share).Unit(story.FirstUnit, 1, UnitLabel::Brackets::Round);
      place(first);
      caption(story.SecondLine);
      SolutionRow second(Work(), *answer_, kRowStyle);
      number(second, story.SecondLeft());
      sign(second, story.SecondSign());
      number(second, story.SecondRight());
      // Lets the factors of d x q be swapped, but not the terms of Y : d. It is called while the
      // right-hand number is still the last box; after the result is added, LastBox() - 2 would
      // point elsewhere.
      if (!story.AsksCount) answer_->AllowAnyOrder({second.LastBox() - 2, second.LastBox()});
      second.Text("=");
      number(second, story.Result).Unit(story.SecondUnit, 1, UnitLabel::Brackets::Round);
      place(second);
    }
    // Outside both conditions, so the answer row is present in each form of the problem.
    heading("Đáp số:", top + kRowStyle.BoxHeight / 2);
    SolutionRow answer(Work(), *answer_, kRowStyle);
    number(answer, story.Result).Unit(story.SecondUnit, 1);
    place(answer);
  }

  void ShowCorrectAnswer(bool shown) override {
    ExerciseWindow::ShowCorrectAnswer(shown);
    // Null while the fault label is shown, when there is no solution to reveal.
    if (answer_) answer_->ShowSolution(shown);
  }

  bool missing_ = false;
  // Refers to the solution made by SetAnswer for the current layout; replaced or cleared at the
  // next one.
  WorkedSolution* answer_ = nullptr;
};

}  // namespace

void AddUnitReductionWindow(ExerciseList& list) { list.Add<frmTQUnitReduction>("frmTQUnitReduction"); }

}  // namespace quorvia
