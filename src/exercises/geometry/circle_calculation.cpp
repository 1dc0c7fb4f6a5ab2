#include "exercises/geometry/geometry_exercises.h"
#include "exercises/geometry/geometry_look.h"
#include "exercises/geometry/plane_figure.h"
#include "exercises/geometry/worked_sheet.h"
#include "exercises/geometry/worked_window.h"
#include "platform/stage/label.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

using namespace geometry;

const ScaledDecimal kPi{314, 2};
// The drawn radius grows by this much for each unit of the given one, from a least radius, so that every circle is
// seen and a larger one looks larger.
constexpr double kTwipsPerUnit = 20;
constexpr double kLeastRadius = 824;
constexpr double kPanel = 3645;

enum class CircleQuestion { CircumferenceFromRadius, CircumferenceFromDiameter, AreaFromRadius };

CircleQuestion QuestionOf(const Problem& problem) {
  constexpr Whole kArea = 2;             // of ProblemVariant, else the circumference
  constexpr Whole kFromTheDiameter = 2;  // of ProblemOption, else from the radius
  if (problem.ProblemVariant == kArea) return CircleQuestion::AreaFromRadius;
  return problem.ProblemOption == kFromTheDiameter ? CircleQuestion::CircumferenceFromDiameter
                                                   : CircleQuestion::CircumferenceFromRadius;
}

// The circumference or the area of a circle from its radius or diameter, worked out as a product with 3,14.
class CircleCalculation final : public FormulaHintWindow {
 public:
  explicit CircleCalculation(Classroom& classroom)
      : FormulaHintWindow(classroom, {.Layout = kGeometryBoard,
                                      .Keypad = keypad::kDecimalColumn,
                                      .Pictures = FeedbackPictures::Exact,
                                      .Input = InputPanel(TeacherPanel::CircleCircumferenceAndArea),
                                      .Lock = TypingLock::HiddenKeypad}) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    problem.UnitIndex = Random().RandomBetween(0, 3);
    const Whole diameter = Random().RandomBetween(1, 100);
    problem.OperationCode = diameter;
    problem.ResultReal = static_cast<double>(diameter) / 2;
  }

  void LayOutProblem(const Problem& problem) override {
    const CircleQuestion question = QuestionOf(problem);
    const QString unit = UnitLabel::LengthSymbol(problem.UnitIndex);
    const ScaledDecimal d{problem.OperationCode};
    const ScaledDecimal r = (d * ScaledDecimal{5, 1}).Trimmed();
    const QString r_text = FormatTrimmed(r);
    const QString d_text = FormatTrimmed(d);
    // A blank stands between a number and its unit, which no line's end parts.
    const QString r_given = r_text + QChar::Nbsp + unit;
    const QString d_given = d_text + QChar::Nbsp + unit;
    const bool area = question == CircleQuestion::AreaFromRadius;
    Frame().SetInstruction(area ? "Tính diện tích hình tròn:" : "Tính chu vi hình tròn:");

    WorkedSheet sheet(Work());
    switch (question) {
      case CircleQuestion::CircumferenceFromRadius:
        sheet.Question("Cho hình tròn có bán kính " + r_given + ". Tính chu vi hình tròn đó.");
        break;
      case CircleQuestion::CircumferenceFromDiameter:
        sheet.Question("Cho hình tròn có đường kính " + d_given + ". Tính chu vi hình tròn đó.");
        break;
      case CircleQuestion::AreaFromRadius:
        sheet.Question("Cho hình tròn có bán kính " + r_given + ". Tính diện tích hình tròn đó.");
        break;
    }
    DrawCircle(sheet.AddDrawing(), RealOf(r), question == CircleQuestion::CircumferenceFromRadius,
               question == CircleQuestion::CircumferenceFromRadius ? "R = " + r_given : "D = " + d_given);
    sheet.Caption(area ? "Diện tích hình tròn đó là:" : "Chu vi hình tròn đó là:");

    auto& answer = SetAnswer<WorkedSolution>();
    SolutionRow row = sheet.Row(answer);
    const auto entry = [&](const QString& expected, int length) -> SolutionRow& {
      return row.Entry(expected, Judged::AsText, length, kDigitsAndComma);
    };
    QString formula;
    if (question == CircleQuestion::CircumferenceFromDiameter) {
      entry(d_text, static_cast<int>(d_text.size())).Text("x 3,14 =");
      entry(FormatTrimmed((d * kPi).Trimmed()), static_cast<int>(FormatTrimmed((d * kPi).Trimmed()).size()));
      row.Unit(unit, 1, UnitLabel::Brackets::Round);
      formula = "C = D x 3,14";
    } else {
      // The fixed 2 has a box of its own length, which moves the highlight on as soon as it is written.
      const QString second = area ? r_text : "2";
      entry(r_text, static_cast<int>(r_text.size())).Text("x");
      entry(second, static_cast<int>(second.size())).Text("x 3,14 =");
      const QString result = FormatTrimmed((area ? r * r * kPi : r * ScaledDecimal{2} * kPi).Trimmed());
      entry(result, static_cast<int>(result.size()));
      row.Unit(unit, area ? 2 : 1, UnitLabel::Brackets::Round);
      answer.AllowAnyOrder({0, 1});
      formula = area ? "S = R x R x 3,14" : "C = R x 2 x 3,14";
    }
    sheet.Place(row, 200);
    hint_ = &sheet.AddHint({3400, 700});
    hint_->setPos(200, sheet.Bottom() + kLineGap);
    hint_->Add<Label>(formula, kHintText);
    answer_ = &answer;
  }

  // The circle, its centre, and its radius or diameter with its length, above the line inside the circle, or above
  // the circle where it would cross the outline there.
  static void DrawCircle(Drawing& drawing, double radius, bool shows_radius, const QString& label) {
    const double drawn = radius * kTwipsPerUnit + kLeastRadius;
    drawing.SetExtent({-kPanel / 2, -kPanel / 2, kPanel, kPanel});
    drawing.SetFill(1);
    drawing.AddCircle({0, 0}, drawn);
    drawing.AddPoint({0, 0});
    drawing.AddLine({shows_radius ? 0 : -drawn, 0}, {drawn, 0});
    const QPointF on_line(shows_radius ? drawn / 2 : 0, 0);
    constexpr QPointF kAboveLine{0, -240};
    if (!drawing.CrossesStroke(drawing.LetterArea(on_line, label, kAboveLine))) {
      drawing.AddLetter(on_line, label, kAboveLine);
    } else {
      const QRectF ink = drawing.LetterArea({0, drawn}, label);
      drawing.AddLetter({0, drawn}, label, {0, -ink.height() / 2 - 120});
    }
  }
};

}  // namespace

void AddCircleCalculation(ExerciseList& list) { list.Add<CircleCalculation>("frmGeomCircle"); }

}  // namespace quorvia
