#include <cmath>

#include "exercises/geometry/geometry_exercises.h"
#include "exercises/geometry/geometry_look.h"
#include "exercises/geometry/plane_figure.h"
#include "exercises/geometry/worked_sheet.h"
#include "exercises/geometry/worked_window.h"
#include "generators/geometry/figure_sizes.h"
#include "platform/stage/figure.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

using namespace geometry;

// The values of the problem's slots: the solid (ProblemVariant), what is asked of it (ProblemOption, else the
// volume), and the working in full or the answer alone (ProblemMode).
constexpr Whole kBox = 1;
constexpr Whole kLateralArea = 1, kTotalArea = 2;
constexpr Whole kWorkedInFull = 0;
using Stroke = Drawing::Stroke;
constexpr auto kAfterUnit = WorkedSheet::SolutionSide::AfterUnit;

enum class SolidMeasure : Whole { LateralArea = 1, TotalArea, Volume };

// A box's length, width and height; a cube has all three equal to its edge.
struct SolidSizes {
  ScaledDecimal L;
  ScaledDecimal W;
  ScaledDecimal H;
};

QString Text(const ScaledDecimal& value) { return FormatTrimmed(value.Trimmed()); }
int Length(const QString& text) { return static_cast<int>(text.size()); }
int Length(const QString& a, const QString& b) { return std::max(Length(a), Length(b)); }

// A size of 100 takes the panel's height, one below 30 more than half of that again, as a solid is drawn to scale.
constexpr double kPanelHeight = 3000;
double TwipsPerUnit(double lead) { return lead < 30 ? kPanelHeight / 60 : kPanelHeight / 100; }

// The solid in oblique projection, its front face parallel to the board and the edges behind it going up to the right;
// the three edges that meet at the hidden corner are dash-dotted. A cube's depth is a little more than a third of its
// edge; a box's receding edges keep the width's true length.
void DrawSolid(Drawing& drawing, bool cube, const SolidSizes& sizes) {
  const double l = RealOf(sizes.L);
  const double w = RealOf(sizes.W);
  const double h = RealOf(sizes.H);
  double dx = 0;
  double dy = 0;
  if (cube) {
    dx = dy = RoundUp(l * (std::sqrt(3.0) - 1) / 2);
  } else if (w <= h) {
    dx = std::min(l, w) / 3;
    dy = std::sqrt(w * w - dx * dx);
  } else if (w < 5 * h / 4) {
    dx = std::min(l / 4, w / 3);
    dy = std::sqrt(w * w - dx * dx);
  } else {
    dy = h + (w - h) / 3;
    dx = std::sqrt(std::max(w * w - dy * dy, 0.0));
  }
  const double s = TwipsPerUnit(l);
  // A very small or very flat solid has its short edges drawn longer, at least this long and this share of the
  // longest, and its depth a third of that, so that its sizes stand apart.
  constexpr double kLeastEdge = 1100;
  constexpr double kLeastShare = 0.45;
  QPointF back(dx * s, dy * s);
  const double least = std::max(kLeastEdge, kLeastShare * std::max({l * s, h * s, std::hypot(back.x(), back.y())}));
  const double across = std::max(l * s, least);
  const double up = std::max(h * s, least);
  if (const double depth = std::hypot(back.x(), back.y()); depth < least / 3) {
    back = depth > 0 ? back * (least / 3 / depth) : QPointF(1, 1) * (least / 3 / std::sqrt(2.0));
  }
  const std::array<QPointF, 8> corner{
      QPointF(0, 0),         QPointF(across, 0),         QPointF(across, up),       QPointF(0, up),
      QPointF(0, up) + back, QPointF(across, up) + back, QPointF(across, 0) + back, back};
  constexpr std::pair<int, int> kEdges[] = {{0, 1}, {2, 1}, {3, 2}, {3, 4}, {4, 5}, {5, 6},
                                            {7, 6}, {0, 7}, {7, 4}, {1, 6}, {2, 5}, {0, 3}};
  for (const auto& [from, to] : kEdges) {
    const bool hidden = from == 7 || to == 7;
    drawing.AddLine(corner[from], corner[to], hidden ? Stroke::DashDot : Stroke::Solid);
  }
  constexpr double kOut = 230;  // twips between an edge and its size
  drawing.AddLetter((corner[0] + corner[1]) / 2, Text(sizes.L), {0, kOut});
  if (!cube) {
    // The width stands right of the back edge, at the height of its receding edge's middle; the height left of the
    // front; each as far off as it is long.
    const auto beside = [](const QString& text) { return kOut + Drawing::LetterWidth(text) / 2; };
    drawing.AddLetter({corner[6].x(), (corner[1].y() + corner[6].y()) / 2}, Text(sizes.W), {beside(Text(sizes.W)), 0});
    drawing.AddLetter((corner[0] + corner[3]) / 2, Text(sizes.H), {-beside(Text(sizes.H)), 0});
  }
  // To scale: the panel's stretch of twips, centred on the solid, grown only for a solid larger than the panel.
  const QRectF solid = QRectF(corner[0], corner[5]).normalized();
  const QSizeF panel(kDrawingArea.width() * kPanelHeight / kDrawingArea.height(), kPanelHeight);
  const QSizeF extent(std::max(panel.width(), solid.width() * 1.3), std::max(panel.height(), solid.height() * 1.3));
  drawing.SetExtent(QRectF(solid.center() - QPointF(extent.width() / 2, extent.height() / 2), extent));
  drawing.SetFill(1);
}

