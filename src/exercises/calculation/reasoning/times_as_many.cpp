/*
 * Poses a relation problem and has the pupil fill in two rows, the calculation and the final
 * answer. LayOutProblem builds a Relation from the problem, makes the fields from it and then
 * attaches the form rules, which name the fields by the order in which they were added. Each row
 * also gets its solution text, placed a little below it. On the teacher's path the numbers are
 * drawn after the input and before the problem is posed.
 */
#include "core/numbers/signs.h"
#include "exercises/calculation/calculation_exercises.h"
#include "exercises/calculation/reasoning/relation.h"
#include "exercises/calculation/reasoning/working_fields.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

// The feedback stands in the corner, clear of the solution.
constexpr BoardLayout kLayout{.Board = kWideBoardWithKeyRow.Board,
                              .Work{1140, 3600, 9720, 2350},
                              .Keypad = kWideBoardWithKeyRow.Keypad,
                              .FeedbackAnimation{9300, 5650, 1500, 1200}};
constexpr TypeScale kType = type::kRoomy;
constexpr QRectF kQuestion{330, 830, 9720, 1100};  // on the board

constexpr double kFieldsLeft = 1650;
constexpr double kAnswerMiddle = 1120;
constexpr double kSolutionDrop = 290;
constexpr double kSpacing = 110;
constexpr int kFieldLength = 4;

BoxRules ByText(Whole number) { return {.Expected = QString::number(number), .MaxLength = kFieldLength}; }

// Leading zeros do no harm.
BoxRules ByValue(Whole number) {
  BoxRules rules = ByText(number);
  // Both tests before the comparison matter. An empty text would pass all_of and convert to 0,
  // matching an expected 0, and toLongLong would also read "+7" as 7. With them, "007" matches 7
  // and "+7" does not.
  rules.Matches = [number](const QString& text) {
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c.isDigit(); }) &&
           text.toLongLong() == number;
  };
  return rules;
}

// A short word problem on how many times one number is another: the pupil writes its one step and the answer.
class TimesAsMany final : public ExerciseWindow {
 public:
  explicit TimesAsMany(Classroom& classroom)
      : ExerciseWindow(classroom, {.Background = 0,
                                   .Layout = kLayout,
                                   .BoardPicture = 1,
                                   .Instruction = "Bài toán:",
                                   .Keypad = keypad::kDigitsAndSigns,
                                   .Input = InputPanel(TeacherPanel::HowManyTimes),
                                   .Lock = TypingLock::HiddenKeypad}) {}

 private:
  // The teacher chooses only the kind and the ratio.
  void OpenTeacherInput() override {
    // A false return ends here, before numbers are drawn or a problem is posed.
    if (!AskTeacher()) return;
    DrawRelationNumbers(Context().CurrentProblem, Random());
    Pose(Context().CurrentProblem);
  }

  void LayOutProblem(const Problem& problem) override {
    // The people and things are drawn at each layout, so the same problem laid out twice can speak
    // of others while its numbers stay.
    const Relation relation(problem, Random());
    Page().Add<Label>(relation.Question, TextStyle{.Points = kType.Story()}, kQuestion, Qt::AlignLeft | Qt::AlignTop);

    const bool multiplies = relation.Does == Operation::Multiply;
    // These rules serve both the result in the calculation and the final answer. Only a quotient
    // gets the matching by value, so that 06 passes for 6.
    const BoxRules result = multiplies ? ByText(relation.Result) : ByValue(relation.Result);
    const QString sign = SignOf(relation.Does);
    auto& fields = SetAnswer<WorkingFields>(BoxStyle{});
    // Braced lists are evaluated from left to right, so the fields are added as 0 first number, 1
    // sign, 2 second number, 3 result. The rules at the end rely on these indexes, and a field
    // added earlier would shift them.
    LayOutRow(
        "Bài giải:", 0,
        {&fields.AddNumber(Work(), ByValue(relation.First)), &fields.AddSign(Work(), sign),
         &fields.AddNumber(Work(), ByValue(relation.Second)), &Work().Add<Label>("="),
         &fields.AddNumber(Work(), result)},
        QString("%1 %2 %3 = %4").arg(relation.First).arg(PrintedSign(sign)).arg(relation.Second).arg(relation.Result));

    std::vector<Item*> answer{&fields.AddNumber(Work(), result), &Work().Add<Label>(relation.Unit)};
    // The "1/" is a label before the box, so for 1/4 the pupil enters only the 4.
    if (!relation.BeforeAnswer.isEmpty()) answer.insert(answer.begin(), &Work().Add<Label>(relation.BeforeAnswer));
    LayOutRow("Đáp số:", kAnswerMiddle, answer, relation.BeforeAnswer + result.Expected + u' ' + relation.Unit);

    fields.RequireForm(0, IsNaturalNumber);
    // Either sign has the right form; which of the two belongs here is left to the expected entry.
    fields.RequireForm(1, [](const QString& text) { return text == "x" || text == ":"; });
    // 6 x 4 may be written as 4 x 6, but the numbers of a division may not change places.
    if (multiplies) fields.AllowEitherOrder(0, 2);
  }

  void LayOutRow(const QString& caption, double middle, const std::vector<Item*>& items, const QString& solution) {
    // The caption is placed apart from the items, so the fields of both rows start at kFieldsLeft
    // however long the captions are.
    PlaceInRow({&Work().Add<Label>(caption, TextStyle{.Colour = palette::kHeading.OnBoard})}, 0, middle);
    PlaceInRow(items, kFieldsLeft, middle, kSpacing);
    // Trimming removes the space that joins on the unit when the unit is empty, as in "1/4 ".
    AsSolution(
        Work().Add<Label>(solution.trimmed(), kSolutionText, QPointF(kFieldsLeft + kSpacing, middle + kSolutionDrop)));
  }

  // Once shown, the solution stays for the pupil to copy.
  void ShowCorrectAnswer(bool shown) override {
    if (shown) ExerciseWindow::ShowCorrectAnswer(true);
  }
};

}  // namespace

void AddTimesAsMany(ExerciseList& list) { list.Add<TimesAsMany>("frmQuanheSo"); }

}  // namespace quorvia
