#include "core/tables/data_source.h"
#include "exercises/word_problems/template_work.h"
#include "exercises/word_problems/templates/template_story.h"
#include "exercises/word_problems/word_problem_exercises.h"
#include "exercises/word_problems/worked_story.h"
#include "platform/stage/screen.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

// A word problem told from a template and solved in two steps: a second quantity found from the first, then the two
// added or one taken from the other.
class TwoStepStoryWindow final : public ExerciseWindow {
 public:
  explicit TwoStepStoryWindow(Classroom& classroom)
      : ExerciseWindow(classroom, WrittenStoryFrame(3, kTemplateKeypad, InputPanel(TeacherPanel::TwoStepStory))) {}

 private:
  std::vector<StoryRecord> Stories() {
    return LoadTemplates(Display().Media(), kTwoStepTemplateFile, DataSource::LoadTwoStepTemplates);
  }

  void MakeFormProblem(Problem& problem) override {
    problem.ProblemOption = Random().RandomBetween(0, 2);
    missing_ = !DrawTwoStepProblem(problem, Stories(), Random());
  }

  void LayOutProblem(const Problem& problem) override {
    board_ = {};
    const std::vector<StoryRecord> stories = Stories();
    if (missing_ || problem.ProblemMode < 0 || problem.ProblemMode >= std::ssize(stories) || !IsSoundTwoStep(problem)) {
      ShowTableFault(Work(), kTwoStepTemplateFile);
      return;
    }
    const TwoStepStory told = TellTwoStep(problem, stories[problem.ProblemMode]);
    const WrittenPart part = WrittenPartOf(problem);
    Frame().SetInstruction("Giải bài toán:");
    // Every box is judged as a natural number, so that an empty box is wrong even where the number is 0.
    board_ = TemplateBoard(Work(), SetAnswer<WorkedSolution>(), Judged::AsNaturalNumber,
                           DigitsOf({told.First, told.Number, told.Found, told.Result}), part == WrittenPart::Full);
    board_.Story(told.Question);
    if (part == WrittenPart::Full) {
      board_.Heading("Tóm tắt:");
      // Every quantity with its unit, as a textbook's summary has it; a number of times has none. The units leave no
      // room beside the lines for a wrong box's solution, which stands under the box.
      const bool by_times = told.FirstOp == Operation::Multiply || told.FirstOp == Operation::Divide;
      board_.Summary({{told.FirstCaption, told.First, told.Unit},
                      {told.SecondCaption, told.Number, by_times ? QString() : told.Unit}},
                     TemplateBoard::Solutions::Under);
      board_.Line(told.Asked);
    }
    board_.BesideSummary();
    if (part != WrittenPart::Answer) {
      board_.Heading("Giải:");
      board_.Calculation(told.FirstSentence, {told.First, told.FirstOp, told.Number, told.Found}, told.Unit);
      board_.Calculation(told.SecondSentence, {told.First, told.SecondOp, told.Found, told.Result}, told.Unit);
    }
    board_.Answer(told.Result, told.Unit);
  }

  void ShowCorrectAnswer(bool shown) override {
    ExerciseWindow::ShowCorrectAnswer(shown);
    board_.ShowSolution(shown);
  }

  bool missing_ = false;
  TemplateBoard board_;
};

}  // namespace

void AddTwoStepStoryWindow(ExerciseList& list) { list.Add<TwoStepStoryWindow>("frmTQType1_General2"); }

}  // namespace quorvia
