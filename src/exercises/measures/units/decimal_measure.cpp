#include "core/number_text.h"
#include "exercises/measures/measure_exercises.h"
#include "exercises/measures/measure_look.h"
#include "platform/stage/label.h"
#include "services/answers/boxes/fields.h"
#include "services/blocks/lines/unit_label.h"
#include "services/frame/exercise_list.h"
#include "services/frame/keypads.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

using namespace measure_line;

constexpr TextStyle kWorkedText{.Points = kType.Correction(), .Colour = palette::kSolution.OnBoard};
constexpr double kLineGap = 350;  // between the problem and its solution
constexpr Whole kLargestCount = 1000;
// The largest units, m³ of the volumes and km, km² or tấn of the others; the smallest is never the larger unit.
constexpr Whole kLargestVolumeUnit = 3, kLargestUnit = 6;

// Draws the smaller unit and both counts for the kind and the larger unit that the problem holds: lengths and masses
// reach up to three units below, areas two, volumes one; the smaller count lies below the ratio.
void DrawTwoUnitMeasure(Problem& problem, RandomSource& random) {
  const Whole unit = problem.UnitIndex;
  Whole steps = 1;
  switch (static_cast<MeasureKind>(problem.ProblemKind)) {
    case MeasureKind::Length:
    case MeasureKind::Mass:
      steps = random.RandomBetween(1, std::min<Whole>(unit, 3));
      break;
    case MeasureKind::Area:
      steps = random.RandomBetween(1, std::min<Whole>(unit, 2));
      break;
    case MeasureKind::Volume:
      break;
    default:
      return;
  }
  problem.ProblemOption = unit - steps;
  problem.Quantity1Big = random.RandomBetween(1, kLargestCount);
  const Whole ratio = ConversionFactor(static_cast<MeasureKind>(problem.ProblemKind), unit, problem.ProblemOption);
  problem.Quantity1Small = random.RandomBetween(1, static_cast<double>(ratio - 1));
}

// The measure as a decimal of the larger unit, with no trailing zeros: 5 m 30 cm is 5,3 m.
QString DecimalOf(const Problem& problem) {
  const auto kind = static_cast<MeasureKind>(problem.ProblemKind);
  const Whole ratio = ConversionFactor(kind, problem.UnitIndex, problem.ProblemOption);
  Whole places = 0;
  for (Whole step = ratio; step > 1; step /= 10) ++places;
  return FormatScaledDecimal(problem.Quantity1Big * ratio + problem.Quantity1Small, places, Zeros::Trim);
}

// A measure given in two units, written by the pupil as a decimal of the larger: 5 m 23 cm = 5,23 m.
class DecimalMeasure final : public ExerciseWindow {
 public:
  explicit DecimalMeasure(Classroom& classroom)
      : ExerciseWindow(classroom, {.Background = 0,
                                   .Instruction = "Viết số thập phân thích hợp vào chỗ chấm:",
                                   .Keypad = keypad::kDecimals,
                                   .Input = InputPanel(TeacherPanel::MeasureAsDecimal),
                                   .Lock = TypingLock::HiddenKeypad}) {}

 private:
  void BeforeDrawing(RunContext& context) override { context.CurrentProblem.HectareLitreFlag = 0; }

  void MakeFormProblem(Problem& problem) override {
    if (Context().ProblemCode.isEmpty()) {
      problem.ProblemKind =
          Random().RandomBetween(static_cast<Whole>(MeasureKind::Length), static_cast<Whole>(MeasureKind::Mass));
    }
    const bool volume = problem.ProblemKind == static_cast<Whole>(MeasureKind::Volume);
    problem.UnitIndex = Random().RandomBetween(1, volume ? kLargestVolumeUnit : kLargestUnit);
    DrawTwoUnitMeasure(problem, Random());
  }

  // The teacher chooses the kind and the larger unit; the rest is drawn.
  void OpenTeacherInput() override {
    if (!AskTeacher()) return;
    DrawTwoUnitMeasure(Context().CurrentProblem, Random());
    Pose(Context().CurrentProblem);
  }

  void LayOutProblem(const Problem& problem) override {
    const auto kind = static_cast<MeasureKind>(problem.ProblemKind);
    const int power = kind == MeasureKind::Area ? 2 : kind == MeasureKind::Volume ? 3 : 1;
    // The units are read without "ha" and "lít", whatever the flag says.
    const QString big = MeasureUnitName(kind, problem.UnitIndex).Symbol;
    const QString small = MeasureUnitName(kind, problem.ProblemOption).Symbol;
    if (big.isEmpty() || small.isEmpty()) return;
    const QString expected = DecimalOf(problem);
    const double middle = kBoxHeight / 2;
    // The measure and the equals sign, on `parent` from `left`; returns where the line goes on.
    const auto measure = [&](Item& parent, double left, double line, const TextStyle& style) {
      const auto add = [&](Item& item, double gap) { return PlaceInRow({&item}, left, line) + gap; };
      left = add(parent.Add<Label>(QString::number(problem.Quantity1Big), style), kUnitGap);
      left = add(parent.Add<UnitLabel>(big, power, style), kGap);
      left = add(parent.Add<Label>(QString::number(problem.Quantity1Small), style), kUnitGap);
      left = add(parent.Add<UnitLabel>(small, power, style), kGap);
      return add(parent.Add<Label>("=", style), kGap);
    };
    const double left = measure(Work(), 0, middle, kLineText);
    // Only the exact decimal is right, so the box takes no more characters than it has.
    const BoxRules rules{.Expected = expected,
                         .Accepts = QStringLiteral("0123456789,"),
                         .MaxLength = static_cast<int>(expected.size()),
                         .TranslatesSigns = true};
    const QRectF area(left, 0, rules.MaxLength * kCharacter + kCharacter, kBoxHeight);
    Named("txtKetQua", SetAnswer<Fields>().AddBox(Work(), area, rules, kBoxStyle));
    PlaceInRow({&Work().Add<UnitLabel>(big, power, kLineText)}, area.right() + kUnitGap, middle);

    // The worked line under the problem: the same measure, and the decimal in place of the box.
    auto& solution = AsSolution(Work().Add<Item>());
    const double solution_middle = kBoxHeight + kLineGap + middle;
    const double decimal_left = measure(solution, 0, solution_middle, kWorkedText);
    auto& decimal = solution.Add<Label>(expected, kWorkedText);
    const double unit_left = PlaceInRow({&decimal}, decimal_left, solution_middle) + kUnitGap;
    PlaceInRow({&solution.Add<UnitLabel>(big, power, kWorkedText)}, unit_left, solution_middle);
  }
};

}  // namespace

void AddDecimalMeasure(ExerciseList& list) { list.Add<DecimalMeasure>("frmDoLuongSTP"); }

}  // namespace quorvia
