/*
 * Builds litre problems and lays them out on the board. MakeFormProblem or OpenTeacherInput
 * settles the kind and lets litres::DrawScene write rows and amounts into the Problem;
 * LayOutProblem then reads a LitreScene back from that Problem and hands it to the layout for its
 * kind. Answer boxes are made through AddBox, which needs fields_ to be set and records a solution
 * label for each box. ShowCorrectAnswer later pairs boxes and labels by index, so the two must
 * grow together.
 */
#include <QPainter>

#include "art/measures/capacity_pictures.h"
#include "exercises/measures/capacity/litres.h"
#include "exercises/measures/measure_exercises.h"
#include "exercises/measures/measure_look.h"
#include "platform/media/picture.h"
#include "platform/rectangles.h"
#include "platform/stage/label.h"
#include "platform/stage/shapes.h"
#include "services/answers/boxes/fields.h"
#include "services/answers/boxes/sign_box.h"
#include "services/frame/exercise_list.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

using litres::LitreKind;
using litres::LitreScene;
using litres::Shown;

constexpr double kPicture = capacity_art::kContainerSide;
constexpr double kPictureGap = 150;
constexpr double kRowGap = 120;
constexpr double kFramePadding = 160;
constexpr double kFrameGap = 1100;
constexpr double kLineGap = 300;
constexpr double kUnitGap = 90;
constexpr QSizeF kBox{855, 560};
constexpr double kSignGap = 200;  // between a group of containers and the sign box
// The wide groups of containers are shown at about half the zoom of a comparison of two measures, whose sign box this
// one matches on the board: its sign stands three steps of the scale above that one's.
constexpr TypeScale kGroupSignType{type::kRoomy.Step() + 3};
const BoxStyle kGroupSignStyle{.Text = kSignStyle.Text.Resized(kGroupSignType.Display())};
// Scaled by the same ratio as the sign's text, so the sign fills its box just as it does in the
// smaller exercise type.
constexpr QSizeF kGroupSignBox = measure_line::kSignBox * (kGroupSignType.Display() / type::kRoomy.Display());
constexpr QColor kPatch{0xFF, 0xFD, 0xF4};
constexpr double kPatchMargin = 90;
constexpr TypeScale kType = type::kOrdinary;
// The litres on a container's label, which name the container: read across a board of many containers, as a caption.
constexpr TextStyle kAmountText{.Points = kType.Caption(), .Colour = colour::kBlue, .Typeface = Face::Friendly};
constexpr TextStyle kLineText{.Points = kType.Entry(), .Colour = palette::kGiven.OnBoard};

// A number of litres is right in any form whose leading digits have the expected value: "07" for 7.
BoxRules LitreRules(Whole expected) {
  // The parse flag matters when the expected number is 0, which a subtraction can leave: text that
  // is no number also parses to 0 and would otherwise match. The lambda holds its own copy of the
  // expected number because it is called long after this function returns.
  return {.Expected = QString::number(expected), .MaxLength = 3, .Matches = [expected](const QString& text) {
            bool is_number = false;
            const Whole value = text.toLongLong(&is_number);
            return !text.isEmpty() && is_number && value == expected;
          }};
}

// Litre containers, each labelled with its amount: the pupil reads, compares, adds or subtracts the litres.
class LitreContainers final : public ExerciseWindow {
 public:
  explicit LitreContainers(Classroom& classroom)
      : ExerciseWindow(classroom, {.Background = 0,
                                   .Layout = kWideBoardWithKeyRow,
                                   .Input = InputPanel(InputWindow::frmInputTQTimer, 7),
                                   .Lock = TypingLock::HiddenKeypad}) {}

 private:
  void BeforeDrawing(RunContext& context) override { context.CurrentProblem.HectareLitreFlag = 0; }

