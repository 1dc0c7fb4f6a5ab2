/*
 * Builds the window for percentage problems, asked in numbers or as a story from a table, and adds
 * it to the exercise list. MakeFormProblem draws the mode, the option and the numbers;
 * LayOutProblem turns the finished problem into text and judged boxes, reading the table again to
 * find the story by its index. A flag tells the layout that no story could be drawn, so that a
 * note stands above the question. The layout runs downwards on one running height, and
 * ShowCorrectAnswer later works on the answer object made there.
 */
#include <cmath>

#include "core/files/file_faults.h"
#include "core/tables/data_source.h"
#include "exercises/word_problems/percent_story.h"
#include "exercises/word_problems/word_problem_exercises.h"
#include "platform/media/media_library.h"
#include "platform/stage/label.h"
#include "platform/stage/screen.h"
#include "services/blocks/solution_row.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

constexpr auto kKeypad = "SoNhanChiaPhay.swf";
constexpr double kWidth = 9000;
constexpr double kIndent = 1100;
constexpr double kGap = 110;
// Number boxes take digits and a comma, sign boxes only the two signs; LayOutProblem chooses the
// set by the text of the entry.
constexpr auto kNumberKeys = "0123456789,";
constexpr auto kSignKeys = "x:";
const TextStyle kStoryText{.Points = 16, .Colour = palette::kGiven.OnBoard, .Typeface = Face::Sans};
const TextStyle kHeadingText{.Points = 17, .Colour = palette::kHeading.OnBoard};
const TextStyle kWordsText{.Points = 16, .Colour = palette::kGiven.OnBoard, .Typeface = Face::Sans, .Bold = false};
const TextStyle kNoteText{.Points = 13, .Colour = palette::kSolution.OnBoard, .Typeface = Face::Sans, .Bold = false};
const TextStyle kEntryText{.Points = 19, .Colour = palette::kEntry.OnBoard, .Typeface = Face::Sans};
const SolutionRowStyle kRowStyle{.Given = kWordsText, .Entry = {.Text = kEntryText}, .BoxHeight = 560, .Gap = 70};
// The 560 repeats BoxHeight of kRowStyle, so the two must change together.
constexpr double kRowPitch = 560 + 380;

// The percentage that one number is of another, a percentage of a number, or the number of which a percentage is
// known: in numbers or in a story, worked in one line and answered, or answered alone.
class frmTQPercentRation final : public ExerciseWindow {
 public:
  explicit frmTQPercentRation(Classroom& classroom)
      : ExerciseWindow(classroom, {.Background = 3,
                                   .Layout = kWideBoardWithKeyColumn,
                                   .Keypad = kKeypad,
                                   .Input = InputPanel(InputWindow::frmInputDiemDt, 19),
                                   .Lock = TypingLock::HiddenKeypad}) {}

 private:
  // The stories of the table; none when it cannot be read.
  std::vector<PercentRatio> Stories() {
    // The table is read anew on each call. A missing file and a failed load both give an empty
    // list, so callers need only check the range of their index.
    const QString path = Display().Media().FindFile(kPercentTemplateFile);
    if (path.isEmpty()) return {};
    auto stories = DataSource::LoadPercentTemplates(path);
    return stories ? std::move(*stories) : std::vector<PercentRatio>{};
  }

  void MakeFormProblem(Problem& problem) override {
    problem.ProblemMode = Random().RandomBetween(1, 2);
    problem.ProblemOption = problem.ProblemMode == 2 ? Random().RandomBetween(0, 1) : 0;
    missing_stories_ = false;
    if (DrawPercentage(problem, Stories(), Random())) return;
    // Without stories the problem is asked in numbers, with its working.
    missing_stories_ = true;
    // The mode must go back to 1 here: with mode 2 and no story, LayOutProblem would show nothing
    // but the table fault.
    problem.ProblemMode = 1;
    problem.ProblemOption = 0;
    DrawPercentage(problem, {}, Random());
  }

  void OpenTeacherInput() override {
    // This problem does not come from MakeFormProblem, so a note left from an earlier draw must
    // not stand above it. The flag is cleared before the base call, whatever that call lays out.
    missing_stories_ = false;
    ExerciseWindow::OpenTeacherInput();
  }

