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
class MotionWindow final : public StoryTableWindow<MotionRecord> {
 public:
  explicit MotionWindow(Classroom& classroom)
      : StoryTableWindow(classroom, 0, story_look::kDecimalKeypad, InputPanel(TeacherPanel::Motion),
                         kMotionTemplateFile, DataSource::LoadMotionTemplates, FeedbackPictures::Exact) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    using namespace motion;
    problem.ProblemOption =
        problem.ProblemVariant == kAsksTime ? kAsksWorking : Random().RandomBetween(kAsksWorking, kAsksAnswerAlone);
    if (problem.ProblemVariant != kAsksTime) problem.UnitIndex = kWholeTime;
    missing_stories_ = !DrawMotion(problem, Stories(), Random());
  }

  void LayOutProblem(const Problem& problem) override {
    answer_ = nullptr;
    const std::vector<MotionRecord> stories = Stories();
    if (missing_stories_ || problem.ProblemMode < 0 || problem.ProblemMode >= std::ssize(stories) ||
        !IsSoundMotion(problem)) {
      Work().Add<Label>(TableFault(kMotionTemplateFile), story_look::kStory);
      return;
    }
    const MotionStory told = TellMotion(problem, stories[problem.ProblemMode]);
    StartSolution("Giải bài toán sau:");

    StoryColumn column(Work(), *answer_, story_look::kDecimalColumnWidth, story_look::kDecimalIndent);
    // A speed such as km/giờ stays on one line.
    column.Story(told.Question);
    if (told.WithWorking) WriteWorking(column, told);
    column.Answer([&](SolutionRow& answer) { WriteAnswer(answer, told); });
  }

  static SolutionRow& Number(SolutionRow& row, const QString& expected, int length = 0) {
    return row.Entry(expected, Judged::AsText, length > 0 ? length : LengthOf(expected), story_look::kDecimalKeys);
  }
  static SolutionRow& Sign(SolutionRow& row, const QString& expected) {
    return row.Entry(expected, Judged::AsText, 1, story_look::kTimesOrDivideKeys);
  }
  // A fraction in two boxes, right at its value.
  void Fraction(SolutionRow& row, const QString& numerator, const QString& denominator, int length) {
    row.Fraction([&](SolutionRow& above) { Number(above, numerator, length); },
                 [&](SolutionRow& below) { Number(below, denominator, kDenominatorLength); });
    answer_->JudgeAsFraction(row.LastBox() - 1, row.LastBox());
  }
  static void HoursAndMinutes(SolutionRow& row, const MotionStory& told, const QString& hour_unit,
                              const QString& minute_unit) {
    Number(row, told.Hours).Text(hour_unit);
    Number(row, told.Minutes, 2).Text(minute_unit);
  }
  // A row of fractions is as tall as they are; its solutions show under their boxes, above the bars too.
  static void PlaceRow(StoryColumn& column, SolutionRow& row) {
    double& top = column.Top();
    const double height = std::max(row.Place(story_look::kDecimalIndent, 0).Area().height(), story_look::kBoxHeight);
    const double above = row.HasFraction() ? story_look::kSolutionRoom : 0;
    row.Place(story_look::kDecimalIndent, top + above + height / 2);
    top += above + height + story_look::kSolutionRoom + (row.HoldsDecimal() ? story_look::kCommaRoom : 0);
  }

  // The heading, the sentence and the rows of the working: the calculation of what is asked, and for a fraction of an
  // hour its hours and minutes.
  void WriteWorking(StoryColumn& column, const MotionStory& told) {
    column.WorkingHeading("Giải:");
    column.Caption(told.Sentence);
    SolutionRow first = column.Row();
    switch (told.Kind) {
      case MotionKind::Speed:
        Number(first, told.Distance);
        Sign(first, ":");
        Number(first, told.Time).Text("=");
        Number(first, told.Speed).Text(told.ResultUnit);
        break;
      case MotionKind::Distance: {
        // Either factor fits either box.
        const int length = std::max(LengthOf(told.Speed), LengthOf(told.Time));
        Number(first, told.Speed, length);
        Sign(first, "x");
        Number(first, told.Time, length).Text("=");
        answer_->AllowAnyOrder({first.LastBox() - 2, first.LastBox()});
        Number(first, told.Distance).Text(told.ResultUnit);
        break;
      }
      case MotionKind::WholeTime:
      case MotionKind::Minutes:
        Number(first, told.Distance);
        Sign(first, ":");
        Number(first, told.Speed).Text("=");
        Number(first, told.Time).Text(told.TimeUnit);
        if (told.Kind == MotionKind::Minutes) HoursAndMinutes(first.Text("="), told, told.HourUnit, told.TimeUnit);
        break;
      case MotionKind::FractionOfHour:
        Number(first, told.Distance);
        Sign(first, ":");
        Number(first, told.Speed).Text("=");
        Fraction(first, told.Time, "60", LengthOf(told.Time) + 1);
        first.Text(told.TimeUnit);
        break;
    }
    PlaceRow(column, first);
    if (told.Kind == MotionKind::FractionOfHour) {
      SolutionRow second = column.Row();
      Fraction(second, told.Time, "60", LengthOf(told.Time) + 1);
      second.Text(told.TimeUnit + " =");
      Number(second, told.Hours);
      Fraction(second, told.Minutes, "60", 2);
      second.Text(told.TimeUnit + " =");
      HoursAndMinutes(second, told, told.TimeUnit, told.MinuteUnit);
      PlaceRow(column, second);
    }
  }

  void WriteAnswer(SolutionRow& answer, const MotionStory& told) {
    switch (told.Kind) {
      case MotionKind::Speed:
        Number(answer, told.Speed).Text(told.AnswerUnit);
        break;
      case MotionKind::Distance:
        Number(answer, told.Distance).Text(told.AnswerUnit);
        break;
      case MotionKind::WholeTime:
        Number(answer, told.Time).Text(told.AnswerUnit);
        break;
      case MotionKind::Minutes:
        HoursAndMinutes(answer, told, told.HourUnit, told.TimeUnit);
        break;
      case MotionKind::FractionOfHour:
        HoursAndMinutes(answer, told, told.TimeUnit, told.MinuteUnit);
        break;
    }
  }
};

}  // namespace

void AddMotionWindow(ExerciseList& list) { list.Add<MotionWindow>("frmTQphysics"); }

}  // namespace quorvia
