/*
 * Shows a percentage problem as one row of boxes and an answer, and turns to a problem in plain
 * numbers when the table offers no fitting story. MakeFormProblem chooses the form and draws the
 * slots; LayOutProblem finds the story again through QuestionType, checks the numbers and writes
 * the terms that TellPercentage supplies. missing_stories_ carries a failed draw from the one to
 * the other, where it adds a note above the question.
 */
#include "core/files/file_faults.h"
#include "core/tables/data_source.h"
#include "exercises/word_problems/percent/percent_story.h"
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

// The percentage that one number is of another, a percentage of a number, or the number of which a percentage is
// known: in numbers or in a story, worked in one line and answered, or answered alone.
class PercentWindow final : public StoryTableWindow<PercentRecord> {
 public:
  explicit PercentWindow(Classroom& classroom)
      : StoryTableWindow(classroom, 3, story_look::kDecimalKeypad, InputPanel(TeacherPanel::Percentage),
                         kPercentTemplateFile, DataSource::LoadPercentTemplates) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    problem.ProblemMode = Random().RandomBetween(PercentStory::kInNumbers, PercentStory::kInAStory);
    // Only a story may ask for the answer alone; a problem in numbers comes with its working.
    problem.ProblemOption = problem.ProblemMode == PercentStory::kInAStory
                                ? Random().RandomBetween(PercentStory::kAsksWorking, PercentStory::kAsksAnswerAlone)
                                : PercentStory::kAsksWorking;
    missing_stories_ = false;
    if (DrawPercentage(problem, Stories(), Random())) return;
    // Without stories the problem is asked in numbers, with its working.
    missing_stories_ = true;
    // The mode must change before the second draw: in story mode an empty list would fail again
    // and leave the numbers undrawn. In numbers DrawPercentage returns true in every case, so its
    // result is not needed.
    problem.ProblemMode = 1;
    problem.ProblemOption = 0;
    DrawPercentage(problem, {}, Random());
  }

  void LayOutProblem(const Problem& problem) override {
    answer_ = nullptr;
    std::optional<PercentRecord> story;
    if (problem.ProblemMode == PercentStory::kInAStory) {
      const std::vector<PercentRecord> stories = Stories();
      // The table has been read anew, so the index is checked again. If it does not fit, story
      // stays empty and the test below shows the table fault.
      if (problem.QuestionType >= 0 && problem.QuestionType < std::ssize(stories))
        story = stories[problem.QuestionType];
    }
    if (!IsSoundPercentage(problem) || (problem.ProblemMode == PercentStory::kInAStory && !story)) {
      Work().Add<Label>(TableFault(kPercentTemplateFile), story_look::kStory);
      return;
    }
    const PercentStory told = TellPercentage(problem, story);
    StartSolution("Giải bài toán sau:");
    // One length serves the answer and the number boxes of the working, except the fixed 100. For
    // the terms 10, 80, 0,125 and 12,5 the longest has 5 characters and the boxes get 6; with the
    // answer 12,5 alone they get 5.
    int longest = static_cast<int>(told.Answer.size());
    if (told.WithWorking) {
      for (const QString& entry : told.Working) longest = std::max(longest, static_cast<int>(entry.size()));
    }
    const int length = longest + 1;

    StoryColumn column(Work(), *answer_, story_look::kDecimalColumnWidth, story_look::kDecimalIndent);
    // Here the fault is only a note, as the problem in numbers below it can still be worked.
    if (missing_stories_) column.Note(TableFault(kPercentTemplateFile));
    column.Story(told.Question);
    const auto unit = [&](SolutionRow& row, const QString& text) {
      if (!text.isEmpty()) row.Text(text);
    };

    if (told.WithWorking) {
      column.WorkingHeading("Giải:");
      column.Caption(told.AnswerLine);
      SolutionRow row = column.Row();
      const std::vector<int> equals = told.EqualsBefore();
      for (int i = 0; i < std::ssize(told.Working); ++i) {
        // The equals signs are printed, not asked for, and belong before the term with the listed
        // index.
        if (std::ranges::find(equals, i) != equals.end()) row.Text("=");
        // Signs are told from numbers by their text, so they get a box for one character and the
        // keys for signs.
        const bool sign = told.Working[i] == "x" || told.Working[i] == ":";
        if (sign) {
          row.Entry(told.Working[i], Judged::AsText, 1, story_look::kTimesOrDivideKeys);
        } else {
          // The fixed 100 has a box of its own length, which moves the highlight on as soon as it is written.
          const int own = static_cast<int>(told.Working[i].size());
          // HundredAt() is empty for a percentage, and an empty optional equals no index, so each
          // number then gets the common length.
          row.Entry(told.Working[i], Judged::ByValue, told.HundredAt() == i ? own : length, story_look::kDecimalKeys);
        }
        // After the third term the row ends with factor, sign, factor, one box each, which makes
        // LastBox() - 2 the first factor. Later terms would shift these indices.
        if (i == 2 && told.HasSwappableFactors()) answer_->AllowAnyOrder({row.LastBox() - 2, row.LastBox()});
      }
      unit(row, told.WorkingUnit);
      column.Place(row);
    }
    column.Answer([&](SolutionRow& answer) {
      answer.Entry(told.Answer, Judged::ByValue, length, story_look::kDecimalKeys);
      unit(answer, told.AnswerUnit);
    });
  }
};

}  // namespace

void AddPercentWindow(ExerciseList& list) { list.Add<PercentWindow>("frmTQPercentRation"); }

}  // namespace quorvia
