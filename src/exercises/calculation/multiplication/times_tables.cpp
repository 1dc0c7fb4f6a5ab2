#include "core/random_lists.h"
#include "exercises/calculation/calculation_exercises.h"
#include "services/answers/fields.h"
#include "services/blocks/digit_row.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

constexpr Whole kRows = 5;
constexpr double kRowPitch = 600;
constexpr double kSpacing = 90;
constexpr QRectF kNumber{0, 0, 640, 495};
constexpr QRectF kField{0, 0, 820, 495};
constexpr int kLongestEntry = 4;

struct TableFact {
  Whole First;
  Whole Second;
  Whole Result;
};

// The choices -1, 0 and 1 mix several tables; any other names its table.
Whole DrawTable(RandomSource& random, Whole choice) {
  if (choice < -1 || choice > 1) return choice;
  return random.RandomBetween(choice == 0 ? 6 : 1, choice == -1 ? 5 : 10);
}

std::vector<TableFact> DrawFacts(RandomSource& random, Operation operation, Whole choice) {
  std::vector<TableFact> facts;
  for (const Whole times : RandomPicks(random, 10, 1, kRows)) {
    const Whole table = DrawTable(random, choice);
    facts.push_back(operation == Operation::Multiply ? TableFact{table, times, table * times}
                                                     : TableFact{table * times, table, times});
  }
  return facts;
}

// Five rows of a multiplication or division table with their results missing.
class TimesTable final : public ExerciseWindow {
 public:
  TimesTable(Classroom& classroom, Operation operation, const InputRequest& input)
      : ExerciseWindow(classroom, {.Layout = kBoardWithKeyColumn, .Instruction = "Tính nhẩm:", .Input = input}),
        operation_(operation) {}

 private:
  void LayOutProblem(const Problem& problem) override {
    auto& fields = SetAnswer<Fields>(Fields::Advance::AtExpectedLength);
    const auto number = [&](Whole value, const TextStyle& style = {}) {
      return &Work().Add<Label>(QString::number(value), style, kNumber);
    };
    for (const TableFact& fact : DrawFacts(Random(), operation_, problem.QuestionType)) {
      const double middle = fields.Count() * kRowPitch;
      PlaceInRow(
          {number(fact.First), &Work().Add<Label>(PrintedSign(SignOf(operation_))), number(fact.Second),
           &Work().Add<Label>("= "),
           &fields.AddBox(Work(), kField, {.Expected = QString::number(fact.Result), .MaxLength = kLongestEntry}),
           &AsSolution(*number(fact.Result, kSolutionText))},
          0, middle, kSpacing);
    }
  }

  Operation operation_;
};

}  // namespace

void AddTimesTables(ExerciseList& list) {
  list.Add<TimesTable>("frmBangNhan", Operation::Multiply, InputKind("04"));
  list.Add<TimesTable>("frmBangChia", Operation::Divide, InputKind("03"));
}

}  // namespace quorvia
