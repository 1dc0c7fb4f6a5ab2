/*
 * Builds an exercise that shows an inequality with an empty box under an arch of five options, one
 * of which lies between the bounds. LayOutProblem takes seven numbers from the problem, shuffles
 * the five that are not bounds, remembers the label of the right one and passes the bounds and the
 * answer to LayOutInequality. A hint and the showing of the correct answer both start the same
 * timer, which blinks that label until StopActivity ends it.
 */
#include <QTimer>

#include "core/numbers/random_lists.h"
#include "core/numbers/signs.h"
#include "exercises/numbers/number_exercises.h"
#include "exercises/numbers/tables/option_calculations.h"
#include "platform/stage/shapes.h"
#include "services/answers/boxes/fields.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

// Of the problem's QuestionType, else with carrying.
constexpr Whole kWithoutCarrying = 0;

// The values of Problem::ProblemKind.
enum class OptionKind { Numbers, Sums, Differences, Mixed };

// Places in the problem's seven numbers: two below the lower bound, that bound, the number between, the upper bound and
// two above it.
constexpr int kLow = 2;
constexpr int kBetween = 3;
constexpr int kHigh = 4;
// The bounds' own places 2 and 4 are left out. For the numbers 10, 20, 30, 40, 50, 60, 70 the
// bounds are 30 and 50 and the options 10, 20, 40, 60 and 70, of which only 40 fits.
constexpr int kOffered[] = {0, 1, kBetween, 5, 6};

struct Oval {
  QPointF TopLeft;
  QColor Fill;
};

constexpr TypeScale kType = type::kOrdinary;

constexpr QSizeF kOvalSize{1905, 855};
constexpr Oval kArch[] = {{{990, 4380}, {255, 255, 192}},
                          {{1650, 2910}, {192, 255, 255}},
                          {{4050, 1860}, {255, 208, 224}},
                          {{6450, 2910}, {255, 255, 255}},
                          {{7110, 4380}, {192, 255, 192}}};
constexpr TextStyle kOptionText{.Points = kType.Entry(), .Colour = palette::kGiven.OnLight};
// The right option lights up in the solution's colour.
constexpr QColor kLitOption = palette::kSolution.OnLight;

constexpr TextStyle kBoundText{.Points = kType.Entry()};
constexpr QRectF kBox{4515, 4490, 975, 635};
// Ends 115 before the box, as kHighBound starts 115 after it, so that the signs aligned toward the
// box stand evenly beside it.
constexpr QRectF kLowBound{3000, 4490, 1400, 635};
constexpr QRectF kHighBound{5605, 4490, 1400, 635};
constexpr int kMostDigits = 3;

constexpr int kBlinkMilliseconds = 800;
constexpr int kBlinkTicks = 6;

QString OptionText(RandomSource& random, const Problem& problem, Whole value) {
  const auto kind = static_cast<OptionKind>(problem.ProblemKind);
  if (kind == OptionKind::Numbers) return QString::number(value);
  // Mixed tosses anew for each option, so sums and differences can stand side by side in one
  // problem.
  const bool adds = kind == OptionKind::Mixed ? random.Heads() : kind == OptionKind::Sums;
  const bool carries = problem.QuestionType != kWithoutCarrying;
  const Calculation calculation =
      adds ? DrawSumFor(random, value, carries) : DrawDifferenceFor(random, value, carries, problem.NumberLimit);
  return QString("%1 %2 %3").arg(calculation.Operand1).arg(PrintedSign(adds ? "+" : "-")).arg(calculation.Operand2);
}

// Of five numbers or calculations, the pupil finds the one that lies between two bounds and writes its value.
class NumberBetween final : public ExerciseWindow {
 public:
  explicit NumberBetween(Classroom& classroom)
      : ExerciseWindow(classroom, {.Row{.DesignWidth = 705}, .Input = InputPanel(TeacherPanel::NumbersBetween)}) {
    connect(&blink_timer_, &QTimer::timeout, this, [this] { Blink(); });
  }

