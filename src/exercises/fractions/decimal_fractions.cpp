/*
 * Shows one of three tasks, chosen by the problem's kind: ticking the decimal fractions in a row,
 * filling in an equal decimal fraction, or writing a decimal. Each task sets its own instruction,
 * keypad and answer, and takes its right answers from the decimal fraction functions. The ticking
 * task also leaves a pointer to its row, through which the later button and correct answer calls
 * reach it; the other two leave it null.
 */
#include "generators/numbers/decimal_fractions.h"

#include "core/number_text.h"
#include "exercises/fractions/decimal_fraction.h"
#include "exercises/fractions/fraction_exercises.h"
#include "services/answers/boxes/fields.h"
#include "services/answers/tick_row.h"
#include "services/blocks/lines/fraction_label.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

using enum DecimalFractionTask;

// A fraction and its decimal fraction make a board of one short line.
constexpr TypeScale kType = type::kLarge;
constexpr TextStyle kNumberText{.Points = kType.Entry(), .Colour = palette::kGiven.OnBoard};
constexpr TextStyle kEntryText{.Points = kType.Entry(), .Colour = palette::kEntry.OnBoard, .Typeface = Face::Sans};
constexpr TextStyle kSolutionText{
    .Points = kType.Correction(), .Colour = palette::kSolution.OnBoard, .Typeface = Face::Sans};
// Why a fraction has no decimal fraction, in place of the problem.
constexpr TextStyle kStatementText{.Points = kType.Story(), .Colour = palette::kGiven.OnBoard};
constexpr double kBoxHeight = 760;
constexpr double kBoxPadding = 200;
constexpr double kBarClearance = 60;
constexpr double kGap = 260;
constexpr double kColumnGap = 700;
constexpr int kLongestDecimal = 6;  // characters that the decimal's box takes, or the decimal's own if more

QString Number(Whole number) { return QString::number(number); }

// The digit 0 stands for every character, so the width depends on the count alone and not on what
// is expected.
double BoxWidth(int characters) { return characters * kEntryText.Width("0") + kBoxPadding; }

// Fractions are told apart from decimal fractions, turned into decimal fractions, and written as decimals.
class DecimalFractions final : public ExerciseWindow {
 public:
  explicit DecimalFractions(Classroom& classroom)
      : ExerciseWindow(classroom, {.Keypad = keypad::kDecimals,
                                   .Input = InputPanel(TeacherPanel::DecimalFractions),
                                   .CentresProblem = true}) {}

 private:
  void MakeFormProblem(Problem& problem) override { RandomData(problem, Random()); }

  void LayOutProblem(const Problem& problem) override {
    // Cleared before a task is chosen, since only the ticking task sets it again. Otherwise the
    // button and correct answer handlers would go on using the row of an earlier problem.
    ticks_ = nullptr;
    const Fraction given{problem.FractionNumerator, problem.FractionDenominator};
    switch (static_cast<DecimalFractionTask>(problem.ProblemKind)) {
      case Convert:
        return AskToConvert(given);
      case WriteAsDecimal:
        return AskForDecimal(given);
      // Any kind other than the two above falls to the ticking task.
      default:
        return AskToRecognise(given);
    }
  }

  void AskToRecognise(const Fraction& given) {
    Frame().SetInstruction("Các phân số nào dưới đây là phân số thập phân?");
    Frame().SetKeypad(keypad::kNone);
    ticks_ = &SetAnswer<TickRow>([this] { return Holds(TypingLock::FeedbackPicture); }, TickRow::Hints::BlinkWanted);
    std::vector<Item*> columns;
    // The other four fractions are drawn during layout and are not stored in the problem, so the
    // problem's data alone does not tell which row was shown.
    for (const Fraction& fraction : FractionsToRecognise(Random(), given)) {
      auto& shown = Work().Add<FractionLabel>(Number(fraction.Numerator), Number(fraction.Denominator), kNumberText);
      // Each fraction is judged by its denominator, the given one included, so the number of
      // choices to tick varies from row to row.
      ticks_->AddChoice(shown, Number(fraction.Numerator) + '/' + Number(fraction.Denominator),
                        IsDecimalFraction(fraction));
      columns.push_back(&shown);
    }
    PlaceInRowAround(columns, 0, 0, kColumnGap);
  }

