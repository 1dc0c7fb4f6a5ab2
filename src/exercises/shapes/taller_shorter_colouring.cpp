/*
 * Poses a colouring exercise in which the pupil paints the largest or smallest of some lamp posts
 * or pencils in a named colour. A problem carries a kind number, a colour word and a list of
 * sizes. Laying it out turns the sizes into figures, finds the asked one by comparing them, and
 * hands the figures, the palette and the asked position to SetColouring. The table of kinds steers
 * both the drawing of sizes and the layout, so the figure indices it lists must have sizes drawn
 * for them.
 */
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "core/numbers/random_lists.h"
#include "exercises/shapes/painting_window.h"
#include "exercises/shapes/shape_exercises.h"
#include "platform/media/picture.h"
#include "platform/stage/label.h"
#include "platform/stage/shapes.h"
#include "services/answers/boxes/fields.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"
#include "services/type_scale.h"
#include "services/windows/button.h"

namespace quorvia {
namespace {

using namespace colouring;

constexpr double kUnit = 600;  // a size counts grid steps
constexpr double kBaseLine = 4500;
constexpr double kPostWidth = 560;
constexpr QSizeF kBulb{600, 615};
// Indexed by figure number, not from left to right: on the board the posts stand in the order 0,
// 4, 2, 3, 1. The kinds that show posts 2 and 4 therefore have number 4 on the left, at 1750, and
// number 2 at 3500.
constexpr double kPostLefts[] = {580, 5840, 3500, 4670, 1750};
constexpr double kPencilTops[] = {700, 1880, 3045};
constexpr double kPencilHeight = 555;
constexpr double kTipLength = 600;
constexpr double kTipOverlap = 120;
constexpr QColor kPostBorder{0x80, 0x40, 0x00};
constexpr QColor kPostHatch{0xC0, 0x40, 0x00};
constexpr QColor kPencilLine{0x20, 0x20, 0x20};
constexpr QColor kWood{0xF3, 0xCF, 0x9A};
constexpr double kCorrectionMargin = 160;  // of the frame round the asked figure

// Which figures a kind shows, and which of them is asked.
struct ColouringKind {
  bool ArePencils;
  bool AsksLargest;
  // These indices pick both a figure's place and its entry in the problem's NumberList, so the
  // highest index decides how many sizes must be drawn.
  std::vector<int> Shown;
  const char* Ending;
};

// The kind, of the problem's ProblemOption, whose hint leaves every other post white.
constexpr Whole kLowestOfFivePosts = 6;

const ColouringKind& KindOf(Whole kind) {
  static const ColouringKind kinds[] = {{false, true, {2, 4}, " cho cột đèn cao hơn"},
                                        {false, false, {2, 4}, " cho cột đèn thấp hơn"},
                                        {true, true, {0, 1}, " cho bút chì dài hơn"},
                                        {true, false, {0, 1}, " cho bút chì ngắn hơn"},
                                        {false, true, {0, 1, 2, 3, 4}, " cho cột đèn cao nhất"},
                                        {false, false, {0, 1, 2, 3, 4}, " cho cột đèn thấp nhất"},
                                        {true, true, {0, 1, 2}, " cho bút chì dài nhất"},
                                        {true, false, {0, 1, 2}, " cho bút chì ngắn nhất"}};
  // Kinds count from 1, and a number out of range is pulled to the nearest row: 0 gives the first,
  // 9 the last. The table is static, so the returned reference stays valid.
  return kinds[std::clamp<Whole>(kind, 1, 8) - 1];
}

// A lamp post with its bulb, or a pencil with its tip, in the colour that the pupil gave it.
class ColouredFigure final : public Colourable {
 public:
  ColouredFigure(Item* parent, const QRectF& area, bool is_pencil) : Colourable(parent, area), is_pencil_(is_pencil) {}

 private:
  // Drawing a post's pattern or a pencil's outline costs more than a copy of its pixels.
  void Paint(QPainter& painter) override {
    PaintKept(
        painter, KeptKey(is_pencil_ ? "pencil" : "lamp post"), boundingRect(),
        [this](QPainter& kept) {
          kept.setRenderHint(QPainter::Antialiasing);
          is_pencil_ ? PaintPencil(kept) : PaintPost(kept);
        },
        Placing::OnWholePixels);
  }

