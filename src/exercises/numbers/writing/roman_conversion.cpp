/*
 * Shows a number in digits or as a Roman numeral and takes the other form in one box.
 * LayOutProblem derives both forms from the problem's QuestionType, lets ProblemVariant choose the
 * direction, and sets the instruction, the keypad and the kind of field to suit. LayOutEquality
 * then puts the given form, an equals sign and the box in one row, whichever direction was chosen.
 */
#include "core/numbers/roman_numerals.h"
#include "exercises/numbers/number_exercises.h"
#include "services/answers/boxes/single_field.h"
#include "services/frame/exercise_list.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

// Of the problem's ProblemVariant, else from Roman numerals.
constexpr Whole kToRomanNumerals = 0;

constexpr TextStyle kGivenText{.Points = type::kRoomy.Entry()};
constexpr BoxStyle kAnswerStyle{.Text{kGivenText.Points}};
constexpr double kBoxHeight = 720;
constexpr double kWidthPerCharacter = 400;
constexpr double kSpacing = 160;

// A numeral is written in any characters but digits, and always shows in capitals.
class NumeralField final : public SingleField {
 public:
  using SingleField::SingleField;

  void TypeCharacter(QChar character) override {
    if (!character.isDigit()) SingleField::TypeCharacter(character.toUpper());
  }

 private:
  // Replacing the last letter with one that it is not makes the entry differ from the right
  // numeral while keeping its length: XII becomes XIX, and V becomes I.
  QString SpoiledEntry(int index) const override {
    const QString numeral = RightEntry(index);
    return numeral.chopped(1) + (numeral.endsWith(u'I') ? u'X' : u'I');
  }
};

// A number from 1 to 1000 written as a Roman numeral, or a numeral read back into digits.
class RomanConversion final : public ExerciseWindow {
 public:
  explicit RomanConversion(Classroom& classroom)
      : ExerciseWindow(classroom, {.Background = 0,
                                   .Row{.DesignWidth = 705},
                                   .Input = InputPanel(TeacherPanel::RomanNumerals),
                                   .Lock = TypingLock::FeedbackAnimation}) {}

 private:
  void LayOutProblem(const Problem& problem) override {
    const QString digits = QString::number(problem.QuestionType);
    const QString numeral = ToRomanNumeral(problem.QuestionType);
    if (problem.ProblemVariant == kToRomanNumerals) {
      Frame().SetInstruction("Chuyển số sau sang số La mã");
      Frame().SetKeypad(keypad::kRomanNumerals);
      LayOutEquality(digits, SetAnswer<NumeralField>(Work(), BoxRules{.Expected = numeral, .Accepts{}}, kAnswerStyle));
    } else {
      Frame().SetInstruction("Chuyển số La mã sau sang số thập phân");
      Frame().SetKeypad(keypad::kDigits);
      LayOutEquality(numeral, SetAnswer<SingleField>(Work(), BoxRules{.Expected = digits}, kAnswerStyle));
    }
  }

  void LayOutEquality(const QString& given, const SingleField& answer) {
    AnswerBox& box = Named("TxtKetQua(0)", answer.Field());
    // The width is read back from the box's own rules, so the box has to exist before it is sized.
    // One character of slack is added: a MaxLength of 4 gives 5 * 400 = 2000.
    box.SetArea({0, 0, (box.Rules().MaxLength + 1) * kWidthPerCharacter, kBoxHeight});
    PlaceInRow({&Work().Add<Label>(given + " =", kGivenText), &box}, 0, 0, kSpacing);
    AsSolution(box.AddSolution());
  }
};

}  // namespace

void AddRomanConversion(ExerciseList& list) { list.Add<RomanConversion>("frmdoiLama"); }

}  // namespace quorvia