  // Problems made by the form are readings or comparisons only: a variant of 0 becomes 1, and 3 or
  // 4 becomes 2.
  void MakeFormProblem(Problem& problem) override {
    const auto kind = static_cast<LitreKind>(std::clamp<Whole>(problem.ProblemVariant, 1, 2));
    // Written back because DrawScene and LitreScene::Of read the variant again and let it run up
    // to 4. Without this, a variant of 4 would be counted as a comparison but drawn as a
    // subtraction.
    problem.ProblemVariant = static_cast<Whole>(kind);
    // Only the first self-made comparison gets random group sizes; exchange clears the flag in the
    // same step. The 0 stands for the terms, which neither of these two kinds uses.
    litres::DrawScene(problem, litres::CountsOf(kind, 0, std::exchange(is_first_, false), Random()), Random());
  }

  // A refused dialog leaves the current problem as it was. Otherwise all four kinds are open,
  // ProblemMode gives the number of terms, and a comparison draws random group sizes each time
  // without touching is_first_.
  void OpenTeacherInput() override {
    if (!AskTeacher()) return;
    Problem& problem = Context().CurrentProblem;
    problem.HectareLitreFlag = 0;
    const auto kind = static_cast<LitreKind>(std::clamp<Whole>(problem.ProblemVariant, 1, 4));
    litres::DrawScene(problem, litres::CountsOf(kind, problem.ProblemMode, true, Random()), Random());
    Pose(problem);
  }

  void ShowCorrectAnswer(bool shown) override {
    ExerciseWindow::ShowCorrectAnswer(shown);
    // Only the boxes that are wrong show what belongs in them.
    for (std::size_t i = 0; i < solutions_.size() && fields_; ++i) {
      // Solution i belongs to box i. With `shown` false every label is hidden, whatever the state
      // of its box.
      solutions_[i]->setVisible(shown && fields_->Box(static_cast<int>(i)).CurrentState() != AnswerBox::State::Right);
    }
  }

  void LayOutProblem(const Problem& problem) override {
    const LitreScene scene = LitreScene::Of(problem);
    // Labels left from the previous problem would shift the pairing, so that box 0 would be
    // matched with an old label.
    solutions_.clear();
    // Set before any layout runs, since AddBox and LayOutComparison use it without a null check.
    fields_ = &SetAnswer<Fields>();
    Frame().SetKeypad(scene.Kind == LitreKind::Comparing ? keypad::kComparison : keypad::kDigits);
    switch (scene.Kind) {
      case LitreKind::Reading:
        Frame().SetInstruction("Viết số lít thích hợp vào ô trống:");
        return LayOutReading(scene);
      case LitreKind::Comparing:
        Frame().SetInstruction("Điền dấu >, <, = thích hợp vào ô trống:");
        return LayOutComparison(scene);
      case LitreKind::Adding:
        Frame().SetInstruction("Tính:");
        return LayOutSum(scene);
      case LitreKind::Subtracting:
        Frame().SetInstruction("Tính số lít còn lại:");
        return LayOutDifference(scene);
    }
  }

  // A container picture with its amount on its light middle.
  Item& AddContainer(const Shown& shown, QPointF top_left) {
    // The row indexes the table without a check; LitreScene::Of has already dropped rows outside 0
    // to 18.
    auto& picture = Work().Add<PictureItem>(litres::ContainerTable()[shown.Row].Picture,
                                            QRectF(top_left, QSizeF(kPicture, kPicture)));
    AddAmount(shown.Litres, picture.Area(), capacity_art::kPatchMiddle);
    return picture;
  }

  // On a picture's light middle, or on a patch of its own where the picture has none.
  void AddAmount(Whole litres, const QRectF& picture, QPointF middle, bool needs_patch = false) {
    const QString text = QString("%1L").arg(litres);
    // `middle` is a fraction of the picture's size, not a distance: (0.5, 0.5) would be its
    // centre.
    const QPointF at = picture.topLeft() + QPointF(picture.width() * middle.x(), picture.height() * middle.y());
    // The patch is as wide as the text plus a margin on both sides, and is added before the label
    // so that the text lies on top.
    if (needs_patch) {
      const QSizeF size(kAmountText.Width(text) + 2 * kPatchMargin, kAmountText.LineHeight());
      Work().Add<Plate>(RectAround(at, size), kPatch, size.height() / 3);
    }
    auto& label = Work().Add<Label>(text, kAmountText);
    PlaceInRowAround({&label}, at.x(), at.y());
  }

