/*
 * Lays out a page about speed, distance and time on which the pupil fills in boxes.
 * MakeFormProblem draws the slots of a problem and keeps a failed draw in missing_; LayOutProblem
 * checks the slots against the table, has TellMotion turn them into texts and builds the page
 * downwards: question, working or its sentence alone, answer. The rows of boxes are tied to the
 * WorkedSolution behind answer_, through which ShowCorrectAnswer later shows or hides the
 * solutions. The table is loaded once for drawing and again for laying out, so ProblemMode is
 * checked against the second reading before it is used as an index.
 */
#include <cmath>

#include "core/files/file_faults.h"
#include "core/tables/data_source.h"
#include "exercises/word_problems/motion_story.h"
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
constexpr auto kNumberKeys = "0123456789,";
constexpr auto kSignKeys = "x:";
const TextStyle kStoryText{.Points = 16, .Colour = palette::kGiven.OnBoard, .Typeface = Face::Sans};
const TextStyle kHeadingText{.Points = 17, .Colour = palette::kHeading.OnBoard};
const TextStyle kWordsText{.Points = 16, .Colour = palette::kGiven.OnBoard, .Typeface = Face::Sans, .Bold = false};
const TextStyle kEntryText{.Points = 19, .Colour = palette::kEntry.OnBoard, .Typeface = Face::Sans};
const SolutionRowStyle kRowStyle{.Given = kWordsText, .Entry = {.Text = kEntryText}, .BoxHeight = 560, .Gap = 70};
// Room under a row for the solution of its boxes, and above and below a row of fractions.
constexpr double kSolutionRoom = 380;
// Fits "60", the denominator of each fraction written here.
constexpr int kDenominatorLength = 2;

// An empty entry counts as one character, so no box gets length 0; "12,5" gives 4.
int LengthOf(const QString& entry) { return std::max(static_cast<int>(entry.size()), 1); }

// Distance, speed and time: one found from the other two, in a line of working and the answer, or in the answer
// alone; a time in minutes is then turned into hours and minutes, and one in a fraction of an hour into a mixed
// number and so into hours and minutes.
class frmTQphysics final : public ExerciseWindow {
 public:
  explicit frmTQphysics(Classroom& classroom)
      : ExerciseWindow(classroom, {.Background = 0,
                                   .Layout = kWideBoardWithKeyColumn,
                                   .Keypad = kKeypad,
                                   .Input = InputPanel(InputWindow::frmInputData2, 7),
                                   .Lock = TypingLock::HiddenKeypad}) {}

 private:
  // The stories of the table; none when it cannot be read.
  std::vector<TQphysics> Stories() {
    // A missing file and a failed load both end in an empty vector, which needs no error path of
    // its own: DrawMotion returns false on it, and no ProblemMode passes the bounds check in
    // LayOutProblem.
    const QString path = Display().Media().FindFile(kMotionTemplateFile);
    if (path.isEmpty()) return {};
    auto stories = DataSource::LoadMotionTemplates(path);
    return stories ? std::move(*stories) : std::vector<TQphysics>{};
  }

  void MakeFormProblem(Problem& problem) override {
    // A time (3) is asked with its working; a speed or a distance may also ask for the answer
    // alone. This slot and UnitIndex are settled before DrawMotion, which picks a story by the
    // problem's kind.
    problem.ProblemOption = problem.ProblemVariant == 3 ? 0 : Random().RandomBetween(0, 1);
    // UnitIndex tells how a time is asked, so a time keeps the one it came with and the other
    // variants go back to 0.
    if (problem.ProblemVariant != 3) problem.UnitIndex = 0;
    missing_ = !DrawMotion(problem, Stories(), Random());
  }

  void OpenTeacherInput() override {
    // Forgets an earlier failed draw. While missing_ is true, LayOutProblem shows the table fault
    // whatever the slots hold.
    missing_ = false;
    ExerciseWindow::OpenTeacherInput();
  }