  void PaintPost(QPainter& painter) {
    // The shaft takes what the bulb leaves of the height. For size 3 the area is 2415 high, the
    // bulb takes 615 and the shaft gets 1800, which is 3 grid steps.
    const QRectF body(Rect().center().x() - kPostWidth / 2, kBulb.height(), kPostWidth,
                      Rect().height() - kBulb.height());
    // The bulb, its glow and its cap.
    const QPointF bulb(Rect().center().x(), kBulb.height() * 0.45);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xF3, 0xB0, 120));
    painter.drawEllipse(bulb, kBulb.width() * 0.5, kBulb.width() * 0.5);
    painter.setBrush(QColor(0xFF, 0xE0, 0x6A));
    painter.drawEllipse(bulb, kBulb.width() * 0.3, kBulb.width() * 0.3);
    painter.setBrush(QColor(0x5A, 0x5A, 0x66));
    // The cap runs from 415 to 615, so its lower edge meets the top of the shaft.
    painter.drawRect(QRectF(bulb.x() - 120, kBulb.height() - 200, 240, 200));
    painter.setBrush(Fill());
    painter.setPen(QPen(kPostBorder, 40));
    painter.drawRect(body);
    painter.setBrush(QBrush(kPostHatch, Qt::DiagCrossPattern));
    // The scale is combined with the painter's present transform, so dividing the body's
    // coordinates by 12 lays the hatching back over the body, inset by 0.2 * 12 = 2.4 units.
    // Nothing here undoes the scale, so a shape added after this point would come out twelve times
    // too large.
    painter.setTransform(QTransform::fromScale(12, 12), true);  // the pattern in pixels, made visible in twips
    painter.setPen(Qt::NoPen);
    const QRectF scaled(body.topLeft() / 12, body.size() / 12);
    painter.drawRect(scaled.adjusted(0.2, 0.2, -0.2, -0.2));
  }

  void PaintPencil(QPainter& painter) {
    // The overlap is subtracted again wherever this value is used, so the body ends and the tip
    // begins at the width less 600. For size 4 the area is 2880 wide: 2280 of body and 600 of tip.
    const double body_right = Rect().width() - kTipLength + kTipOverlap;
    QPainterPath tip;
    tip.moveTo(body_right - kTipOverlap, 0);
    tip.lineTo(Rect().width(), Rect().height() / 2);
    tip.lineTo(body_right - kTipOverlap, Rect().height());
    tip.closeSubpath();
    painter.setPen(QPen(kPencilLine, 30));
    painter.setBrush(kWood);
    painter.drawPath(tip);
    QPainterPath lead;
    const double lead_start = Rect().width() - kTipLength * 0.35;
    // 0.175 is half of the 0.35 in the lead's length. That keeps the lead's slanted edges on those
    // of the wooden tip; change one factor and the other must follow.
    lead.moveTo(lead_start, Rect().height() * (0.5 - 0.175));
    lead.lineTo(Rect().width(), Rect().height() / 2);
    lead.lineTo(lead_start, Rect().height() * (0.5 + 0.175));
    lead.closeSubpath();
    painter.setBrush(kPencilLine);
    painter.drawPath(lead);
    // Painted after the tip, so that the body's outline lies over the base edge of the wood.
    const QRectF body(0, 0, body_right - kTipOverlap, Rect().height());
    painter.setBrush(Fill());
    painter.drawRoundedRect(body, 90, 90);
    painter.setPen(QPen(kPencilLine, 20));
    for (const double y : {body.height() / 3, body.height() * 2 / 3}) {
      painter.drawLine(QPointF(body.left() + 60, y), QPointF(body.right(), y));
    }
  }

  bool is_pencil_;
};

// The figures and the paint on the brush. The asked paint sits on one figure at a time; other paints on any number.
// The pupil colours the taller, lower, longer or shorter of lamp posts or pencils in the colour asked.
class TallerShorterColouring final : public PaintingWindow {
 public:
  explicit TallerShorterColouring(Classroom& classroom)
      : PaintingWindow(classroom, {.Layout = kLayout,
                                   .Keypad = keypad::kNone,
                                   .Input = InputPanel(TeacherPanel::ObjectColouring),
                                   .ChecksEmptyAnswer = true}) {
    // Only direct children of the stage are looked at. Plain graphics items have no object name
    // and convert to null, which is why the pointer is tested before the name.
    for (QGraphicsItem* item : Stage().childItems()) {
      if (QGraphicsObject* object = item->toGraphicsObject(); object && object->objectName() == "swfCompany") {
        object->hide();
      }
    }
  }