// The lateral area, the total area or the volume of a rectangular box or a cube, worked out line by line, or the
// answer alone.
class CuboidCalculation final : public WorkedWindow {
 public:
  explicit CuboidCalculation(Classroom& classroom)
      : WorkedWindow(classroom, {.Layout = kGeometryBoard,
                                 .Keypad = keypad::kDecimalColumn,
                                 .Pictures = FeedbackPictures::Exact,
                                 .Input = InputPanel(TeacherPanel::BoxAreaAndVolume),
                                 .Lock = TypingLock::HiddenKeypad}) {}

 private:
  static bool IsCube(const Problem& problem) { return problem.ProblemVariant != kBox; }
  static SolidMeasure MeasureOf(const Problem& problem) {
    return problem.ProblemOption == kLateralArea ? SolidMeasure::LateralArea
           : problem.ProblemOption == kTotalArea ? SolidMeasure::TotalArea
                                                 : SolidMeasure::Volume;
  }

  void MakeFormProblem(Problem& problem) override {
    problem.UnitIndex = Random().RandomBetween(0, 3);
    problem.ProblemMode = Random().RandomBetween(0, 1);
    if (IsCube(problem)) {
      problem.ResultReal = RealOf(MakeCubeEdge(Random()));
    } else {
      const BoxSizes sizes = MakeBoxSizes(Random());
      problem.ResultReal = RealOf(sizes.Length);
      problem.Operand1Real = RealOf(sizes.Width);
      problem.Operand2Real = RealOf(sizes.Height);
    }
  }

  // The total area of a box worked out in full, fifteen boxes on nine lines, would not read from the back of the class
  // beside the keys: they go to the head of the board and the lines are set close, over the board's whole width.
  static bool IsLongPage(const Problem& problem) {
    return !IsCube(problem) && MeasureOf(problem) == SolidMeasure::TotalArea && problem.ProblemMode == kWorkedInFull;
  }

  // Every page shows its solid with its sizes, which the sheet makes room for before its text shrinks.
  void LayOutProblem(const Problem& problem) override {
    const bool long_page = IsLongPage(problem);
    ArrangeBoard(long_page ? kGeometryBoardWithKeysAtHead : kGeometryBoard,
                 long_page ? keypad::kDecimals : keypad::kDecimalColumn);
    LayOutSheet(problem, long_page ? kCloseSheetStyle : kSheetStyle);
  }

