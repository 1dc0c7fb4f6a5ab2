#include "core/time/time_units.h"
#include "exercises/time/time_exercises.h"
#include "generators/time/time_calculations.h"
#include "services/answers/boxes/fields.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

// Of the problem's ProblemKind, else a time in two units.
constexpr Whole kWholeUnits = 1;

constexpr QColor kGround = colour::kBoard;
// One line of a conversion leaves the board room to spare; its units are written as large as the numbers, as the
// given amount has them.
constexpr TypeScale kType = type::kRoomy;
const TextStyle kGivenText{.Points = kType.Entry(), .Colour = palette::kGiven.On(kGround)};
const TextStyle kUnitText{.Points = kType.Entry(), .Colour = palette::kHeading.On(kGround)};
const TextStyle kSolutionLine{.Points = kType.Correction(), .Colour = palette::kSolution.On(kGround)};
const BoxStyle kBoxStyle{.Text{.Points = kType.Entry()}};

constexpr double kDigitWidth = 330;
constexpr double kBoxMargin = 260;
constexpr double kBoxHeight = 700;
constexpr double kGap = 140;
constexpr double kSolutionTop = 1500;

TimeConversion ConversionOf(const Problem& problem) {
  return {.Unit = problem.UnitIndex,
          .Kind = static_cast<TimeConversionKind>(problem.ProblemOption),
          .Direction = static_cast<TimeConversionDirection>(problem.ProblemVariant),
          .Amount1 = problem.Quantity1Big,
          .Amount2 = problem.Quantity1Small};
}

// "195 phút" or "3 giờ 15 phút".
QString GivenAmount(const TimeConversion& conversion, const TimeConversionUnits& units) {
  QString text = QString("%1 %2").arg(conversion.Amount1).arg(units.QuestionUnit);
  if (!units.QuestionUnit2.isEmpty()) text += QString(" %1 %2").arg(conversion.Amount2).arg(units.QuestionUnit2);
  return text;
}

// The pupil converts an amount of time between two neighbouring units, into one number or into a big and a small
// part: 195 phút = [3] giờ [15] phút.
class TimeUnitConversion final : public ExerciseWindow {
 public:
  explicit TimeUnitConversion(Classroom& classroom)
      : ExerciseWindow(classroom, {.Instruction = "Điền số thích hợp vào ô trống:",
                                   .Keypad = keypad::kDigits,
                                   .Input = InputPanel(TeacherPanel::TimeUnitConversion),
                                   .Lock = TypingLock::HiddenKeypad}) {}

 private:
  // The code "T4103" is known to no generator; the kind of the last problem then stands.
  void MakeFormProblem(Problem& problem) override {
    const TimeConversion conversion =
        problem.ProblemKind == kWholeUnits ? MakeWholeTimeConversion(Random()) : MakeCompoundTimeConversion(Random());
    problem.UnitIndex = conversion.Unit;
    problem.ProblemOption = static_cast<Whole>(conversion.Kind);
    problem.ProblemVariant = static_cast<Whole>(conversion.Direction);
    problem.Quantity1Big = conversion.Amount1;
    problem.Quantity1Small = conversion.Kind == TimeConversionKind::Compound ? conversion.Amount2 : 0;
  }

  void LayOutProblem(const Problem& problem) override {
    const TimeConversion conversion = ConversionOf(problem);
    const TimeConversionUnits units = GetConvertUnitNames(conversion);
    const TimeConversionAnswer answer = ConvertTimeUnit(conversion);
    const QString given = GivenAmount(conversion, units);

    // Each box takes as many digits as its number has, and a full box hands the caret on.
    auto& boxes = SetAnswer<Fields>(Fields::Advance::WhenFull);
    std::vector<Item*> row{&Named("lblvaluenew(1)", Work().Add<Label>(given, kGivenText)),
                           &Named("LblBang", Work().Add<Label>("=", kGivenText)),
                           &AddBox(boxes, answer.Answer1, "txtKetQua1"),
                           &Named("Label3", Work().Add<Label>(units.AnswerUnit1, kUnitText))};
    QString solution = QString("%1 = %2 %3").arg(given).arg(answer.Answer1).arg(units.AnswerUnit1);
    if (!units.AnswerUnit2.isEmpty()) {
      row.push_back(&AddBox(boxes, answer.Answer2, "Txtketqua2"));
      row.push_back(&Named("Label4", Work().Add<Label>(units.AnswerUnit2, kUnitText)));
      solution += QString(" %1 %2").arg(answer.Answer2).arg(units.AnswerUnit2);
    }
    PlaceInRow(row, 0, kBoxHeight / 2, kGap);
    auto& worked = AsSolution(Work().Add<Label>(solution, kSolutionLine));
    PlaceInRow({&worked}, 0, kSolutionTop);
    Named("lblvaluenew(0)", worked);
  }

  AnswerBox& AddBox(Fields& boxes, Whole expected, const QString& name) {
    const QString text = QString::number(expected);
    const QRectF area(0, 0, kDigitWidth * text.size() + kBoxMargin, kBoxHeight);
    return Named(name,
                 boxes.AddBox(Work(), area, {.Expected = text, .MaxLength = static_cast<int>(text.size())}, kBoxStyle));
  }
};

}  // namespace

void AddTimeUnitConversion(ExerciseList& list) { list.Add<TimeUnitConversion>("frmChangeTimeUnit"); }

}  // namespace quorvia
