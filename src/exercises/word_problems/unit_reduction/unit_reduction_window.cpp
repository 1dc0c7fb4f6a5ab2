/*
 * Poses a story problem and lays it out as boxes to fill in, with as much of the working as
 * ProblemOption asks for. MakeFormProblem draws the slots and LayOutProblem rebuilds the whole
 * story from them, each reading the table through Stories(). A failed draw is carried between the
 * two in missing_stories_, and the layout then shows a table fault in place of the story. Boxes
 * enter the shared solution in the order in which the rows are written.
 */
#include "core/files/file_faults.h"
#include "core/tables/data_source.h"
#include "exercises/word_problems/template_work.h"
#include "exercises/word_problems/unit_reduction/unit_reduction_story.h"
#include "exercises/word_problems/word_problem_exercises.h"
#include "exercises/word_problems/worked_story.h"
#include "platform/media/media_library.h"
#include "platform/stage/label.h"
#include "platform/stage/screen.h"
#include "services/blocks/lines/solution_row.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

constexpr auto kKeypad = "daysodoc.swf";
constexpr double kWidth = 8000;
constexpr double kIndent = 1500;  // of the rows, after their heading
constexpr int kLength = 7;
constexpr auto kKeys = "0123456789+-x:";

QString Number(Whole value) { return QString::number(value); }

// A word problem solved by first finding what one item comes to: the summary, two lines of working and the answer.
class UnitReductionWindow final : public StoryTableWindow<StoryRecord> {
 public:
  explicit UnitReductionWindow(Classroom& classroom)
      : StoryTableWindow(classroom, 3, kKeypad, InputPanel(TeacherPanel::UnitReduction), kUnitReductionTemplateFile,
                         DataSource::LoadUnitReductionTemplates) {}

 private:
  void OpenTeacherInput() override {
    if (!AskTeacher()) return;
    // Cleared before Pose, or a draw that failed earlier would make the layout show the table
    // fault instead of the teacher's problem. A refused dialogue leaves the flag and the problem
    // alone.
    missing_stories_ = false;
    Pose(Context().CurrentProblem);
  }

  void MakeFormProblem(Problem& problem) override {
    problem.ProblemOption = Random().RandomBetween(unit_reduction::kWithSummary, unit_reduction::kAnswerAlone);
    missing_stories_ = !DrawUnitReduction(problem, Stories(), Random());
  }

  void LayOutProblem(const Problem& problem) override {
    // Cleared before the early return below, so that ShowCorrectAnswer finds no solution when only
    // the fault label is shown.
    answer_ = nullptr;
    const std::vector<StoryRecord> stories = Stories();
    // The index is tested against the table as just read, which may be empty; only after this may
    // it be used on `stories`.
    if (missing_stories_ || problem.ProblemKind < 0 || problem.ProblemKind >= std::ssize(stories) ||
        !IsWholeUnitReduction(problem)) {
      Work().Add<Label>(TableFault(kUnitReductionTemplateFile), story_look::kStory);
      return;
    }
    const UnitReductionStory story = TellUnitReduction(problem, stories[problem.ProblemKind]);
    // Sets answer_, which the column dereferences on the next line.
    StartSolution("Giải bài toán:");

    StoryColumn column(Work(), *answer_, kWidth, kIndent);
    column.Story(story.Question);
    // Returns the row, so that the words or the unit after a box can be chained to it.
    const auto number = [&](SolutionRow& row, Whole value) -> SolutionRow& {
      return row.Entry(Number(value), Judged::AsNaturalNumber, kLength, kKeys);
    };
    const auto sign = [&](SolutionRow& row, const QString& expected) -> SolutionRow& {
      return row.Entry(expected, Judged::AsText, 1, kKeys);
    };

    if (problem.ProblemOption == unit_reduction::kWithSummary) {
      column.Heading("Tóm tắt:", column.Top() + story_look::kBoxHeight / 2);
      SolutionRow first = column.Row();
      number(first, story.SummaryValues[0]).Text(story.Summary[0]);
      number(first, story.SummaryValues[1]).Text(story.Summary[1]);
      column.Place(first);
      SolutionRow second = column.Row();
      number(second, story.SummaryValues[2]).Text(story.Summary[2]);
      column.Place(second);
    }
    if (problem.ProblemOption != unit_reduction::kAnswerAlone) {
      // Comes before the caption, which moves the column's top down; the two would otherwise not
      // stand side by side.
      column.WorkingHeading("Giải:");
      column.Caption(story.FirstLine);
      SolutionRow first = column.Row();
      number(first, story.Total);
      sign(first, ":");
      number(first, story.Groups).Text("=");
      number(first, story.Share).Unit(story.FirstUnit, 1, UnitLabel::Brackets::Round);
      column.Place(first);
      column.Caption(story.SecondLine);
      SolutionRow second = column.Row();
      number(second, story.SecondLeft());
      sign(second, story.SecondSign());
      number(second, story.SecondRight());
      // A product may be written either way, 5 x 7 or 7 x 5; a division may not. The boxes are the
      // last one and the one two before it, with the sign between, so this has to run before the
      // result adds another box.
      if (!story.AsksCount) answer_->AllowAnyOrder({second.LastBox() - 2, second.LastBox()});
      second.Text("=");
      number(second, story.Result).Unit(story.SecondUnit, 1, UnitLabel::Brackets::Round);
      column.Place(second);
    }
    // The answer is laid out for every ProblemOption, and on its own for kAnswerAlone.
    column.Heading("Đáp số:", column.Top() + story_look::kBoxHeight / 2);
    SolutionRow answer = column.Row();
    number(answer, story.Result).Unit(story.SecondUnit, 1);
    column.Place(answer);
  }
};

}  // namespace

void AddUnitReductionWindow(ExerciseList& list) { list.Add<UnitReductionWindow>("frmTQUnitReduction"); }

}  // namespace quorvia
