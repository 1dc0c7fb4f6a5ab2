#include "catalogue/dispatcher.h"
#include "core/numbers/signs.h"
#include "exercises/fractions/fraction_calculation.h"
#include "exercises/fractions/fraction_exercises.h"
#include "exercises/fractions/fraction_row.h"
#include "generators/numbers/fractions.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

// A number of the calculation as it is written: a fraction, or a whole number that counts as its value over 1.
struct Term {
  Fraction Value;
  bool IsWhole = false;
};

struct CalculationLine {
  Term First;
  Operation Sign;
  Term Second;
  FractionCalculation Worked;
};

Fraction FirstFraction(const Problem& problem) {
  return FractionOf(problem.Fraction1Numerator, problem.Fraction1Denominator);
}
Fraction SecondFraction(const Problem& problem) {
  return FractionOf(problem.Fraction2Numerator, problem.Fraction2Denominator);
}

CalculationLine SumLine(const Problem& problem, RandomSource& /*random*/) {
  const bool subtracts = OperationCoded(problem.OperationCode) != Operation::Add;
  const Fraction first = FirstFraction(problem);
  const Fraction second = SecondFraction(problem);
  return {{first},
          subtracts ? Operation::Subtract : Operation::Add,
          {second},
          FractionCalculation::OfSum(first, second, subtracts)};
}

CalculationLine ProductLine(const Problem& problem, RandomSource& /*random*/) {
  const bool divides = OperationCoded(problem.OperationCode) != Operation::Multiply;
  const Fraction first = FirstFraction(problem);
  Fraction second = SecondFraction(problem);
  if (divides) second.Numerator = std::max<Whole>(second.Numerator, 1);  // the panel refuses a divisor of 0
  return {{first},
          divides ? Operation::Divide : Operation::Multiply,
          {second},
          FractionCalculation::OfProduct(first, second, divides)};
}

// A fraction and a whole number k: a/b x k or k x a/b, the order drawn anew for every layout, a/b : k, or k : a/b.
CalculationLine WholeNumberLine(const Problem& problem, RandomSource& random) {
  const bool divides = OperationCoded(problem.OperationCode) != Operation::Multiply;
  Term fraction{FractionOf(problem.FractionNumerator, problem.FractionDenominator)};
  Term whole{{problem.ResultValue, 1}, true};
  const bool whole_first = divides ? problem.QuestionType != kFractionFirst : random.Heads();
  if (divides) {  // the panel refuses a divisor of 0; the number divided may be 0, as in 0/7 : 2
    Whole& divisor = whole_first ? fraction.Value.Numerator : whole.Value.Numerator;
    divisor = std::max<Whole>(divisor, 1);
  }
  const Term first = whole_first ? whole : fraction;
  const Term second = whole_first ? fraction : whole;
  return {first, divides ? Operation::Divide : Operation::Multiply, second,
          FractionCalculation::OfProduct(first.Value, second.Value, divides)};
}

// The boxes of a calculation. A hint writes the current box's entry, where the window lets it over a typed one.
class CalculationFields final : public Fields {
 public:
  explicit CalculationFields(bool hints_over_entries) : hints_over_entries_(hints_over_entries) {}

  void Hint() override {
    if (hints_over_entries_ || Current().IsEmpty()) Fields::Hint();
  }

 private:
  bool hints_over_entries_;
};

struct CalculationKind {
  using LineReader = CalculationLine (*)(const Problem&, RandomSource&);

  LineReader Read;
  EntryPanel Input;
  bool HintsOverEntries;
};

// Two fractions, or a fraction and a whole number, added, subtracted, multiplied or divided: the pupil writes the
// result before reducing where it reduces, then in lowest terms or as a whole number.
class FractionCalculationWindow final : public ExerciseWindow {
 public:
  FractionCalculationWindow(Classroom& classroom, CalculationKind kind)
      : ExerciseWindow(classroom, {.Background = 3,
                                   .Layout = kWideBoardWithKeyRow,
                                   .Instruction = "Tính:",
                                   .Pictures = FeedbackPictures::Exact,
                                   .Input = InputKind(kind.Input),
                                   .CentresProblem = true}),
        kind_(kind) {}

 private:
  void LayOutProblem(const Problem& problem) override {
    const CalculationLine line = kind_.Read(problem, Random());
    // The teacher's panel asks for a fraction and a whole number in the order shown.
    if (line.First.IsWhole || line.Second.IsWhole) {
      Context().CurrentProblem.QuestionType = line.First.IsWhole ? kWholeFirst : kFractionFirst;
    }
    auto& answer = SetAnswer<CalculationFields>(kind_.HintsOverEntries);
    FractionRow row(Work(), answer, [this](Item& item) { AsSolution(item); });
    AddTerm(row, line.First);
    row.AddSign(PrintedSign(line.Sign));
    AddTerm(row, line.Second);
    const FractionCalculation& worked = line.Worked;
    if (worked.Step) {
      row.AddEquals();
      row.AskFraction(*worked.Step);
    }
    row.AddEquals();
    worked.Result ? row.AskFraction(*worked.Result) : row.AskNumber(*worked.WholeResult);
    row.Finish();
  }

  static void AddTerm(FractionRow& row, const Term& term) {
    term.IsWhole ? row.AddNumber(term.Value.Numerator) : row.AddFraction(term.Value);
  }

  void BeforeNextProblem() override {
    // Under an action that mixes the calculations, a variant of another window is handed over to it.
    const std::optional<QString> window = RedrawVariant(Context());
    if (window && *window != objectName()) HandOver();
  }

  CalculationKind kind_;
};

}  // namespace

void AddFractionCalculationWindow(ExerciseList& list) {
  list.Add<FractionCalculationWindow>("frmPSCongTru", CalculationKind{SumLine, EntryPanel::FractionSum, false});
  list.Add<FractionCalculationWindow>("frmPSNhanChia", CalculationKind{ProductLine, EntryPanel::FractionProduct, true});
  list.Add<FractionCalculationWindow>("frmPSNguyen",
                                      CalculationKind{WholeNumberLine, EntryPanel::FractionAndWholeNumber, true});
}

}  // namespace quorvia