 private:
  void MakeFormProblem(Problem& problem) override {
    // The colour is kept as its word, and LayOutProblem turns it back into an index with PaintOf.
    // Only the first three paints are drawn here.
    problem.ProblemData = QString(kPaints[Random().RandomBetween(0, 2)].Word);
    DrawSizes(problem);
  }

  void DrawSizes(Problem& problem) {
    const ColouringKind& kind = KindOf(problem.ProblemOption);
    // Pencils need as many sizes as are shown, since their indices run from 0 without a gap. Posts
    // need five even when two are shown, because those two read entries 2 and 4.
    problem.NumberList =
        kind.ArePencils ? RandomPicks(Random(), 11, 2, std::ssize(kind.Shown)) : RandomPicks(Random(), 6, 2, 5);
  }

  void OpenTeacherInput() override {
    if (!AskTeacher()) return;
    // Only the sizes are drawn afresh; the colour word stays as the problem holds it.
    DrawSizes(Context().CurrentProblem);
    Pose(Context().CurrentProblem);
  }

  void LayOutProblem(const Problem& problem) override {
    const ColouringKind& kind = KindOf(problem.ProblemOption);
    const auto* word = std::get_if<QString>(&problem.ProblemData);
    const int paint = PaintOf(word ? *word : QString());
    Frame().SetInstruction(QString("Hãy tô màu ") + kPaints[paint].Word + kind.Ending);

    std::vector<Colourable*> figures;
    // A position in `figures`, not a figure number: with posts 2 and 4 shown, 1 means post 4.
    int asked = 0;
    for (const int index : kind.Shown) {
      const Whole size = index < std::ssize(problem.NumberList) ? problem.NumberList[index] : 2;
      QRectF area;
      if (kind.ArePencils) {
        area = QRectF(0, kPencilTops[index], size * kUnit + kTipLength - kTipOverlap, kPencilHeight);
      } else {
        const double height = size * kUnit + kBulb.height();
        // Posts share their foot at 4500 and grow upwards: size 3 puts the top at 2085. The area
        // is 40 wider than the shaft, so it starts 20 further left and the shaft itself lands on
        // the listed position.
        area = QRectF(kPostLefts[index] - (kBulb.width() - kPostWidth) / 2, kBaseLine - height, kBulb.width(), height);
      }
      auto& figure = Named(QString(kind.ArePencils ? "imgbutchi(%1)" : "Imgcotden(%1)").arg(index),
                           Work().Add<ColouredFigure>(area, kind.ArePencils));
      figure.SetCrossArea(
          QRectF(kind.ArePencils ? QPointF(300, -200) : QPointF((area.width() - kCross.width()) / 2, 700), kCross));
      const Whole best = figures.empty() ? 0 : problem.NumberList[kind.Shown[asked]];
      // This must run before the figure is appended, while the count still equals its position.
      // With sizes 3 and 5 and the largest asked, the second pass finds 5 > 3 and sets 1. The
      // comparison is strict, so among equal sizes the earlier figure would stay the asked one.
      if (!figures.empty() && (kind.AsksLargest ? size > best : size < best)) asked = std::ssize(figures);
      figures.push_back(&figure);
    }
    // Taken after the loop, because the last figure may still become the asked one.
    const QRectF target = figures[asked]->Area();
    auto& correction = AsSolution(Work().Add<SolutionFrame>(
        target.adjusted(-kCorrectionMargin, -kCorrectionMargin, kCorrectionMargin, kCorrectionMargin)));
    auto& colouring = SetColouring(figures, AddPalette(), asked, paint);
    colouring.SetCorrection(correction);
    if (problem.ProblemOption == kLowestOfFivePosts) colouring.ClearOthersOnHint();
  }

  void ShowHint() override {
    ShowCorrectAnswer(false);
    ExerciseWindow::ShowHint();
  }
};

}  // namespace

void AddTallerShorterColouring(ExerciseList& list) { list.Add<TallerShorterColouring>("frmToMau"); }

}  // namespace quorvia
