#include "exercises/calculation/calculation_exercises.h"
#include "exercises/calculation/one_line/line_window.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

// On one line no number keeps trailing zeros: 2,5 + 1,5 is 4.
QString Written(const ScaledDecimal& number) { return FormatScaledDecimal(number, Zeros::Trim); }

ScaledDecimal ResultOfTwo(const Problem& problem) {
  switch (problem.MainOperation()) {
    case Operation::Add:
      return problem.FirstDecimal() + problem.SecondDecimal();
    case Operation::Subtract:
      return problem.FirstDecimal() - problem.SecondDecimal();
    case Operation::Multiply:
      return problem.FirstDecimal() * problem.SecondDecimal();
    case Operation::Divide:
      break;
  }
  return {problem.ResultValue, problem.ResultPlaces};
}

WrittenLine LineOfTwo(const Problem& problem) {
  return {.Terms{Written(problem.FirstDecimal()), SignOf(problem.MainOperation()), Written(problem.SecondDecimal())},
          .Result = Written(ResultOfTwo(problem))};
}

WrittenLine LineOfThree(const Problem& problem) {
  ScaledDecimal result = problem.FirstDecimal();
  QStringList terms{Written(result)};
  for (const auto& [code, number] : {std::pair(problem.FirstOperationCode, problem.SecondDecimal()),
                                     std::pair(problem.SecondOperationCode, problem.ThirdDecimal())}) {
    const bool adds = static_cast<Operation>(code) == Operation::Add;
    terms << SignOf(adds ? Operation::Add : Operation::Subtract) << Written(number);
    result = adds ? result + number : result - number;
  }
  return {.Terms = terms, .Result = Written(result)};
}

// One operation on decimals, answered from the left, comma included.
class frmNgangChiaTP final : public LineWindow {
 public:
  explicit frmNgangChiaTP(Classroom& classroom)
      : LineWindow(classroom, {.Instruction = "Tính:", .Keypad = "mangsophay.swf", .Input = InputKind("21")}) {}

 private:
  void LayOutProblem(const Problem& problem) override { LayOutLine(LineOfTwo(problem)); }
};

// Three numbers, whole or decimal, joined by additions and subtractions.
class frmNgang3So final : public LineWindow {
 public:
  explicit frmNgang3So(Classroom& classroom)
      : LineWindow(classroom, {.Background = 3, .Instruction = "Tính:", .PictureKind = 2, .Input = InputKind("08")}) {}

 private:
  void LayOutProblem(const Problem& problem) override {
    const WrittenLine line = LineOfThree(problem);
    Frame().SetKeypad(line.Terms.join("").contains(u',') ? "mangsophay.swf" : "mangso.swf");
    LayOutLine(line, {.Text{.Colour{255, 255, 128}}});
  }
};

}  // namespace

void AddDecimalLines(ExerciseList& list) {
  list.Add<frmNgangChiaTP>("frmNgangChiaTP");
  list.Add<frmNgang3So>("frmNgang3So");
}

}  // namespace quorvia