  void AskToConvert(const Fraction& given) {
    Frame().SetInstruction("Biến đổi các phân số sau sang phân số thập phân:");
    Frame().SetKeypad(keypad::kDecimals);
    const std::optional<Fraction> wanted = AsDecimalFraction(given);
    // A fraction such as 1/3 reaches no power of ten within the limit. The statement then takes
    // the place of the problem, and the method returns before any answer is set.
    if (!wanted) {
      Work().Add<Label>("Phân số không thể biến đổi sang phân số thập phân!", kStatementText);
      return;
    }
    const QString numerator = Number(wanted->Numerator);
    const QString denominator = Number(wanted->Denominator);
    // Both boxes take the width of the longer term, so 75/100 gets two boxes three characters
    // wide.
    const double width = BoxWidth(static_cast<int>(std::max(numerator.size(), denominator.size())));
    auto& answer = SetAnswer<Fields>();
    const auto add_box = [&](const QString& expected, const QString& name) -> AnswerBox& {
      // The length limit is that of the expected term. For 3/4 the boxes expect 75 and 100, and
      // 750 would not fit the upper one.
      const BoxRules rules{.Expected = expected, .MaxLength = static_cast<int>(expected.size())};
      return Named(name, answer.AddBox(Work(), {0, 0, width, kBoxHeight}, rules, {.Text = kEntryText}));
    };
    AnswerBox& above = add_box(numerator, "txtPs(0)");
    AnswerBox& below = add_box(denominator, "txtPs(1)");
    StackAsFraction(above, below, kBarClearance, palette::kGiven.OnBoard);
    // One item over the area of both boxes lets the row place them as a single member. It has to
    // follow the stacking, which settles where the boxes lie.
    auto& boxes = Work().Add<Item>(above.Area() | below.Area());

    auto& solution = AsSolution(Work().Add<FractionLabel>(numerator, denominator, kSolutionText));
    PlaceInRowAround({&Work().Add<FractionLabel>(Number(given.Numerator), Number(given.Denominator), kNumberText),
                      &EqualsSign(), &boxes},
                     0, 0, kGap);
    // The boxes are children of the work area and not of the item that stood for them in the row,
    // so they are moved by the offset that the row gave it.
    above.moveBy(boxes.x(), boxes.y());
    below.moveBy(boxes.x(), boxes.y());
    // Placed last, because it starts from where the boxes ended up. Its equals sign is marked as
    // solution too, so that it goes with the fraction after it.
    PlaceInRow({&AsSolution(EqualsSign()), &solution}, boxes.Area().right() + kGap, 0, kGap);
  }

  void AskForDecimal(const Fraction& given) {
    Frame().SetInstruction("Viết phân số thập phân sau dưới dạng số thập phân:");
    Frame().SetKeypad(keypad::kDecimals);
    const QString decimal = DecimalText(given);
    const ScaledDecimal value = *ParseDecimal(decimal);
    // The box takes at least six characters, so a short answer does not show its length: "0,7"
    // needs three. A longer decimal such as "1234,567" widens it to eight.
    const int length = std::max(kLongestDecimal, static_cast<int>(decimal.size()));
    // An entry must first be a decimal number in form and is then compared as a parsed number, not
    // as text. The value is captured by copy because the rule is used after this method has
    // returned.
    const BoxRules rules{
        .Expected = decimal,
        .Accepts = kDigitsAndComma,
        .MaxLength = length,
        .TranslatesSigns = true,
        .Matches = [value](const QString& text) { return IsDecimalNumber(text) && ParseDecimal(text) == value; }};
    AnswerBox& box = Named("txtKetQua", SetAnswer<Fields>().AddBox(Work(), {0, 0, BoxWidth(length), kBoxHeight}, rules,
                                                                   {.Text = kEntryText}));
    AsSolution(box.AddSolution()).SetColour(palette::kSolution.OnBoard);
    PlaceInRowAround({&Work().Add<FractionLabel>(Number(given.Numerator), Number(given.Denominator), kNumberText),
                      &EqualsSign(), &box},
                     0, 0, kGap);
  }

  Label& EqualsSign() { return Work().Add<Label>("=", kNumberText); }

  void OnButton(Command command) override {
    // Blinking hints stop before the button does its work, whichever button it is.
    if (ticks_) ticks_->StopBlinking();
    ExerciseWindow::OnButton(command);
  }

  void ShowCorrectAnswer(bool shown) override {
    ExerciseWindow::ShowCorrectAnswer(shown);
    // The wanted choices are shown after the base class has done its part, and only when the
    // answer is being shown, not when it is hidden.
    if (shown && ticks_) ticks_->ShowWanted();
  }

  // Points to the row that SetAnswer returned and is never deleted here; null except in the
  // ticking task.
  TickRow* ticks_ = nullptr;
};

}  // namespace

void AddDecimalFractions(ExerciseList& list) { list.Add<DecimalFractions>("frmChuyenDoiSTP"); }

}  // namespace quorvia
