/*
 * Asks for a triangle's area or for the perimeter of a triangle or quadrilateral, with one answer
 * box beside the figure and a formula as a hint. MakeFormProblem draws the measures into general
 * slots of the Problem, and LayOutProblem reads them back from the same slots, so the two must
 * agree on what lies where. The page is built downwards: question, given sizes, answer row, and
 * then the hint, which takes its place from the answer row. How the answer is judged also decides
 * which keys and keypad the pupil gets.
 */
#include "exercises/geometry/geometry_exercises.h"
#include "exercises/geometry/geometry_look.h"
#include "exercises/geometry/plane_figure.h"
#include "exercises/geometry/triangle_figure.h"
#include "exercises/geometry/worked_sheet.h"
#include "exercises/geometry/worked_window.h"
#include "generators/geometry/figure_sizes.h"
#include "platform/stage/label.h"
#include "services/blocks/lines/fraction_label.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

using namespace geometry;

// A floor and not a limit: the answer row takes the longer of this and the answer, so "24" still
// gets 6 characters and the box does not tell how many digits to expect.
constexpr int kShortestBox = 6;  // characters, whatever the answer

// 1 "m", 2 "dm", 3 "cm".
QString UnitText(Whole unit) { return unit == 1 ? "m" : unit == 2 ? "dm" : unit == 3 ? "cm" : QString(); }
QString Number(Whole value) { return QString::number(value); }

// The perimeter of a triangle or a quadrilateral from its sides, or the area of a triangle from its base and height,
// answered in one box beside the figure drawn to scale.
class TriangleCalculation final : public FormulaHintWindow {
 public:
  explicit TriangleCalculation(Classroom& classroom)
      : FormulaHintWindow(classroom, {.Layout = kGeometryBoard,
                                      .Keypad = keypad::kDecimalColumn,
                                      .Pictures = FeedbackPictures::Right,
                                      .Input = InputPanel(TeacherPanel::TriangleAndQuadrilateral),
                                      .Lock = TypingLock::HiddenKeypad}) {}

 private:
  // ProblemVariant holds the figure, ProblemOption what is asked of a triangle.
  static constexpr Whole kQuadrilateral = 1;
  static constexpr Whole kPerimeter = 0, kArea = 1;
  static bool IsQuadrilateral(const Problem& problem) { return problem.ProblemVariant == kQuadrilateral; }
  // The figure is tested first, so a quadrilateral asks for its perimeter whatever ProblemOption
  // holds.
  static bool IsArea(const Problem& problem) { return !IsQuadrilateral(problem) && problem.ProblemOption == kArea; }

  void MakeFormProblem(Problem& problem) override {
    problem.UnitIndex = Random().RandomBetween(1, 3);
    // LayOutProblem takes the unit from QuestionType, so the number drawn has to be stored there
    // too.
    problem.QuestionType = problem.UnitIndex;
    if (IsArea(problem)) {
      const BaseAndHeight drawn = MakeTriangleBaseAndHeight(Random());
      problem.SmallValues[1] = drawn.Base;
      // The height may have decimals, so it goes into a real slot, while the base is a whole
      // number.
      problem.ResultReal = static_cast<double>(drawn.Height);
    } else if (IsQuadrilateral(problem)) {
      const DrawnQuadrilateral drawn = MakeQuadrilateral(Random());
      // Sides start at slot 1 here and for the triangle, and LayOutProblem counts from 1 as well.
      std::copy(drawn.Sides.begin(), drawn.Sides.end(), problem.SmallValues.begin() + 1);
      // Four sides alone do not fix a quadrilateral's shape; the offset of its corner D does, and
      // the drawing needs it.
      problem.Operand3Real = drawn.Offset;
    } else {
      const std::array<Whole, 3> sides = MakeTriangleSides(Random());
      std::copy(sides.begin(), sides.end(), problem.SmallValues.begin() + 1);
    }
  }

