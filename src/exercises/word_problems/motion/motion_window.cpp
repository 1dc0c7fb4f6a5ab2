#include "core/files/file_faults.h"
#include "core/tables/data_source.h"
#include "exercises/word_problems/motion/motion_story.h"
#include "exercises/word_problems/template_work.h"
#include "exercises/word_problems/word_problem_exercises.h"
#include "exercises/word_problems/worked_story.h"
#include "platform/media/media_library.h"
#include "platform/stage/label.h"
#include "platform/stage/screen.h"
#include "services/blocks/lines/solution_row.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

constexpr int kDenominatorLength = 2;

int LengthOf(const QString& entry) { return std::max(static_cast<int>(entry.size()), 1); }

// Distance, speed and time: one found from the other two, in a line of working and the answer, or in the answer
// alone; a time in minutes is then turned into hours and minutes, and one in a fraction of an hour into a mixed
// number and so into hours and minutes.
class frmTQphysics final : public StoryTableWindow<TQphysics> {
 public:
  explicit frmTQphysics(Classroom& classroom)
      : StoryTableWindow(classroom, 0, story_look::kDecimalKeypad, InputPanel(InputWindow::frmInputData2, 7),
                         kMotionTemplateFile, DataSource::LoadMotionTemplates, 2) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    problem.ProblemOption = problem.ProblemVariant == 3 ? 0 : Random().RandomBetween(0, 1);
    if (problem.ProblemVariant != 3) problem.UnitIndex = 0;
    missing_stories_ = !DrawMotion(problem, Stories(), Random());
  }

  void LayOutProblem(const Problem& problem) override {
    answer_ = nullptr;
    const std::vector<TQphysics> stories = Stories();
    if (missing_stories_ || problem.ProblemMode < 0 || problem.ProblemMode >= std::ssize(stories) ||
        !IsSoundMotion(problem)) {
      Work().Add<Label>(TableFault(kMotionTemplateFile), story_look::kStory);
      return;
    }
    const MotionStory told = TellMotion(problem, stories[problem.ProblemMode]);
    StartSolution("Giải bài toán sau:");

    StoryColumn column(Work(), *answer_, story_look::kDecimalColumnWidth, story_look::kDecimalIndent);
    // A speed such as km/giờ stays on one line.
    column.Story(QString(told.Question).replace(u'/', QString(u'/') + QChar(0x2060)));
    const auto number = [&](SolutionRow& row, const QString& expected, int length = 0) -> SolutionRow& {
      return row.Entry(expected, Judged::AsText, length > 0 ? length : LengthOf(expected), story_look::kDecimalKeys);
    };
    const auto sign = [&](SolutionRow& row, const QString& expected) -> SolutionRow& {
      return row.Entry(expected, Judged::AsText, 1, story_look::kTimesOrDivideKeys);
    };
    // A fraction in two boxes, right at its value.
    const auto fraction = [&](SolutionRow& row, const QString& numerator, const QString& denominator, int length) {
      row.Fraction([&](SolutionRow& above) { number(above, numerator, length); },
                   [&](SolutionRow& below) { number(below, denominator, kDenominatorLength); });
      answer_->JudgeAsFraction(row.LastBox() - 1, row.LastBox());
    };
    const auto place = [&](SolutionRow& row) {
      // A row of fractions is as tall as they are; its solutions show under their boxes, above the bars too.
      double& top = column.Top();
      const double height = std::max(row.Place(story_look::kDecimalIndent, 0).Area().height(), story_look::kBoxHeight);
      const double above = row.HasFraction() ? story_look::kSolutionRoom : 0;
      row.Place(story_look::kDecimalIndent, top + above + height / 2);
      top += above + height + story_look::kSolutionRoom;
    };
    const auto hours_and_minutes = [&](SolutionRow& row, const QString& hour_unit, const QString& minute_unit) {
      number(row, told.Hours).Text(hour_unit);
      number(row, told.Minutes, 2).Text(minute_unit);
    };

    if (told.WithWorking) {
      column.WorkingHeading("Giải:");
      column.Caption(told.Sentence);
      SolutionRow first = column.Row();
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
      if (told.Kind == MotionKind::FractionOfHour) {
        SolutionRow second = column.Row();
        fraction(second, told.Time, "60", LengthOf(told.Time) + 1);
        second.Text(told.TimeUnit + " =");
        number(second, told.Hours);
        fraction(second, told.Minutes, "60", 2);
        second.Text(told.TimeUnit + " =");
        hours_and_minutes(second, told.TimeUnit, told.MinuteUnit);
        place(second);
      }
    }
    column.Answer([&](SolutionRow& answer) {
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
        case MotionKind::Minutes:
          hours_and_minutes(answer, told.HourUnit, told.TimeUnit);
          break;
        case MotionKind::FractionOfHour:
          hours_and_minutes(answer, told.TimeUnit, told.MinuteUnit);
          break;
      }
    });
  }
};

}  // namespace

void AddMotionWindow(ExerciseList& list) { list.Add<frmTQphysics>("frmTQphysics"); }

}  // namespace quorvia