  // Adds a box together with its solution label, in the same order, which keeps the indexes in
  // fields_ and solutions_ equal.
  AnswerBox& AddBox(QPointF top_left, BoxRules rules, QSizeF size = kBox, const BoxStyle& style = EntryBoxStyle()) {
    AnswerBox& box = fields_->AddBox(Work(), {top_left, size}, std::move(rules), style);
    solutions_.push_back(&AsSolution(box.AddSolution()));
    solutions_.back()->SetColour(palette::kSolution.OnBoard);
    return box;
  }

  // "lít" after a box.
  void AddUnit(const AnswerBox& box) {
    auto& unit = Work().Add<Label>("lít", kLineText);
    PlaceInRow({&unit}, box.Area().right() + kUnitGap, box.Area().center().y());
  }

  void LayOutReading(const LitreScene& scene) {
    // The gap between pictures is two thirds of kFrameGap, about 733, which leaves room for the
    // unit that sticks out to the right of each box.
    const double pitch = kPicture + 2 * kFrameGap / 3;
    for (std::size_t i = 0; i < scene.First.size(); ++i) {
      const Item& picture = AddContainer(scene.First[i], {i * pitch, 0});
      const QPointF box_at(picture.Area().center().x() - kBox.width() / 2, picture.Area().bottom() + kLineGap);
      AddUnit(AddBox(box_at, LitreRules(scene.First[i].Litres)));
    }
  }

  // Rows of up to three, in a frame; one row stands in the middle of a frame of two rows' height.
  QRectF AddGroup(const std::vector<Shown>& group, double left, int rows) {
    // Two or four containers stand in pairs, other counts in threes: 4 gives 2 + 2, 5 gives 3 + 2,
    // 6 gives 3 + 3.
    const int per_row = group.size() == 4 || group.size() == 2 ? 2 : 3;
    const int used_rows = group.size() > 3 ? 2 : 1;
    // Wide enough for three pictures whatever the group holds, so that frames side by side have
    // equal widths. LayOutSum repeats this formula and must change with it.
    const double width = 3 * kPicture + 2 * kPictureGap + 2 * kFramePadding;
    const double height = rows * kPicture + (rows - 1) * kRowGap + 2 * kFramePadding;
    const QRectF frame(left, 0, width, height);
    // The negative z-value keeps the frame behind the pictures.
    Work().Add<ContainerFrame>(frame).setZValue(-1);
    // Centres the rows in use, not the rows allowed for: one row in a frame for two starts half a
    // picture above the frame's centre.
    const double top = frame.center().y() - (used_rows * kPicture + (used_rows - 1) * kRowGap) / 2;
    for (std::size_t i = 0; i < group.size(); ++i) {
      const int row = static_cast<int>(i) / per_row;
      // The last row may be short and is centred by its own width. With five containers, row 1
      // holds min(3, 5 - 3) = 2.
      const int in_row = std::min<int>(per_row, static_cast<int>(group.size()) - row * per_row);
      const double row_width = in_row * kPicture + (in_row - 1) * kPictureGap;
      const double x = frame.center().x() - row_width / 2 + (static_cast<int>(i) % per_row) * (kPicture + kPictureGap);
      AddContainer(group[i], {x, top + row * (kPicture + kRowGap)});
    }
    return frame;
  }

  void LayOutComparison(const LitreScene& scene) {
    // One group of more than three gives both frames two rows, so they stay equally high and the
    // sign box is level with the middle of both.
    const int rows = scene.First.size() > 3 || scene.Second.size() > 3 ? 2 : 1;
    const QSizeF sign = kGroupSignBox;
    const QRectF first = AddGroup(scene.First, 0, rows);
    // Leaves kSignGap free on each side of the sign box, which goes in between.
    AddGroup(scene.Second, first.right() + sign.width() + 2 * kSignGap, rows);
    fields_->LetKeypadWriteOver();
    AddBox({first.right() + kSignGap, first.center().y() - sign.height() / 2}, SignRules(scene.Order()), sign,
           kGroupSignStyle);
  }

