#include "exercises/fractions/fraction_exercises.h"
#include "platform/media/picture.h"
#include "services/answers/boxes/fields.h"
#include "services/blocks/lines/fraction_label.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

constexpr QRectF kPicture{0, 0, 2250, 2250};
constexpr TypeScale kType = type::kRoomy;
// The name over the fraction's boxes.
constexpr TextStyle kCaptionText{
    .Points = kType.Caption(), .Colour = palette::kHeading.OnBoard, .Typeface = Face::Sans};
constexpr TextStyle kTermText{.Points = kType.Entry(), .Colour = palette::kEntry.OnBoard, .Typeface = Face::Sans};
constexpr QSizeF kTermBox{800, 760};
constexpr double kBarClearance = 70;
constexpr double kGap = 400;
constexpr Whole kLargestPicturedDenominator = 10;

// A picture of a figure in equal parts, some coloured, of which the pupil writes the fraction.
class FractionRecognition final : public ExerciseWindow {
 public:
  explicit FractionRecognition(Classroom& classroom)
      : ExerciseWindow(classroom, {.Instruction = "Viết phân số chỉ phần đã tô màu của hình sau:",
                                   .Input = InputKind(EntryPanel::FractionToPicture),
                                   .CentresProblem = true}) {}

 private:
  void LayOutProblem(const Problem& problem) override {
    const QString numerator = QString::number(problem.FractionNumerator);
    const QString denominator = QString::number(problem.FractionDenominator);
    // Only the proper fractions up to tenths have pictures; the teacher's input keeps to them.
    const bool is_pictured = problem.FractionNumerator >= 1 &&
                             problem.FractionNumerator < problem.FractionDenominator &&
                             problem.FractionDenominator <= kLargestPicturedDenominator;
    const QString picture = is_pictured ? QString("PhanSo/%1%2.jpg").arg(numerator, denominator) : QString();
    Named("imgHinh", Work().Add<PictureItem>(picture, kPicture));

    // Both boxes are as long as their terms, so that the numerator gives way to the denominator.
    auto& answer = SetAnswer<Fields>();
    const auto add_box = [&](const QString& expected, const QString& name) -> AnswerBox& {
      const BoxRules rules{.Expected = expected, .MaxLength = static_cast<int>(expected.size())};
      return Named(name, answer.AddBox(Work(), {{}, kTermBox}, rules, {.Text = kTermText}));
    };
    AnswerBox& above = add_box(numerator, "txtTu");
    AnswerBox& below = add_box(denominator, "txtMau");
    StackAsFraction(above, below, kBarClearance, palette::kGiven.OnBoard);

    // The caption stands over the boxes beside the picture, so that the picture can be large.
    auto& caption = Work().Add<Label>("Viết phân số:", kCaptionText);
    auto& boxes = Work().Add<Item>(above.Area() | below.Area());
    const double column_height = caption.Rect().height() + kGap / 2 + boxes.Rect().height();
    const double column_left = kPicture.right() + kGap;
    const double column_middle = column_left + caption.Rect().width() / 2;
    caption.setPos(column_left, kPicture.center().y() - column_height / 2);
    boxes.setPos(column_middle - boxes.Rect().width() / 2, caption.y() + caption.Rect().height() + kGap / 2);
    above.moveBy(boxes.x(), boxes.y());
    below.moveBy(boxes.x(), boxes.y());

    auto& solution =
        AsSolution(Work().Add<FractionLabel>(numerator, denominator, kTermText.Coloured(palette::kSolution.OnBoard)));
    PlaceInRow({&solution}, boxes.x() + boxes.Rect().width() + kGap / 2, boxes.y() + boxes.Rect().height() / 2);
  }
};

}  // namespace

void AddFractionRecognition(ExerciseList& list) { list.Add<FractionRecognition>("frmPSHoc"); }

}  // namespace quorvia