 private:
  void LayOutProblem(const Problem& problem) override {
    const bool offers_numbers = static_cast<OptionKind>(problem.ProblemKind) == OptionKind::Numbers;
    Frame().SetInstruction(offers_numbers ? "Giá trị nào có thể điền vào ô trống?"
                                          : "Kết quả của phép tính nào có thể điền vào ô trống?");
    const auto& numbers = std::get<std::vector<Whole>>(problem.ProblemData);
    const std::vector<Whole> order = RandomPicks(Random(), std::ssize(kOffered) - 1, 0, std::ssize(kOffered));
    for (int i = 0; i < std::ssize(kArch); ++i) {
      // The order holds indexes into kOffered, not places: an order[0] of 2 gives place 3, so the
      // first oval shows the number between.
      const int place = kOffered[order[i]];
      auto& oval = Work().Add<Plate>(QRectF(kArch[i].TopLeft, kOvalSize), kArch[i].Fill, kOvalSize.width());
      auto& option = oval.Add<Label>(OptionText(Random(), problem, numbers[place]), kOptionText, oval.Rect());
      Named(QString("LblNum(%1)").arg(i), option);
      if (place == kBetween) right_option_ = &option;
    }
    LayOutInequality(numbers[kLow], numbers[kBetween], numbers[kHigh]);
  }

  void LayOutInequality(Whole low, Whole between, Whole high) {
    Work().Add<Label>(QString("%1 <").arg(low), kBoundText, kLowBound, Qt::AlignRight | Qt::AlignVCenter);
    Work().Add<Label>(QString("< %1").arg(high), kBoundText, kHighBound, Qt::AlignLeft | Qt::AlignVCenter);
    // Matches compares numbers rather than text, so 07 equals 7.
    const BoxRules rules{.Expected = QString::number(between),
                         .MaxLength = kMostDigits,
                         .Matches = [between](const QString& text) { return text.toLongLong() == between; }};
    Named("TxtNum", SetAnswer<Fields>().AddBox(Work(), kBox, rules, {.Text = kBoundText}));
    Named("LblNum(6)", AsSolution(Work().Add<Label>(rules.Expected, kBoundText.Coloured(palette::kSolution.OnBoard),
                                                    kBox.translated(0, -kBox.height()))));
  }

  void ShowHint() override {
    ChargeHint();
    StartBlinking();
  }

  void ShowCorrectAnswer(bool shown) override {
    ExerciseWindow::ShowCorrectAnswer(shown);
    if (shown) StartBlinking();
  }

  void StartBlinking() {
    // A start during a blink resets the count and the timer but keeps is_lit_, so the next tick
    // toggles from the present colour.
    blink_count_ = 0;
    blink_timer_.start(kBlinkMilliseconds);
  }

  // Ticks 1 to 5 toggle the colour and tick 6 stops. From an unlit start the option lights up at
  // ticks 1, 3 and 5 for 800 ms each, and the whole takes 4.8 seconds.
  void Blink() { ++blink_count_ < kBlinkTicks ? LightRightOption(!is_lit_) : StopActivity(); }

  void StopActivity() override {
    blink_timer_.stop();
    // Restores the colour when stopped in mid-blink, and leaves right_option_ alone while it is
    // still null, before a problem has been laid out.
    if (is_lit_) LightRightOption(false);
  }

  void LightRightOption(bool lit) {
    is_lit_ = lit;
    right_option_->SetColour(lit ? kLitOption : kOptionText.Colour);
  }

  Label* right_option_ = nullptr;
  QTimer blink_timer_;
  int blink_count_ = 0;
  bool is_lit_ = false;
};

}  // namespace

void AddNumberBetween(ExerciseList& list) { list.Add<NumberBetween>("frmPutNumCorrect"); }

}  // namespace quorvia
