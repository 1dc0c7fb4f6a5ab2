/*
 * Poses a perimeter or area calculation on a quadrilateral and lays it out as a row of boxes, with
 * the result asked for once more in a closing answer row. The sizes are drawn from the built-in
 * ranges or from a record of the range file, or come from the teacher's input, and reach
 * LayOutProblem inside the Problem. A record's question and label travel beside it in two members,
 * so MakeRectangleProblem has to run before a problem of that type is laid out. Boxes are numbered
 * from 0 in the order in which they join the row, and the AllowAnyOrder calls rely on those
 * numbers.
 */
#include <algorithm>
#include <cmath>

#include "core/tables/data_source.h"
#include "exercises/geometry/geometry_exercises.h"
#include "exercises/geometry/geometry_look.h"
#include "exercises/geometry/plane_figure.h"
#include "exercises/geometry/worked_sheet.h"
#include "exercises/geometry/worked_window.h"
#include "platform/media/media_library.h"
#include "platform/stage/screen.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

using namespace geometry;

// Of the problem's QuestionType: sizes drawn from a record of the range file.
constexpr Whole kFromTheRangeFile = 1;
using enum Quadrilateral;
using Stroke = Drawing::Stroke;

constexpr auto kKeys = "0123456789+-x:,";
constexpr auto kKeypad = "SoNhanChiaPhay.swf";

QString Text(const ScaledDecimal& value) { return FormatTrimmed(value); }
int Length(const QString& text) { return static_cast<int>(text.size()); }
// The longer of two numbers, for boxes whose contents may change places: "12" and "5" both get a
// box of 2 characters.
int Length(const QString& a, const QString& b) { return std::max(Length(a), Length(b)); }

// The figure to scale, with the letters of its given sizes; as a sketch where one size is far the smallest: a size
// under a third of the largest is drawn as a third of it, so that the figure does not flatten and its letters keep
// apart.
void DrawPlaneFigure(Drawing& drawing, Quadrilateral figure, PlaneMeasure measure, const PlaneSizes& sizes) {
  constexpr double kFlattest = 1.0 / 3;
  // Sizes that the figure does not use are 0 and so never set the scale. They are raised to a
  // third below like the others, but their figure's case does not read them.
  const double largest = std::max({RealOf(sizes.A), RealOf(sizes.B), RealOf(sizes.H)});
  const double a = std::max(RealOf(sizes.A), largest * kFlattest);
  const double b = std::max(RealOf(sizes.B), largest * kFlattest);
  const double h = std::max(RealOf(sizes.H), largest * kFlattest);
  constexpr double kOut = 230;  // twips between an edge and its letter
  const auto polygon = [&](const std::vector<QPointF>& corners) {
    // The remainder joins the last corner back to the first.
    for (std::size_t i = 0; i < corners.size(); ++i) drawing.AddLine(corners[i], corners[(i + 1) % corners.size()]);
  };
  switch (figure) {
    case Square:
      polygon({{0, 0}, {a, 0}, {a, a}, {0, a}});
      drawing.AddLetter({a, a / 2}, "a", {kOut, 0});
      break;
    case Rectangle:
      polygon({{0, 0}, {b, 0}, {b, a}, {0, a}});
      // Corners count y upwards but letter offsets count it downwards, so -kOut lifts this letter
      // above the top edge.
      drawing.AddLetter({b / 2, a}, "b", {0, -kOut});
      drawing.AddLetter({0, a / 2}, "a", {-kOut, 0});
      break;
    case Parallelogram:
      if (measure == PlaneMeasure::Perimeter) {
        // The slanted side keeps its length b: with a = 4 and b = 5 the shift is 1 and the height
        // is the root of 24, about 4.9. Since b has been raised to at least a third of a, the a /
        // 4 choice stays below b and the figure keeps some height.
        const double shift = std::max(b - a, a / 4);
        const double height = std::sqrt(std::max(b * b - shift * shift, 0.0));
        polygon({{0, 0}, {a, 0}, {a + shift, height}, {shift, height}});
        drawing.AddLetter({shift + a / 2, height}, "a", {0, -kOut});
        drawing.AddLetter({a + shift / 2, height / 2}, "b", {kOut, 0});
      } else {
        // A figure taller than its base leans until it is at least as wide as it is high: a = 4
        // and h = 10 give a shift of 6, a width of 10. The height then falls outside the base,
        // which is why the base is prolonged with a dotted line to meet it.
        const double shift = a < h ? std::max(a / 4, h - a) : a / 4;
        polygon({{0, 0}, {a, 0}, {a + shift, h}, {shift, h}});
        drawing.AddLine({a + shift, h}, {a + shift, 0}, Stroke::Dotted);
        drawing.AddLine({a, 0}, {a + shift, 0}, Stroke::Dotted);
        drawing.AddLetter({a / 2, 0}, "a", {0, kOut});
        drawing.AddLetter({a + shift, h / 2}, "h", {kOut, 0});
      }
      break;
    case Rhombus:
      // Here a and b are the diagonals, b lying on the line y = 0 and a standing across its
      // middle.
      polygon({{0, 0}, {b / 2, a / 2}, {b, 0}, {b / 2, -a / 2}});
      drawing.AddLine({0, 0}, {b, 0}, Stroke::Dotted);
      drawing.AddLine({b / 2, a / 2}, {b / 2, -a / 2}, Stroke::Dotted);
      drawing.AddLetter({b / 4, 0}, "b", {0, kOut});
      drawing.AddLetter({b / 2, a / 4}, "a", {kOut * 0.8, 0});
      break;
    case Trapezoid: {
      // The upper base a starts a third of the difference in from the left: b = 10 and a = 4 give
      // a shift of 2, so a runs from 2 to 6 and the height drops from its right end, with 4 left
      // beyond its foot.
      const double shift = RoundUp((b - a) / 3);
      polygon({{0, 0}, {b, 0}, {shift + a, h}, {shift, h}});
      drawing.AddLine({shift + a, h}, {shift + a, 0}, Stroke::Dotted);
      drawing.AddLetter({shift + a / 2, h}, "a", {0, -kOut});
      drawing.AddLetter({b / 2, 0}, "b", {0, kOut});
      // Inside, beside the height: outside it the slanted side may come close.
      drawing.AddLetter({shift + a, h / 2}, "h", {-kOut * 0.8, 0});
      break;
    }
  }
}

