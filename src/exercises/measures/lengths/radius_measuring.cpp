/*
 * Poses a circle with a marked centre and asks for its radius or diameter, measured with a turning
 * ruler and typed into one box. MakeFormProblem stores the unit, size and question as plain
 * problem fields. LayOutProblem reads them back through CircleQuestion, which gives both the drawn
 * radius and the expected number, so picture and answer agree. A layout has to come before a redo,
 * because it sets the ruler pointer that RedoProblem moves.
 */
#include <QPainter>

#include "exercises/measures/measure_exercises.h"
#include "exercises/measures/measure_look.h"
#include "platform/rectangles.h"
#include "platform/stage/label.h"
#include "services/answers/boxes/fields.h"
#include "services/blocks/drawing/drawing_tools.h"
#include "services/blocks/drawing/line_sketch.h"
#include "services/blocks/drawing/point_letters.h"
#include "services/blocks/drawing/ruler_board.h"
#include "services/frame/exercise_list.h"
#include "services/frame/keypads.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

// The numbers are those stored in ProblemVariant, which MakeFormProblem draws from 1 to 2, so they
// must change together.
enum class Asked { Radius = 1, Diameter = 2 };

// Every circle has its centre here, right of the answer and above the ruler's place after a redo.
constexpr QPointF kCentre{6700, 3450};
constexpr double kCircleWidth = 36;
// From the centre to the middle of the letter's box: (6700, 3450) becomes (6790, 3180), up and to
// the right, so the O stands off the red dot.
constexpr QPointF kLetterOffset{90, -270};
constexpr QSizeF kLetterBox{400, 400};
constexpr TypeScale kType = type::kOrdinary;
// The row "r = ... cm" is a line of the work, its words as large as its number.
constexpr TextStyle kRowText{.Points = kType.Entry(), .Colour = palette::kGiven.OnBoard};
constexpr TextStyle kExpectedText{.Points = kType.Correction(), .Colour = palette::kSolution.OnBoard};
constexpr double kRowLeft = 300;
constexpr double kRowMiddle = 1450;
// 530 below the row's middle; the box reaches 240 down, which leaves 290 between its lower edge
// and the middle of the expected number.
constexpr double kExpectedMiddle = 1980;
constexpr QSizeF kBox{640, 480};
constexpr double kGap = 140;
constexpr BoxStyle kBoxStyle{.Text{.Points = kType.Entry(), .Colour = palette::kEntry.OnBoard}};

struct CircleQuestion {
  RulerUnit Unit = RulerUnit::Centimetre;
  Whole Radius = 1;  // in centimetres, or decimetres
  Asked What = Asked::Radius;

  // Accepts any field values: an unknown unit becomes centimetres, a size of 0 becomes 1 and of 5
  // becomes 3, decimetres force the size to 1, and a variant other than 2 asks for the radius.
  static CircleQuestion Of(const Problem& problem) {
    CircleQuestion question;
    question.Unit = RulerUnitOf(problem.MeasureUnitSymbol).value_or(RulerUnit::Centimetre);
    question.Radius = question.Unit == RulerUnit::Decimetre ? 1 : std::clamp<Whole>(problem.QuestionType, 1, 3);
    question.What = problem.ProblemVariant == static_cast<Whole>(Asked::Diameter) ? Asked::Diameter : Asked::Radius;
    return question;
  }
  double RadiusTwips() const { return static_cast<double>(Radius * TwipsPerFigure(Unit)); }
  // Counts in the ruler's own unit: a diameter with Radius 3 is 2 * 3 = 6 figures, times the units
  // that one figure stands for.
  Whole Expected() const { return (What == Asked::Diameter ? 2 : 1) * Radius * UnitsPerFigure(Unit); }
};

// A circle in chalk with its centre O.
class CircleFigure final : public Item {
 public:
  CircleFigure(Item* parent, const QRectF& area, QPointF centre, double radius)
      : Item(parent, area), centre_(centre), radius_(radius) {}

 private:
  void Paint(QPainter& painter) override {
    painter.setPen(QPen(palette::kGiven.OnBoard, kCircleWidth));
    // Without this a brush left on the painter would fill the circle.
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre_, radius_, radius_);
    PaintPoint(painter, centre_, colour::kRed);
    DrawLine(painter, RectAround(centre_ + kLetterOffset, kLetterBox), "O", kPointLetterText);
  }

  QPointF centre_;
  double radius_;
};

