#include "core/numbers/signs.h"
#include "exercises/calculation/calculation_exercises.h"
#include "exercises/calculation/multiplication/table_facts.h"
#include "services/answers/boxes/fields.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

constexpr double kRowPitch = 600;
constexpr double kSpacing = 90;
constexpr QRectF kNumber{0, 0, 640, 495};
constexpr QRectF kField{0, 0, 820, 495};
constexpr int kLongestEntry = 4;

// The results of the rows. The keypad adds nothing to a row that is long enough, unless its text or a part of it is
// the one to replace, and leaves the highlight on it.
class TableFields final : public Fields {
 public:
  TableFields() : Fields(Advance::AtExpectedLength) {}

  void KeypadKey(const QString& command) override {
    if (command != kEraseKey && !Replaces() && !Current().HasSelection() && IsComplete(CurrentBox())) return;
    Fields::KeypadKey(command);
  }
};

// Five rows of a multiplication or division table with their results missing.
class TimesTable final : public ExerciseWindow {
 public:
  TimesTable(Classroom& classroom, Operation operation, const InputRequest& input)
      : ExerciseWindow(classroom, {.Layout = kBoardWithKeyColumn, .Instruction = "Tính nhẩm:", .Input = input}),
        operation_(operation) {}

 private:
  void LayOutProblem(const Problem& problem) override {
    auto& fields = SetAnswer<TableFields>();
    const auto number = [&](Whole value, const TextStyle& style = {}) {
      return &Work().Add<Label>(QString::number(value), style, kNumber);
    };
    for (const TableFact& fact : DrawTableFacts(Random(), operation_, problem.QuestionType)) {
      const double middle = fields.Count() * kRowPitch;
      PlaceInRow(
          {number(fact.First), &Work().Add<Label>(PrintedSign(operation_)), number(fact.Second),
           &Work().Add<Label>("= "),
           &fields.AddBox(Work(), kField, {.Expected = QString::number(fact.Result), .MaxLength = kLongestEntry}),
           &AsSolution(*number(fact.Result, kSolutionText))},
          0, middle, kSpacing);
    }
  }

  Operation operation_;
};

}  // namespace

void AddTimesTable(ExerciseList& list) {
  list.Add<TimesTable>("frmBangNhan", Operation::Multiply, InputKind(EntryPanel::MultiplicationTable));
  list.Add<TimesTable>("frmBangChia", Operation::Divide, InputKind(EntryPanel::DivisionTable));
}

}  // namespace quorvia