  // A calculation with its box and unit, from `left` on the line `middle`; returns its right end.
  double AddCalculation(const QString& calculation, Whole expected, double left, double middle) {
    // The parts run from left to right as text, gap, box, gap, unit. The callers add up the same
    // parts beforehand to centre the line, so a change here must be made in their line_width too.
    auto& line = Work().Add<Label>(calculation + " =", kLineText);
    const double end = PlaceInRow({&line}, left, middle) + kUnitGap;
    AnswerBox& box = AddBox({end, middle - kBox.height() / 2}, LitreRules(expected));
    AddUnit(box);
    return box.Area().right() + kUnitGap + kLineText.Width("lít");
  }

  static std::vector<Whole> LitresOf(const std::vector<Shown>& group) {
    std::vector<Whole> amounts;
    for (const Shown& shown : group) amounts.push_back(shown.Litres);
    return amounts;
  }

  // Each group is a sum of its own with its own box, so the problem has two answers, in the order
  // first group, second group.
  void LayOutSum(const LitreScene& scene) {
    double left = 0;
    for (const auto* group : {&scene.First, &scene.Second}) {
      const QString calculation = litres::Calculation(LitresOf(*group), u"+");
      const double line_width =
          kLineText.Width(calculation + " =") + 2 * kUnitGap + kBox.width() + kLineText.Width("lít");
      const double frame_width = 3 * kPicture + 2 * kPictureGap + 2 * kFramePadding;
      // The column takes the wider of frame and calculation, and the narrower one is centred in
      // it. Three long terms can thus outgrow the frame without running into the next column.
      const double width = std::max(frame_width, line_width);
      const QRectF frame = AddGroup(*group, left + (width - frame_width) / 2, 1);
      AddCalculation(calculation, LitreScene::Sum(*group), left + (width - line_width) / 2,
                     frame.bottom() + kLineGap + kBox.height() / 2);
      left += width + kFrameGap;
    }
  }

  // Containers come first and the pouring picture last, matching the order of the terms. With a
  // single subtrahend there are no containers and the pouring picture stands alone.
  void LayOutDifference(const LitreScene& scene) {
    const QSizeF pouring = capacity_art::kPouringSize;
    double x = kFramePadding;
    const double top = kFramePadding;
    std::vector<Whole> taken;
    for (const Shown& shown : scene.First) {
      // The containers are lowered so that their bottom edges are level with that of the pouring
      // picture.
      AddContainer(shown, {x, top + pouring.height() - kPicture});
      taken.push_back(shown.Litres);
      x += kPicture + 2 * kPictureGap;
    }
    auto& picture = Work().Add<PictureItem>(QString("Khac/Doluong/rotnuoc%1.gif").arg(scene.PouringPicture),
                                            QRectF({x, top}, pouring));
    AddAmount(scene.Poured, picture.Area(), capacity_art::kPouringBucketPatch);
    AddAmount(scene.Start, picture.Area(), capacity_art::kPouringJugPatch, true);
    taken.push_back(scene.Poured);
    // The width is known only once the last picture is placed, so the frame is added after them
    // and sent behind.
    const QRectF frame(0, 0, picture.Area().right() + kFramePadding, pouring.height() + 2 * kFramePadding);
    Work().Add<ContainerFrame>(frame).setZValue(-1);

    // The starting litres lead and the poured ones close the line. A start of 12, containers of 3
    // and 2 and 4 poured give "12 lít - 3 lít - 2 lít - 4 lít", with 3 expected.
    std::vector<Whole> terms{scene.Start};
    terms.insert(terms.end(), taken.begin(), taken.end());
    const QString calculation = litres::Calculation(terms, u"-");
    const double line_width =
        kLineText.Width(calculation + " =") + 2 * kUnitGap + kBox.width() + kLineText.Width("lít");
    AddCalculation(calculation, scene.Remainder(), frame.center().x() - line_width / 2,
                   frame.bottom() + kLineGap + kBox.height() / 2);
  }

  // Cleared by the first problem the form makes itself; the teacher's problems leave it alone.
  bool is_first_ = true;
  Fields* fields_ = nullptr;
  // One label per box of fields_, in the same order.
  std::vector<Label*> solutions_;
};

}  // namespace

void AddLitreContainers(ExerciseList& list) { list.Add<LitreContainers>("frmdoluongLit"); }

}  // namespace quorvia