  void LayOutProblem(const Problem& problem) override {
    // Reset first, because the early return below sets no new answer and ShowCorrectAnswer would
    // otherwise use that of the previous problem.
    answer_ = nullptr;
    std::optional<PercentRatio> story;
    if (problem.ProblemMode == 2) {
      const std::vector<PercentRatio> stories = Stories();
      // QuestionType is a place in the table. With 12 stories 0 to 11 are found; 12 leaves the
      // story empty, which ends in the fault label below.
      if (problem.QuestionType >= 0 && problem.QuestionType < std::ssize(stories))
        story = stories[problem.QuestionType];
    }
    if (!IsSoundPercentage(problem) || (problem.ProblemMode == 2 && !story)) {
      Work().Add<Label>(TableFault(kPercentTemplateFile), kStoryText);
      return;
    }
    const PercentStory told = TellPercentage(problem, story);
    Frame().SetInstruction("Giải bài toán sau:");
    answer_ = &SetAnswer<WorkedSolution>();
    // One length serves all the number boxes: entries "100" and "25" with the answer "12,5" give a
    // longest of 4, so each box takes 5 characters.
    int longest = static_cast<int>(told.Answer.size());
    if (told.WithWorking) {
      for (const QString& entry : told.Working) longest = std::max(longest, static_cast<int>(entry.size()));
    }
    const int length = longest + 1;

    double top = 0;
    if (missing_stories_) {
      auto& note = Work().Add<Label>(TableFault(kPercentTemplateFile), kNoteText);
      top = note.Rect().height() + kGap;
    }
    // The 1.08 allows for the room lost by wrapping: a question 17000 wide counts as 18360, which
    // over 9000 makes 3 lines.
    const int lines = static_cast<int>(std::ceil(kStoryText.Width(told.Question) * 1.08 / kWidth));
    const double question_height = std::max(lines, 1) * kStoryText.LineHeight() * 1.1;
    Named("LblDeB", Work().Add<Label>(told.Question, kStoryText, QRectF(0, top, kWidth, question_height),
                                      Qt::AlignLeft | Qt::AlignTop));
    top += question_height + kGap;

    const auto heading = [&](const QString& text, double middle) -> Label& {
      auto& label = Work().Add<Label>(text, kHeadingText);
      label.setPos(0, middle - label.Rect().height() / 2);
      return label;
    };
    // Unlike heading, this moves top down, so a heading that belongs beside the caption has to be
    // placed before it.
    const auto caption = [&](const QString& text) {
      auto& label = Work().Add<Label>(text, kWordsText);
      label.setPos(kIndent, top);
      top = label.Area().bottom() + kGap / 2;
    };
    const auto unit = [&](SolutionRow& row, const QString& text) {
      if (!text.isEmpty()) row.Text(text);
    };

    if (told.WithWorking) {
      heading("Giải:", top + kWordsText.LineHeight() / 2);
      caption(told.AnswerLine);
      SolutionRow row(Work(), *answer_, kRowStyle);
      const std::vector<int> equals = told.EqualsBefore();
      for (int i = 0; i < std::ssize(told.Working); ++i) {
        if (std::ranges::find(equals, i) != equals.end()) row.Text("=");
        const bool sign = told.Working[i] == "x" || told.Working[i] == ":";
        if (sign) {
          row.Entry(told.Working[i], Judged::AsText, 1, kSignKeys);
        } else {
          row.Entry(told.Working[i], Judged::ByValue, length, kNumberKeys);
        }
        // Entry 2 is the second factor. The sign has a box of its own between the factors, so the
        // first factor is two boxes back, and 6 x 25 passes as 25 x 6.
        if (i == 2 && told.HasSwappableFactors()) answer_->AllowAnyOrder({row.LastBox() - 2, row.LastBox()});
      }
      unit(row, told.WorkingUnit);
      row.Place(kIndent, top + kRowStyle.BoxHeight / 2);
      top += kRowPitch;
    } else {
      caption(told.AnswerLine);
    }
    const Label& answer_heading = heading("Đáp số:", top + kRowStyle.BoxHeight / 2);
    SolutionRow answer(Work(), *answer_, kRowStyle);
    answer.Entry(told.Answer, Judged::ByValue, length, kNumberKeys);
    unit(answer, told.AnswerUnit);
    // The row starts at the common indent unless the heading reaches further, in which case it
    // starts a gap after the heading.
    answer.Place(std::max(kIndent, answer_heading.Area().right() + kGap), top + kRowStyle.BoxHeight / 2);
  }

  void ShowCorrectAnswer(bool shown) override {
    ExerciseWindow::ShowCorrectAnswer(shown);
    if (answer_) answer_->ShowSolution(shown);
  }

  bool missing_stories_ = false;
  WorkedSolution* answer_ = nullptr;
};

}  // namespace

void AddPercentWindow(ExerciseList& list) { list.Add<frmTQPercentRation>("frmTQPercentRation"); }

}  // namespace quorvia