  void LayOutSheet(const Problem& problem, const SheetStyle& style) {
    const bool cube = IsCube(problem);
    const SolidMeasure measure = MeasureOf(problem);
    const SolidSizes sizes = cube ? SolidSizes{ExactDecimal(problem.ResultReal), ExactDecimal(problem.ResultReal),
                                               ExactDecimal(problem.ResultReal)}
                                  : SolidSizes{ExactDecimal(problem.ResultReal), ExactDecimal(problem.Operand1Real),
                                               ExactDecimal(problem.Operand2Real)};
    const QString unit = UnitLabel::LengthSymbol(problem.UnitIndex);
    const bool full = problem.ProblemMode == kWorkedInFull;
    static const QString kTitles[] = {"Tính diện tích xung quanh", "Tính diện tích toàn phần", "Tính thể tích"};
    const auto asked = static_cast<int>(measure) - 1;
    Frame().SetInstruction(kTitles[asked] + ":");

    WorkedSheet sheet(Work(), style);
    if (cube) {
      static const QString kEndings[] = {". Tính diện tích xung quanh hình lập phương đó.",
                                         ". Tính diện tích toàn phần hình lập phương đó.",
                                         ". Tính thể tích hình lập phương đó."};
      sheet.Question("Cho hình lập phương có cạnh dài " + Text(sizes.L) + " " + unit + kEndings[asked]);
    } else {
      static const QString kEndings[] = {". Tính diện tích xung quanh của hình hộp chữ nhật đó.",
                                         ". Tính diện tích toàn phần của hình hộp chữ nhật đó.",
                                         ". Tính thể tích của hình hộp chữ nhật đó."};
      sheet.Question("Một hình hộp chữ nhật có chiều dài " + Text(sizes.L) + " " + unit + ", chiều rộng " +
                     Text(sizes.W) + " " + unit + ", chiều cao " + Text(sizes.H) + " " + unit + kEndings[asked]);
    }
    DrawSolid(sheet.AddDrawing(), cube, sizes);

    answer_ = &SetAnswer<WorkedSolution>();
    const int power = measure == SolidMeasure::Volume ? 3 : 2;
    if (cube || measure == SolidMeasure::Volume) {
      LayOutProduct(sheet, cube, measure, sizes, unit, power, full);
    } else {
      LayOutBoxArea(sheet, measure, sizes, unit, full);
    }
  }

  // a x a x 4 (or 6, or a) for a cube, l x w x h for the volume of a box: the factors in any order.
  void LayOutProduct(WorkedSheet& sheet, bool cube, SolidMeasure measure, const SolidSizes& sizes, const QString& unit,
                     int power, bool full) {
    const ScaledDecimal third_factor = !cube                                  ? sizes.H
                                       : measure == SolidMeasure::LateralArea ? ScaledDecimal{4}
                                       : measure == SolidMeasure::TotalArea   ? ScaledDecimal{6}
                                                                              : sizes.L;
    const QString a = Text(sizes.L);
    const QString second = Text(sizes.W);
    const QString third = Text(third_factor);
    const QString value = Text(sizes.L * sizes.W * third_factor);
    static const QString kCubeCaptions[] = {
        "Diện tích xung quanh của hình lập phương là:", "Diện tích toàn phần của hình lập phương là:",
        "Thể tích hình lập phương là:"};
    sheet.Caption(cube ? kCubeCaptions[static_cast<int>(measure) - 1] : "Thể tích hình hộp chữ nhật là:");
    if (full) {
      // The sizes share one length, so that they can be written in any order; the fixed 4 or 6 of a cube's area has a
      // box of its own length, which moves the highlight on as soon as it is written.
      const bool fixed = cube && measure != SolidMeasure::Volume;
      const int length = std::max({Length(a), Length(second), fixed ? 0 : Length(third)});
      SolutionRow row = sheet.Row(*answer_);
      row.Entry(a, Judged::AsText, length, kDigitsAndComma).Text("x");
      row.Entry(second, Judged::AsText, length, kDigitsAndComma).Text("x");
      row.Entry(third, Judged::AsText, fixed ? Length(third) : length, kDigitsAndComma).Text("=").Break();
      row.Entry(value, Judged::AsText, Length(value), kDigitsAndComma).Unit(unit, power);
      answer_->AllowAnyOrder({0, 1, 2});
      sheet.Place(row);
      sheet.AnswerRow(*answer_, value, Judged::AsText, kDigitsAndComma, unit, power, 0, kAfterUnit);
    } else {
      AnswerAlone(sheet, value, unit, power);
    }
  }

