#include <cmath>

#include "core/tables/data_source.h"
#include "core/tables/object_groups.h"
#include "exercises/word_problems/template_work.h"
#include "exercises/word_problems/templates/template_story.h"
#include "exercises/word_problems/word_problem_exercises.h"
#include "exercises/word_problems/worked_story.h"
#include "platform/media/media_library.h"
#include "platform/stage/label.h"
#include "platform/stage/screen.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

// A sign alone is not yet an answer to check.
class OneStepAnswer final : public WorkedSolution {
 public:
  bool IsEntered() const override {
    for (int i = 0; i < Count(); ++i) {
      if (Box(i).Rules().MaxLength > 1 && !Box(i).IsEmpty()) return true;
    }
    return false;
  }
};

// A one-step word problem told from a template: the summary, the line of calculation and the answer.
class OneStepStoryWindow final : public ExerciseWindow {
 public:
  explicit OneStepStoryWindow(Classroom& classroom)
      : ExerciseWindow(classroom, WrittenStoryFrame(1, kTemplateKeypad, InputPanel(TeacherPanel::OneStepStory))) {}

 private:
  std::vector<StoryRecord> Stories() {
    return LoadTemplates(Display().Media(), kOneStepTemplateFile, DataSource::LoadOneStepTemplates);
  }

  void MakeFormProblem(Problem& problem) override {
    problem.ProblemOption = Random().RandomBetween(0, 2);
    missing_ = !DrawOneStepProblem(problem, Stories(), Random());
  }

  // The word of a thing of the story's group, or none for a story told without things; nullopt when the table of
  // things has none of the group.
  std::optional<QString> ThingOf(const StoryRecord& story) {
    object_group_ = GroupOfMask(story.ObjectMask.trimmed(), object_group_, Random());
    if (object_group_ < 1 || object_group_ > kObjectGroupCount) return QString();
    const Whole code = Random().RandomItem(ObjectCodesForStory(object_group_, story));
    const std::vector<ThingRecord> things = DataSource::Search(
        LoadTemplates(Display().Media(), kObjectNameListFile, DataSource::LoadItems), code, object_group_);
    if (things.empty()) return std::nullopt;
    return things[Random().RandomBetween(0, static_cast<double>(things.size()) - 1)].Name.trimmed();
  }

  void LayOutProblem(const Problem& problem) override {
    board_ = {};
    const std::vector<StoryRecord> stories = Stories();
    if (missing_ || problem.ProblemMode < 0 || problem.ProblemMode >= std::ssize(stories) || !IsSoundOneStep(problem)) {
      ShowTableFault(Work(), kOneStepTemplateFile);
      return;
    }
    const StoryRecord& story = stories[problem.ProblemMode];
    const std::optional<QString> thing = ThingOf(story);
    if (!thing) {
      ShowTableFault(Work(), kObjectNameListFile);
      return;
    }
    const OneStepStory told = TellOneStep(problem, story, *thing);
    const WrittenPart part = WrittenPartOf(problem);
    Frame().SetInstruction("Giải bài toán:");
    // Values alone count in the solution without a summary, so that 08 passes there for 8.
    const Judged judged = part == WrittenPart::Solution ? Judged::AsDigits : Judged::AsNaturalNumber;
    board_ =
        TemplateBoard(Work(), SetAnswer<OneStepAnswer>(), judged, DigitsOf({told.First, told.Second, told.Result}));
    board_.Story(told.Question);

    if (part == WrittenPart::Full) {
      board_.Heading("Tóm tắt:");
      if (told.HasOneLineSummary()) {
        board_.Summary({{told.FirstCaption, told.First, told.FirstUnit}, {QString(), told.Second, told.Asked}});
      } else {
        board_.Summary(
            {{told.FirstCaption, told.First, told.FirstUnit}, {told.SecondCaption, told.Second, told.SecondUnit}});
        board_.Line(told.Asked);
      }
    }
    if (part != WrittenPart::Answer) {
      board_.Heading("Giải:");
      board_.Calculation(told.Sentence, {told.First, told.Op, told.Second, told.Result}, told.Unit);
    }
    board_.Answer(told.Result, told.Unit);
  }

  void ShowCorrectAnswer(bool shown) override {
    ExerciseWindow::ShowCorrectAnswer(shown);
    board_.ShowSolution(shown);
  }

  bool missing_ = false;
  Whole object_group_ = 0;  // kept for a story whose mask names no group
  TemplateBoard board_;
};

}  // namespace

void AddOneStepStoryWindow(ExerciseList& list) { list.Add<OneStepStoryWindow>("frmTQType1_General"); }

}  // namespace quorvia