  void LayOutProblem(const Problem& problem) override {
    const QString unit = UnitText(problem.QuestionType);
    const auto& sides = problem.SmallValues;
    WorkedSheet sheet(Work());
    Drawing& drawing = sheet.AddDrawing();
    QStringList given;
    QString expected;
    // A perimeter is a sum of whole sides and is judged as a natural number; the area below
    // changes this, since it may need a comma.
    Judged judged = Judged::AsNaturalNumber;
    QString formula;
    if (IsArea(problem)) {
      Frame().SetInstruction("Tính diện tích tam giác:");
      const ScaledDecimal height = ExactDecimal(problem.ResultReal);
      const double a = static_cast<double>(sides[1]);
      const double h = problem.ResultReal;
      sheet.Question("Tam giác có chiều cao là " + FormatTrimmed(height) + " " + unit + ", cạnh đáy là " +
                     Number(sides[1]) + " " + unit + ". Hãy tính diện tích tam giác đó.");
      given = {"a = " + Number(sides[1]) + " " + unit, "h = " + FormatTrimmed(height) + " " + unit};
      // Half of base times height in exact decimals, the half being 5 with one decimal place: 7 x
      // 4.5 x 0.5 = 15.75. Trimming turns 16.0 into 16.
      expected = FormatTrimmed((ScaledDecimal{sides[1]} * height * ScaledDecimal{5, 1}).Trimmed());
      judged = Judged::ByValue;
      // Base and height leave the apex free to slide sideways. It is set a quarter of the way
      // along, at 3 for a base of 12, so that the height falls inside the triangle.
      const QPointF apex(RoundUp(a / 4), h);
      drawing.AddLine({0, 0}, {a, 0});
      drawing.AddLine({0, 0}, apex);
      drawing.AddLine(apex, {a, 0});
      drawing.AddLine(apex, {apex.x(), 0}, Drawing::Stroke::Dotted);
      for (const QPointF& point : {QPointF(0, 0), QPointF(a, 0), apex, QPointF(apex.x(), 0)}) drawing.AddPoint(point);
      drawing.AddLetter({a / 2, 0}, "a", {0, 230});
      drawing.AddLetter({apex.x(), h / 2}, "h", {190, 0});
    } else {
      const bool four = IsQuadrilateral(problem);
      Frame().SetInstruction(four ? "Tính chu vi tứ giác:" : "Tính chu vi tam giác:");
      const int count = four ? 4 : 3;
      QStringList lengths;
      Whole total = 0;
      static const QString kLetters[] = {"a", "b", "c", "d"};
      for (int i = 1; i <= count; ++i) {
        lengths << Number(sides[i]) + " " + unit;
        given << kLetters[i - 1] + " = " + Number(sides[i]) + " " + unit;
        total += sides[i];
      }
      sheet.Question(
          QString(four ? "Các cạnh của tứ giác có chiều dài là: " : "Các cạnh của tam giác có chiều dài là: ") +
          lengths.join(", ") + (four ? ". Hãy tính chu vi tứ giác đó." : ". Hãy tính chu vi tam giác đó."));
      expected = Number(total);
      const double a = static_cast<double>(sides[1]);
      if (four) {
        const std::array<double, 4> lengths_in_units{a, static_cast<double>(sides[2]), static_cast<double>(sides[3]),
                                                     static_cast<double>(sides[4])};
        const std::array<QPointF, 4> corners = QuadrilateralCorners(lengths_in_units, problem.Operand3Real);
        // a along AB, d up BC, c across CD and b down DA.
        const std::pair<int, const char*> edges[] = {{0, "a"}, {1, "d"}, {2, "c"}, {3, "b"}};
        for (const auto& [from, letter] : edges) {
          const QPointF start = corners[from];
          const QPointF end = corners[(from + 1) % 4];
          drawing.AddLine(start, end);
          drawing.AddPoint(start);
          const QPointF middle = (start + end) / 2;
          const QPointF centre = (corners[0] + corners[1] + corners[2] + corners[3]) / 4;
          // The letter is pushed from the middle of its side directly away from the mean of the
          // corners, by 220 whatever the figure's size. With `away` at (3, 4) the length is 5 and
          // the offset (132, -176); y changes sign because offsets count downwards. A zero length
          // gets no offset, which avoids dividing by it.
          const QPointF away = middle - centre;
          const double length = std::hypot(away.x(), away.y());
          drawing.AddLetter(middle, letter, length > 0 ? QPointF(away.x(), -away.y()) * (220 / length) : QPointF());
        }
      } else {
        const QPointF apex = TriangleApex(a, static_cast<double>(sides[2]), static_cast<double>(sides[3]));
        drawing.AddLine({0, 0}, {a, 0});
        drawing.AddLine({0, 0}, apex);
        drawing.AddLine(apex, {a, 0});
        for (const QPointF& point : {QPointF(0, 0), QPointF(a, 0), apex}) drawing.AddPoint(point);
        drawing.AddLetter({a / 2, 0}, "a", {0, 230});
        // The left side starts at the origin, so half the apex is its middle.
        drawing.AddLetter(apex / 2, "b", {-200, -60});
        drawing.AddLetter((apex + QPointF(a, 0)) / 2, "c", {200, -60});
      }
      formula = four ? "Chu vi = a + b + c + d" : "Chu vi = a + b + c";
    }
    sheet.Given(given);
    auto& answer = SetAnswer<WorkedSolution>();
    sheet.AnswerRow(answer, expected, judged, judged == Judged::ByValue ? kDigitsAndComma : kDigits, unit,
                    IsArea(problem) ? 2 : 1, kShortestBox);
    // The constructor's keypad has the decimal column, so a perimeter has to switch it for this
    // problem.
    Frame().SetKeypad(judged == Judged::ByValue ? keypad::kDecimalColumn : keypad::kDigitColumn);
    // Must follow AnswerRow: the hint is placed to the right of that row and centred on it.
    hint_ = &sheet.AddHint({3000, 1300});
    if (IsArea(problem)) {
      auto& equals = hint_->Add<Label>("S =", kHintText);
      auto& fraction = hint_->Add<FractionLabel>("a x h", "2", kHintText);
      PlaceInRow({&equals, &fraction}, 0, hint_->Rect().height() / 2, 80);
    } else {
      hint_->Add<Label>(formula, kHintText).setPos(0, hint_->Rect().height() / 2 - kHintText.LineHeight() / 2);
    }
    answer_ = &answer;
  }
};

}  // namespace

void AddTriangleCalculation(ExerciseList& list) { list.Add<TriangleCalculation>("frmGeomTriangle"); }

}  // namespace quorvia
