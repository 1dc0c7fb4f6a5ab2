#include "exercises/fractions/fraction_exercises.h"
#include "exercises/fractions/fraction_row.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

// Of the problem's QuestionType when reducing, and its ProblemKind when converting.
constexpr Whole kReducedAsFraction = 0;
constexpr Whole kToMixedNumber = 1;

// What a window shows and asks of one fraction.
struct FractionTask {
  QString Instruction;
  std::optional<Whole> GivenWholePart;
  Fraction Given;
  WrittenFraction Written;
};

// Under the mixed-number codes (QuestionType not 0) the reduced fraction has its whole part split off.
FractionTask Reducing(const Problem& problem) {
  const Fraction given = FractionOf(problem.FractionNumerator, problem.FractionDenominator);
  if (problem.QuestionType == kReducedAsFraction)
    return {"Rút gọn phân số sau:", {}, given, WrittenFraction::Reduced(given)};
  return {"Viết phân số sau dưới dạng hỗn số:", {}, given, WrittenFraction::AsMixedNumber(given)};
}

// ProblemKind 1 turns an improper fraction into a mixed number, any other kind the mixed number back, both over the
// given denominator.
FractionTask Converting(const Problem& problem) {
  const Fraction fraction = FractionOf(problem.FractionNumerator, problem.FractionDenominator);
  if (problem.ProblemKind == kToMixedNumber) {
    // The whole part and the rest are always asked, so that 6/1 is written "6 0/1" and 3/3 "1 0/3".
    return {"Chuyển phân số sau về dạng hỗn số:", {}, fraction, WrittenFraction::SplitWhole(fraction)};
  }
  const WrittenFraction mixed = WrittenFraction::SplitWhole(fraction);
  return {"Chuyển hỗn số sau về dạng phân số:", mixed.WholePart, *mixed.Rest, WrittenFraction::Joined(fraction)};
}

// One fraction or mixed number written anew: reduced, as a mixed number, or back as a fraction, box by box.
class FractionTaskWindow final : public ExerciseWindow {
 public:
  using TaskReader = FractionTask (*)(const Problem&);

  FractionTaskWindow(Classroom& classroom, TaskReader read, const InputRequest& input)
      : ExerciseWindow(classroom, {.Input = input, .CentresProblem = true}), read_(read) {}

 private:
  void LayOutProblem(const Problem& problem) override {
    const FractionTask task = read_(problem);
    Frame().SetInstruction(task.Instruction);
    FractionRow row(Work(), SetAnswer<Fields>(), [this](Item& item) { AsSolution(item); });
    task.GivenWholePart ? row.AddMixedNumber(*task.GivenWholePart, task.Given) : row.AddFraction(task.Given);
    row.Ask(task.Written);
    row.Finish();
  }

  TaskReader read_;
};

}  // namespace

void AddFractionTaskWindow(ExerciseList& list) {
  list.Add<FractionTaskWindow>("frmPSRutGon", Reducing, InputKind(EntryPanel::FractionToReduce));
  list.Add<FractionTaskWindow>("frmChuyendoiHS", Converting, InputPanel(TeacherPanel::MixedNumberConversion));
}

}  // namespace quorvia