// The perimeter or the area of a square, a rectangle, a parallelogram, a rhombus or a trapezoid, worked out in a
// line of boxes: every number and sign of the calculation, then the answer.
class QuadrilateralCalculation final : public WorkedWindow {
 public:
  explicit QuadrilateralCalculation(Classroom& classroom)
      : WorkedWindow(classroom, {.Layout = kGeometryBoard,
                                 .Keypad = kKeypad,
                                 .Pictures = FeedbackPictures::Exact,
                                 .Input = InputPanel(TeacherPanel::PerimeterAndArea),
                                 .Lock = TypingLock::HiddenKeypad}) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    // The first problem needs no range file; later ones may ask for it.
    problem.QuestionType = first_problem_ ? 0 : Random().RandomBetween(0, 1);
    first_problem_ = false;
    MakeRectangleProblem(problem);
  }

  // From a record of the range file, or from the built-in ranges when the problem asks for none or the file has none.
  void MakeRectangleProblem(Problem& problem) {
    const Quadrilateral figure = FigureOf(problem);
    const PlaneMeasure measure = MeasureOf(problem);
    std::vector<FigureRangeRecord> ranges;
    if (problem.QuestionType == kFromTheRangeFile) {
      // A file that is not found becomes a Failure, so it ends like one that does not load:
      // `ranges` stays empty and the built-in range serves.
      const QString path = Display().Media().FindFile(kFigureRangeFile);
      if (auto records = path.isEmpty() ? Result<std::vector<FigureRangeRecord>>(Failure{"no file"})
                                        : DataSource::LoadFigureRanges(path)) {
        ranges = RangesFor(*records, figure, measure);
      }
    }
    auto [low, high] = BuiltInRange(figure, measure);
    if (ranges.empty()) {
      // The type must go back to 0 here, or LayOutProblem would show the question of an earlier
      // record, or none.
      problem.QuestionType = 0;
      problem.UnitIndex = Random().RandomBetween(0, 3);
    } else {
      const FigureRangeRecord& record = Random().RandomItem(ranges);
      problem.UnitIndex = record.UnitNumber;
      low = static_cast<double>(record.MinSize);
      high = static_cast<double>(record.MaxSize);
      // Copied into members because `ranges` ends with this method, while LayOutProblem needs the
      // texts later.
      record_question_ = record.QuestionTemplate;
      record_label_ = record.AnswerLabel.trimmed();
    }
    DrawPlaneSizes(problem, Random(), low, high);
  }

  void OpenTeacherInput() override {
    if (!AskTeacher()) return;
    Problem& given = Context().CurrentProblem;
    // When the teacher picks the range file, the sizes are drawn now, before posing. Otherwise the
    // problem is posed as the input left it.
    if (given.QuestionType == kFromTheRangeFile) MakeRectangleProblem(given);
    Pose(given);
  }

  void LayOutProblem(const Problem& problem) override {
    const Quadrilateral figure = FigureOf(problem);
    const PlaneMeasure measure = MeasureOf(problem);
    const PlaneSizes sizes = SizesOf(problem);
    const QString unit = UnitLabel::LengthSymbol(problem.UnitIndex);
    const bool from_record = problem.QuestionType == kFromTheRangeFile;
    Frame().SetInstruction(PlaneTitle(figure, measure) + ":");

    WorkedSheet sheet(Work());
    sheet.Question(from_record ? FilledQuestion(record_question_, figure, sizes, unit)
                               : BuiltInQuestion(figure, measure, sizes, unit));
    DrawPlaneFigure(sheet.AddDrawing(), figure, measure, sizes);
    sheet.Caption(from_record ? record_label_ : BuiltInAnswerLabel(figure, measure));

    // The answer has to exist before the row, which adds its boxes to it.
    answer_ = &SetAnswer<WorkedSolution>();
    const int power = measure == PlaneMeasure::Area ? 2 : 1;
    const QString a = Text(sizes.A);
    const QString b = Text(sizes.B);
    const QString h = Text(sizes.H);
    const QString result = Text(PlaneValue(figure, measure, sizes));
    SolutionRow row = sheet.Row(*answer_);
    const auto number = [&](const QString& expected, int length) -> SolutionRow& {
      return row.Entry(expected, Judged::ByValue, length, kKeys);
    };
    const auto sign = [&](const QString& expected) -> SolutionRow& {
      return row.Entry(expected, Judged::AsText, 1, kKeys);
    };
    // The trapezoid and the rhombus are chosen before the measure is looked at, so their row is
    // the area's whatever the measure.
    if (figure == Trapezoid) {
      row.Fraction(
          [&](SolutionRow& above) {
            above.Entry(a, Judged::ByValue, Length(a, b), kKeys).Entry("+", Judged::AsText, 1, kKeys);
            above.Entry(b, Judged::ByValue, Length(a, b), kKeys);
          },
          [&](SolutionRow& below) { below.Entry("2", Judged::ByValue, 1, kKeys); });
      // Boxes 0 and 2 are the two bases; box 1 holds the "+" between them.
      answer_->AllowAnyOrder({0, 2});
      const QString half = Text(HalfSum(sizes));
      sign("x");
      number(h, Length(h)).Text("=");
      // The second step multiplies the half sum by the height: a = 4, b = 6 and h = 3 give (4 + 6)
      // / 2 x 3 = 5 x 3 = 15.
      number(half, Length(half, h));
      sign("x");
      number(h, Length(half, h));
      // Counted back from the last box, as this step stands behind six others: the half sum is box
      // 6, the "x" box 7 and the height box 8. The call must come before the result adds a box of
      // its own.
      answer_->AllowAnyOrder({row.LastBox() - 2, row.LastBox()});
    } else if (figure == Rhombus) {
      row.Fraction(
          [&](SolutionRow& above) {
            above.Entry(a, Judged::ByValue, Length(a, b), kKeys).Entry("x", Judged::AsText, 1, kKeys);
            above.Entry(b, Judged::ByValue, Length(a, b), kKeys);
          },
          [&](SolutionRow& below) { below.Entry("2", Judged::ByValue, 1, kKeys); });
      // The diagonals may be exchanged; the 2 under the line is box 3 and stays out of the pair.
      answer_->AllowAnyOrder({0, 2});
    } else if (measure == PlaneMeasure::Perimeter && figure != Square) {
      row.Text("(");
      number(a, Length(a, b));
      sign("+");
      number(b, Length(a, b)).Text(")");
      sign("x");
      number("2", 1);
      // Only a and b change places; the factor 2 in box 4 has to stay last.
      answer_->AllowAnyOrder({0, 2});
    } else {
      // The fixed 4 of a square's perimeter has a box of its own length; the other factors share theirs.
      const bool fixed = figure == Square && measure == PlaneMeasure::Perimeter;
      const QString first = fixed ? "4" : a;
      // The row reads 4 x a or a x a for a square, a x b for a rectangle's area and a x h for a
      // parallelogram's.
      const QString second = figure == Square ? a : figure == Rectangle ? b : h;
      number(first, fixed ? Length(first) : Length(first, second));
      sign("x");
      number(second, fixed ? Length(second) : Length(first, second));
      answer_->AllowAnyOrder({0, 2});
    }
    row.Text("=");
    number(result, Length(result)).Unit(unit, power, UnitLabel::Brackets::Round);
    sheet.Place(row);
    // The length 0 leaves the box as long as the result itself, and the solution appears beside
    // the box, so no room is kept under the row.
    sheet.AnswerRow(*answer_, result, Judged::ByValue, kKeys, unit, power, 0, WorkedSheet::SolutionSide::AfterUnit);
  }

  bool first_problem_ = true;
  // Both texts belong to the record drawn last and count only while the problem's type is
  // kFromTheRangeFile.
  QString record_question_;
  QString record_label_;
};

}  // namespace

void AddQuadrilateralCalculation(ExerciseList& list) { list.Add<QuadrilateralCalculation>("frmGeomRectangle"); }

}  // namespace quorvia