// A circle with its centre, and a ruler that turns: the pupil measures and writes the radius or the diameter.
class RadiusMeasuring final : public ExerciseWindow {
 public:
  explicit RadiusMeasuring(Classroom& classroom)
      : ExerciseWindow(classroom, {.Background = 0,
                                   .Layout = kRulerBoard,
                                   .Keypad = keypad::kDigitColumn,
                                   .Row{.DesignWidth = 705},
                                   .Pictures = FeedbackPictures::Exact,
                                   .Input = InputPanel(TeacherPanel::CircleMeasuring),
                                   .MakesOwnProblems = true,
                                   .Lock = TypingLock::HiddenKeypad,
                                   .AlwaysShowsSolution = true}) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    problem.MeasureUnitSymbol = Random().RandomItem({QString("cm"), QString("dm"), QString("mm")});
    // Depends on the unit chosen just above; decimetres get only size 1, the same limit that
    // CircleQuestion::Of applies.
    problem.QuestionType = problem.MeasureUnitSymbol == "dm" ? 1 : Random().RandomBetween(1, 3);
    problem.ProblemVariant = Random().RandomBetween(1, 2);
  }

  void LayOutProblem(const Problem& problem) override {
    const CircleQuestion question = CircleQuestion::Of(problem);
    const bool radius = question.What == Asked::Radius;
    Frame().SetInstruction(radius ? "Bạn hãy điền bán kính thích hợp của hình tròn vào ô trống"
                                  : "Bạn hãy điền đường kính thích hợp của hình tròn vào ô trống");
    auto& pic = Named("Pic", Page().Add<Item>(Page().Rect()));
    // Children are painted only within the page's rectangle, so a ruler reaching past its edge is
    // cut off there.
    pic.setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    const double r = question.RadiusTwips();
    pic.Add<CircleFigure>(pic.Rect(), kCentre, r);

    const QString unit = SymbolOf(question.Unit);
    const QString expected = QString::number(question.Expected());
    auto& name = Named("lblda(0)", pic.Add<Label>(radius ? "Bán kính r =" : "Đường kính d =", kRowText));
    // The box starts where the caption ends, so the longer diameter caption moves the box, the
    // unit and the solution row along with it.
    const double box_left = PlaceInRow({&name}, kRowLeft, kRowMiddle) + kGap;
    const QRectF area(box_left, kRowMiddle - kBox.height() / 2, kBox.width(), kBox.height());
    auto& boxes = SetAnswer<Fields>();
    // Compares numbers, not text, so "06" matches 6. An empty box is refused first because toInt
    // would read it as 0. The lambda holds its own copy of the expected text, as the local one
    // ends with this method.
    const BoxRules rules{.Expected = expected, .MaxLength = 2, .Matches = [expected](const QString& typed) {
                           return !typed.isEmpty() && typed.toInt() == expected.toInt();
                         }};
    Named("TxtDo", boxes.AddBox(pic, area, rules, kBoxStyle));
    PlaceInRow({&Named("lblda(2)", pic.Add<Label>(unit, kRowText))}, area.right() + kGap, kRowMiddle);
    auto& shown = AsSolution(Named("lblda(1)", pic.Add<Label>(expected, kExpectedText)));
    PlaceInRowAround({&shown}, area.center().x(), kExpectedMiddle);
    PlaceInRow({&AsSolution(Named("lblda(3)", pic.Add<Label>(unit, kExpectedText)))}, area.right() + kGap,
               kExpectedMiddle);

    // Every layout starts again from the first turn, set before the tool is built with it. The
    // ruler is added last, so it lies over its siblings of equal Z value.
    ruler_turns_ = 1;
    ruler_ = &Named("ImgRulers", pic.Add<DrawingTool>(DrawingTool::Kind::MeasuringRuler, question.Unit,
                                                      kMeasuringRulerStart, QPointF(), ruler_turns_));
  }

  void RedoProblem() override {
    // The base class does its redo first; the ruler is then moved to its separate place for a
    // redo, not to the one it had at layout.
    ExerciseWindow::RedoProblem();
    ruler_->SetTopLeft(kMeasuringRulerAfterRedo);
  }

  // Null until the first layout, then the tool of the latest one.
  DrawingTool* ruler_ = nullptr;
  int ruler_turns_ = 1;
};

}  // namespace

void AddRadiusMeasuring(ExerciseList& list) { list.Add<RadiusMeasuring>("frmDoBanKinh"); }

}  // namespace quorvia