  // The perimeter of the base, the lateral area, and for the total area the base and the sum; the terms of each sum
  // and the factors of each product in either order.
  void LayOutBoxArea(WorkedSheet& sheet, SolidMeasure measure, const SolidSizes& sizes, const QString& unit,
                     bool full) {
    const ScaledDecimal perimeter = (sizes.L + sizes.W) * ScaledDecimal{2};
    const ScaledDecimal lateral = perimeter * sizes.H;
    const ScaledDecimal base = sizes.L * sizes.W;
    const ScaledDecimal total = lateral + base * ScaledDecimal{2};
    const QString l = Text(sizes.L);
    const QString w = Text(sizes.W);
    const QString h = Text(sizes.H);
    const QString p = Text(perimeter);
    const QString s_lateral = Text(lateral);
    const QString s_base = Text(base);
    const QString s_total = Text(total);
    const bool asks_total = measure == SolidMeasure::TotalArea;
    const QString lateral_caption =
        asks_total ? "Diện tích xung quanh hình hộp chữ nhật là:" : "Diện tích xung quanh của hình hộp chữ nhật là:";
    const QString total_caption = "Diện tích toàn phần hình hộp chữ nhật là:";
    if (!full) {
      sheet.Caption(asks_total ? total_caption : lateral_caption);
      AnswerAlone(sheet, asks_total ? s_total : s_lateral, unit, 2);
      return;
    }
    const auto entry = [](SolutionRow& row, const QString& expected, int length) -> SolutionRow& {
      return row.Entry(expected, Judged::AsText, length, kDigitsAndComma);
    };
    sheet.Caption("Chu vi đáy của hình hộp chữ nhật là:");
    SolutionRow around = sheet.Row(*answer_);
    around.Text("(");
    entry(around, l, Length(l, w)).Text("+");
    entry(around, w, Length(l, w)).Text(") x");
    entry(around, "2", 1).Text("=").Break();
    entry(around, p, Length(p)).Unit(unit, 1);
    answer_->AllowAnyOrder({0, 1});
    sheet.Place(around);

    // A line a x b = the area, whose factors may change places.
    const auto product = [&](const QString& caption, const QString& a, const QString& b, const QString& area) {
      sheet.Caption(caption, false);
      SolutionRow row = sheet.Row(*answer_);
      entry(row, a, Length(a, b)).Text("x");
      entry(row, b, Length(a, b)).Text("=").Break();
      entry(row, area, Length(area)).Unit(unit, 2);
      answer_->AllowAnyOrder({row.LastBox() - 2, row.LastBox() - 1});
      sheet.Place(row);
    };
    product(lateral_caption, p, h, s_lateral);
    if (!asks_total) {
      sheet.AnswerRow(*answer_, s_lateral, Judged::AsText, kDigitsAndComma, unit, 2, 0, kAfterUnit);
      return;
    }
    product("Diện tích đáy của hình hộp chữ nhật là:", l, w, s_base);

    // L + B x 2 keeps its order.
    sheet.Caption(total_caption, false);
    SolutionRow sum = sheet.Row(*answer_);
    entry(sum, s_lateral, Length(s_lateral)).Text("+");
    entry(sum, s_base, Length(s_base)).Text("x");
    entry(sum, "2", 1).Text("=").Break();
    entry(sum, s_total, Length(s_total)).Unit(unit, 2);
    sheet.Place(sum);
    sheet.AnswerRow(*answer_, s_total, Judged::AsText, kDigitsAndComma, unit, 2, 0, kAfterUnit);
  }

  // The short form: the caption's line is answered in one box.
  void AnswerAlone(WorkedSheet& sheet, const QString& value, const QString& unit, int power) {
    SolutionRow row = sheet.Row(*answer_);
    row.Entry(value, Judged::AsText, Length(value), kDigitsAndComma).Unit(unit, power);
    const Item& placed = sheet.Place(row, 700);
    const int box = row.LastBox();
    answer_->PutSolutionBeside(box, placed.Rect().width() - answer_->Box(box).x() + 2 * sheet.Style().Row.Gap);
  }
};

}  // namespace

void AddCuboidCalculation(ExerciseList& list) { list.Add<CuboidCalculation>("frmGeomCube"); }

}  // namespace quorvia