  void LayOutProblem(const Problem& problem) override {
    // Cleared before the early return below, so that a page with only the table fault leaves no
    // pointer to the solution of the problem before it.
    answer_ = nullptr;
    const std::vector<TQphysics> stories = Stories();
    // The bounds come before any use of stories[ProblemMode]: with five stories, 0 to 4 pass.
    // Numbers that do not fit together end on the same fault page.
    if (missing_ || problem.ProblemMode < 0 || problem.ProblemMode >= std::ssize(stories) || !IsSoundMotion(problem)) {
      Work().Add<Label>(TableFault(kMotionTemplateFile), kStoryText);
      return;
    }
    const MotionStory told = TellMotion(problem, stories[problem.ProblemMode]);
    Frame().SetInstruction("Giải bài toán sau:");
    // Has to come before the first row, since each SolutionRow takes *answer_ to hold its boxes.
    answer_ = &SetAnswer<WorkedSolution>();

    // Estimates the wrapped lines from the width of the text on a single line, with 8 % more for
    // lines that break early: a width of 20000 becomes 21600, which is 2.4 columns and so 3 lines.
    // An empty question still gets one line.
    const int lines = static_cast<int>(std::ceil(kStoryText.Width(told.Question) * 1.08 / kWidth));
    const double question_height = std::max(lines, 1) * kStoryText.LineHeight() * 1.1;
    // A speed such as km/giờ stays on one line.
    const QString question = QString(told.Question).replace(u'/', QString(u'/') + QChar(0x2060));
    // Shows the copy with a word joiner (U+2060) after each slash, which forbids a line break
    // there; the width above was measured without the joiners.
    Named("LblDeB",
          Work().Add<Label>(question, kStoryText, QRectF(0, 0, kWidth, question_height), Qt::AlignLeft | Qt::AlignTop));
    // The running upper edge of what comes next. The lambdas below hold it by reference; caption
    // and place move it down and heading does not, so they must be called in reading order.
    double top = question_height + kGap;

    // Centres the text on `middle` at the left edge. As top stays put, a caption that follows
    // starts at kIndent beside the heading, not under it.
    const auto heading = [&](const QString& text, double middle) -> Label& {
      auto& label = Work().Add<Label>(text, kHeadingText);
      label.setPos(0, middle - label.Rect().height() / 2);
      return label;
    };
    const auto caption = [&](const QString& text) {
      auto& label = Work().Add<Label>(text, kWordsText);
      label.setPos(kIndent, top);
      top = label.Area().bottom() + kGap / 2;
    };
    // Length 0 means a box as long as the expected entry.
    const auto number = [&](SolutionRow& row, const QString& expected, int length = 0) -> SolutionRow& {
      return row.Entry(expected, Judged::AsText, length > 0 ? length : LengthOf(expected), kNumberKeys);
    };
    const auto sign = [&](SolutionRow& row, const QString& expected) -> SolutionRow& {
      return row.Entry(expected, Judged::AsText, 1, kSignKeys);
    };
    // A fraction in two boxes, right at its value.
    const auto fraction = [&](SolutionRow& row, const QString& numerator, const QString& denominator, int length) {
      row.Fraction([&](SolutionRow& above) { number(above, numerator, length); },
                   [&](SolutionRow& below) { number(below, denominator, kDenominatorLength); });
      // The numerator and the denominator are the last two boxes only until another entry is
      // added, so this follows row.Fraction at once.
      answer_->JudgeAsFraction(row.LastBox() - 1, row.LastBox());
    };
    const auto place = [&](SolutionRow& row) {
      // A row of fractions is as tall as they are; its solutions show under their boxes, above the bars too.
      const double height = std::max(row.Place(kIndent, 0).Area().height(), kRowStyle.BoxHeight);
      const double above = row.HasFraction() ? kSolutionRoom : 0;
      row.Place(kIndent, top + above + height / 2);
      top += above + height + kSolutionRoom;
    };
    // The minute box is two long whatever the entry, so 5 and 45 get equal boxes; the hour box
    // follows its entry.
    const auto hours_and_minutes = [&](SolutionRow& row, const QString& hour_unit, const QString& minute_unit) {
      number(row, told.Hours).Text(hour_unit);
      number(row, told.Minutes, 2).Text(minute_unit);
    };

    if (told.WithWorking) {
      heading("Giải:", top + kWordsText.LineHeight() / 2);
      caption(told.Sentence);
      SolutionRow first(Work(), *answer_, kRowStyle);
      switch (told.Kind) {
        case MotionKind::Speed:
          number(first, told.Distance);
          sign(first, ":");
          number(first, told.Time).Text("=");
          number(first, told.Speed).Text(told.ResultUnit);
          break;
        case MotionKind::Distance: {
          // Either factor fits either box.
          const int length = std::max(LengthOf(told.Speed), LengthOf(told.Time));
          number(first, told.Speed, length);
          sign(first, "x");
          number(first, told.Time, length).Text("=");
          // At this point the last three boxes are speed, sign and time, so LastBox() - 2 and
          // LastBox() are the two factors. After the distance is entered the same indices would
          // point elsewhere.
          answer_->AllowAnyOrder({first.LastBox() - 2, first.LastBox()});
          number(first, told.Distance).Text(told.ResultUnit);
          break;
        }
        case MotionKind::WholeTime:
        case MotionKind::Minutes:
          number(first, told.Distance);
          sign(first, ":");
          number(first, told.Speed).Text("=");
          number(first, told.Time).Text(told.TimeUnit);
          // The conversion goes on in the same row: a time of 150 minutes reads as 150 = 2 hours
          // 30 minutes after the division.
          if (told.Kind == MotionKind::Minutes) hours_and_minutes(first.Text("="), told.HourUnit, told.TimeUnit);
          break;
        case MotionKind::FractionOfHour:
          number(first, told.Distance);
          sign(first, ":");
          number(first, told.Speed).Text("=");
          fraction(first, told.Time, "60", LengthOf(told.Time) + 1);
          first.Text(told.TimeUnit);
          break;
      }
      place(first);
      // Repeats the fraction and turns it into a mixed number, then into hours and minutes: for a
      // time of 90, 90/60 = 1 30/60 = 1 hour 30 minutes.
      if (told.Kind == MotionKind::FractionOfHour) {
        SolutionRow second(Work(), *answer_, kRowStyle);
        fraction(second, told.Time, "60", LengthOf(told.Time) + 1);
        second.Text(told.TimeUnit + " =");
        number(second, told.Hours);
        fraction(second, told.Minutes, "60", 2);
        second.Text(told.TimeUnit + " =");
        hours_and_minutes(second, told.TimeUnit, told.MinuteUnit);
        place(second);
      }
    } else {
      // Without working the sentence is still shown, with no heading beside it, and moves top down
      // for the answer.
      caption(told.Sentence);
    }
    // The heading and the answer row share the middle top + BoxHeight / 2, so they stand on one
    // line. The label is kept because its right edge decides where the row starts.
    const Label& answer_heading = heading("Đáp số:", top + kRowStyle.BoxHeight / 2);
    SolutionRow answer(Work(), *answer_, kRowStyle);
    switch (told.Kind) {
      case MotionKind::Speed:
        number(answer, told.Speed).Text(told.AnswerUnit);
        break;
      case MotionKind::Distance:
        number(answer, told.Distance).Text(told.AnswerUnit);
        break;
      case MotionKind::WholeTime:
        number(answer, told.Time).Text(told.AnswerUnit);
        break;
      // TimeUnit is the minute here and the hour in the next case, so it changes from second unit
      // to first.
      case MotionKind::Minutes:
        hours_and_minutes(answer, told.HourUnit, told.TimeUnit);
        break;
      case MotionKind::FractionOfHour:
        hours_and_minutes(answer, told.TimeUnit, told.MinuteUnit);
        break;
    }
    // Starts at kIndent, or further right if the heading reaches past it: a right edge at 1500
    // gives 1610.
    answer.Place(std::max(kIndent, answer_heading.Area().right() + kGap), top + kRowStyle.BoxHeight / 2);
  }

  void ShowCorrectAnswer(bool shown) override {
    ExerciseWindow::ShowCorrectAnswer(shown);
    // There is no solution to show when the page holds only the table fault.
    if (answer_) answer_->ShowSolution(shown);
  }

  // Set by each draw and cleared when the teacher's input opens; read by LayOutProblem.
  bool missing_ = false;
  // Refers to the object that SetAnswer returned and is not deleted here; null while the page
  // shows the table fault.
  WorkedSolution* answer_ = nullptr;
};

}  // namespace

void AddMotionWindow(ExerciseList& list) { list.Add<frmTQphysics>("frmTQphysics"); }

}  // namespace quorvia
