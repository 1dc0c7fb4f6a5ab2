#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

#include "generators/geometry/figure_sizes.h"
#include "generators/geometry/quadrilateral.h"
#include "generators/measures/units.h"
#include "teacher_input/checks/geometry/geometry.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

// The units of a figure's sides or area, from the millimetre to the metre.
QStringList MillimetresToMetres(MeasureKind kind) { return MeasureUnitNames(kind).mid(0, 4); }

const QStringList kLengthUnits{"m", "dm", "cm"};  // 1 to 3

// The circumference or area of a circle from a radius or a diameter.
void CirclePanel(Panel& panel) {
  Options& question =
      panel.AddOptions("OptchonBt", "Chọn bài toán:", {"Tính chu vi đường tròn", "Tính diện tích hình tròn"});
  Options& given = panel.AddOptions("OptBk", "Tính chu vi hình tròn theo:", {"Bán kính", "Đường kính"});
  Box& value = panel.AddBox("TxtValueBt", "Bán kính:", Digits(4, ",."));
  List& unit = panel.AddList("Cbodv1", "Chọn đơn vị đo:", {"mm", "cm", "dm", "m"});
  unit.Select(1);
  given.OnChoice([&] {
    panel.SetCaption(value, given.Index() == 0 ? "Bán kính:" : "Đường kính:");
    value.clear();
    panel.HideMessage();
  });
  question.OnChoice([&] {
    // The area is asked from the radius.
    given.EnableOption(1, question.Index() == 0);
    if (question.Index() == 1 && given.Index() != 0) given.Select(0);
    panel.SetCaption(given, question.Index() == 0 ? "Tính chu vi hình tròn theo:" : "Tính diện tích hình tròn:");
    value.clear();
    panel.HideMessage();
  });
  // An area is asked from the radius, which stands where a draw names nothing that is given.
  panel.OpenOnItem({{question, &Problem::ProblemVariant}, {given, &Problem::ProblemOption}});
  panel.OnAccept([&](Problem& draft) {
    CheckCircle(question.Index() + 1, given.Index() + 1, value.text(), draft);
    draft.UnitIndex = unit.Index();
  });
}

// The perimeter of a triangle or a quadrilateral, or the area of a triangle.
void TrianglePanel(Panel& panel) {
  Options& shape = panel.AddOptions("OptType", "Chọn kiểu hình:", {"Tam giác", "Tứ giác"});
  Options& problem = panel.AddOptions("OptTypEvalu", "Kiểu bài toán:", {"Tính chu vi", "Tính diện tích"});
  QLabel& heading = panel.AddText("Label8");
  const Boxes values = panel.AddBoxTable("TxtInpValue", "", 1, {"", "", "", ""}, Digits(5, ",."));
  List& unit = panel.AddList("CmbUnit", "Đơn vị đo:", kLengthUnits);
  panel.AddList("CmbNum", "Số chữ số thập phân cần tính:", {"1", "2"});
  const auto refresh = [&, values] {
    const bool four = shape.Index() == 1;
    problem.EnableOption(1, !four);
    if (four && problem.Index() != 0) return problem.Select(0);
    const bool area = !four && problem.Index() == 1;
    values.Clear();
    values.ShowFirst(four ? 4 : area ? 2 : 3);
    heading.setText(four   ? "Thông tin các cạnh tứ giác:"
                    : area ? "Thông tin chiều cao, cạnh đáy tam giác:"
                           : "Thông tin về các cạnh tam giác:");
    panel.HideMessage();
  };
  shape.OnChoice(refresh);
  problem.OnChoice(refresh);
  const auto check = [&, values](Problem& draft) {
    CheckTriangle(shape.Index(), problem.Index(), values.Texts(), draft, panel.Random());
  };
  // The item's figure and question, as its code sets them; a panel opened without an item keeps the teacher's choice.
  const std::optional<Problem> item = panel.DrawOfItem();
  const auto choose_item_figure = [&, item] {
    if (!item) return;
    if (shape.Index() != item->ProblemVariant) shape.Select(item->ProblemVariant == 1 ? 1 : 0);
    if (problem.Index() != item->ProblemOption) problem.Select(item->ProblemOption == 1 ? 1 : 0);
  };
  choose_item_figure();
  panel.AddButton("Command3", "Tự động sinh", [&, values, choose_item_figure] {
    choose_item_figure();
    panel.HideMessage();
    if (shape.Index() == 1) {
      const DrawnQuadrilateral drawn = MakeQuadrilateral(panel.Random());
      values.SetNumbers({drawn.Sides.begin(), drawn.Sides.end()});
    } else if (problem.Index() == 1) {
      const BaseAndHeight drawn = MakeTriangleBaseAndHeight(panel.Random());
      values.SetNumbers({drawn.Height, drawn.Base});
    } else {
      const std::array<Whole, 3> sides = MakeTriangleSides(panel.Random());
      values.SetNumbers({sides.begin(), sides.end()});
    }
  });
  panel.AddButton("Command4", "Kiểm tra dữ liệu", [&, check] {
    Problem scratch;
    if (panel.Try([&] { check(scratch); })) panel.ShowApproval("Dữ liệu đã được kiểm tra hợp lệ!");
  });
  panel.OnAccept([&, check](Problem& draft) {
    check(draft);
    draft.QuestionType = unit.Index() + 1;
    draft.UnitIndex = unit.Index() + 1;
  });
}

// The perimeter or area of a square, a rectangle, a parallelogram, a rhombus or a trapezoid, from typed sizes or
// from the exercise's own stories.
void PlaneFigurePanel(Panel& panel) {
  List& figure = panel.AddList(
      "cmbHinh", "Chọn hình:", {"Hình vuông", "Hình chữ nhật", "Hình bình hành", "Hình thoi", "Hình thang"});
  Options& question = panel.AddOptions("OptDangToan", "Dạng toán:", {"Tính chu vi", "Tính diện tích"});
  Options& source = panel.AddOptions("optSinhDL", "Dữ liệu:", {"Trực tiếp", "Theo các mẫu bài toán cho trước"});
  List& unit = panel.AddList("CboDvi", "Đơn vị đo:", MillimetresToMetres(MeasureKind::Length));
  Box& first = panel.AddBox("txtCanh(0)", "Cạnh thứ nhất dài:", Digits(5, ",."));
  Box& second = panel.AddBox("txtCanh(1)", "Cạnh thứ hai dài:", Digits(5, ",."));
  Box& height = panel.AddBox("txtDgCao", "Đường cao dài:", Digits(5, ",."));
  const auto refresh = [&] {
    const int kind = figure.Index() + 1;
    question.EnableOption(0, kind < 4);
    if (kind >= 4 && question.Index() != 1) return question.Select(1);
    const bool area = question.Index() == 1;
    unit.SetTexts(MillimetresToMetres(area ? MeasureKind::Area : MeasureKind::Length), unit.Index());
    const bool typed = source.Index() == 0;
    first.setVisible(true);
    second.setVisible(kind == 2 || kind == 4 || kind == 5 || (kind == 3 && !area));
    height.setVisible(kind == 5 || (kind == 3 && area));
    panel.SetCaption(first, kind == 1 ? "Cạnh dài:" : kind == 4 ? "Đường chéo thứ nhất:" : "Cạnh thứ nhất dài:");
    panel.SetCaption(second, kind == 4 ? "Đường chéo thứ hai:" : "Cạnh thứ hai dài:");
    for (QWidget* control : {static_cast<QWidget*>(&first), static_cast<QWidget*>(&second),
                             static_cast<QWidget*>(&height), static_cast<QWidget*>(&unit)}) {
      control->setEnabled(typed);
    }
    first.clear();
    second.clear();
    height.clear();
    panel.HideMessage();
  };
  figure.OnChoice(refresh);
  question.OnChoice(refresh);
  source.OnChoice(refresh);
  panel.OpenOnItem({{figure, &Problem::ProblemKind}, {question, &Problem::ProblemVariant}});
  // The window draws each problem's unit, from the millimetre to the metre; every item draws the centimetre.
  unit.Select(1);
  panel.OnAccept([&](Problem& draft) {
    const Whole kind = figure.Index() + 1;
    const Whole asked = question.Index() + 1;
    if (source.Index() == 1) {
      draft.ProblemKind = kind;
      draft.ProblemVariant = asked;
      draft.QuestionType = 1;
      return;
    }
    CheckPlaneFigure(kind, asked, {first.text(), second.text(), height.text()}, draft);
    draft.UnitIndex = unit.Index();
  });
}

// The two ways of drawing a broken line, as pictures to click: a zigzag and steps. The chosen one is framed in magenta
// and drawn bright, the other framed in grey. Index 0 is none chosen, 1 the zigzag and 2 the steps.
class LineShapes final : public Choice {
 public:
  LineShapes() : Choice({"", "Đường gấp khúc răng cưa", "Đường gấp khúc bậc thang"}) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (int shape = 1; shape <= 2; ++shape) {
      auto* picture = new ShapePicture(*this, shape);
      picture->setObjectName(QString("Image2(%1)").arg(shape - 1));
      picture->setToolTip(texts_[shape]);
      row->addWidget(picture);
    }
    row->addStretch();
  }

 private:
  class ShapePicture final : public QWidget {
   public:
    ShapePicture(LineShapes& choice, int shape) : choice_(choice), shape_(shape) {
      setFixedSize(150, 90);
      setCursor(Qt::PointingHandCursor);
    }

   private:
    void mousePressEvent(QMouseEvent* event) override {
      if (event->button() == Qt::LeftButton) choice_.Select(shape_);
    }
    void paintEvent(QPaintEvent* /*event*/) override {
      const bool chosen = choice_.Index() == shape_;
      QPainter painter(this);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setPen(QPen(chosen ? QColor(255, 0, 255) : QColor(128, 128, 128), chosen ? 4 : 2));
      painter.setBrush(chosen ? QColor(255, 250, 225) : QColor(245, 245, 245));
      painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 8, 8);
      const QPolygonF line = shape_ == 1 ? QPolygonF({{18, 66}, {48, 30}, {78, 66}, {108, 30}, {132, 56}})
                                         : QPolygonF({{16, 68}, {56, 68}, {56, 26}, {96, 26}, {96, 68}, {134, 68}});
      painter.setPen(QPen(chosen ? QColor(0, 110, 200) : QColor(120, 120, 120), chosen ? 4 : 3, Qt::SolidLine,
                          Qt::RoundCap, Qt::RoundJoin));
      painter.setBrush(Qt::NoBrush);
      painter.drawPolyline(line);
      painter.setPen(Qt::NoPen);
      painter.setBrush(chosen ? QColor(255, 128, 0) : QColor(150, 150, 150));
      for (const QPointF& point : line) painter.drawEllipse(point, 4.5, 4.5);
    }

    LineShapes& choice_;
    int shape_;
  };

  void ShowSelected() override {
    for (QWidget* picture : findChildren<QWidget*>()) picture->update();
  }
};

// The length of a broken line of two to five segments.
void BrokenLinePanel(Panel& panel) {
  List& count = panel.AddList("Cbocount", "Số lượng các đoạn của đường gấp khúc:", Numbered(2, 5));
  List& unit = panel.AddList("CboDv", "Đơn vị đo độ dài:", kLengthUnits);
  const Boxes lengths =
      panel.AddBoxTable("TxtInput", "Độ dài các đường gấp khúc:", 1, {"a", "b", "c", "d", "e"}, Digits(3));
  panel.AddText("lblKieu", "Chọn kiểu thể hiện:");
  auto& shape = static_cast<LineShapes&>(panel.AddWidget("Image2", new LineShapes));
  Options& form = panel.AddOptions("OptTypeSolut", "Kiểu thể hiện bài:", {"Đầy đủ", "Ngắn gọn"});
  count.OnChoice([&, lengths] {
    lengths.Clear();
    lengths.ShowFirst(count.Number());
    panel.HideMessage();
  });
  // As many segments as the item's code asks for; a panel opened without an item keeps the teacher's choice.
  const std::optional<Problem> item = panel.DrawOfItem();
  const Whole item_count = item ? item->QuestionType : 0;
  if (item_count >= 2) count.SelectCounted(item_count - 1);
  // and on the item's shape of line, whose first entry is none.
  panel.OpenOnItem({{shape, &Problem::ProblemVariant, -1}});
  panel.AddButton("Command7", "Tự động sinh", [&, lengths, item_count] {
    if (item_count >= 2 && item_count != count.Number()) count.SelectCounted(item_count - 1);
    panel.HideMessage();
    lengths.SetNumbers(MakeBrokenLineSegments(panel.Random(), count.Number()));
  });
  panel.OnAccept([&, lengths](Problem& draft) {
    CheckBrokenLine(lengths.Texts(), shape.Index() - 1, draft);
    draft.ProblemOption = form.Index();
    draft.UnitIndex = unit.Index() + 1;
  });
}

// The lateral area, the total area or the volume of a cube or a rectangular box, from typed or drawn sizes.
void CubePanel(Panel& panel) {
  Options& solid = panel.AddOptions("OptKieuhinh", "Chọn kiểu hình:", {"Hình lập phương", "Hình hộp chữ nhật"});
  Options& question = panel.AddOptions(
      "optKieubt", "Kiểu bài toán:", {"Tính diện tích xung quanh", "Tính diện tích toàn phần", "Tính thể tích"});
  Options& form =
      panel.AddOptions("OptSolution", "Kiểu thể hiện bài:", {"Dạng đầy đủ(lời giải+đáp số)", "Dạng ngắn gọn(đáp số)"});
  List& unit = panel.AddList("Cbodonvi", "Đơn vị đo:", {"mm", "cm", "dm", "m"});
  Box& first = panel.AddBox("txtValueCube(0)", "Cạnh hình lập phương:", Digits(5, ",."));
  Box& width = panel.AddBox("txtValueCube(1)", "Chiều rộng:", Digits(5, ",."));
  Box& height = panel.AddBox("txtValueCube(2)", "Chiều cao:", Digits(5, ",."));
  solid.OnChoice([&] {
    const bool box = solid.Index() == 1;
    width.setVisible(box);
    height.setVisible(box);
    panel.SetCaption(first, box ? "Chiều dài:" : "Cạnh hình lập phương:");
    panel.HideMessage();
  });
  // The item's solid and question, as its code sets them; a panel opened without an item keeps the teacher's choice.
  const std::optional<Problem> item = panel.DrawOfItem();
  const auto choose_item_solid = [&, item] {
    if (!item) return;
    if (solid.Index() != item->ProblemVariant) solid.Select(item->ProblemVariant == 1 ? 1 : 0);
    if (question.Index() + 1 != item->ProblemOption) question.SelectCounted(item->ProblemOption);
  };
  choose_item_solid();
  panel.AddButton("Command3", "Tự động sinh DL", [&, choose_item_solid] {
    choose_item_solid();
    panel.HideMessage();
    if (solid.Index() == 1) {
      const BoxSizes sizes = MakeBoxSizes(panel.Random());
      first.setText(FormatTrimmed(sizes.Length));
      width.setText(FormatTrimmed(sizes.Width));
      height.setText(FormatTrimmed(sizes.Height));
    } else {
      first.setText(FormatTrimmed(MakeCubeEdge(panel.Random())));
    }
  });
  panel.OnAccept([&](Problem& draft) {
    CheckCuboid(solid.Index(), {first.text(), width.text(), height.text()}, draft);
    draft.ProblemOption = question.Index() + 1;
    draft.ProblemMode = form.Index();
    draft.UnitIndex = unit.Index();
  });
}

}  // namespace

void AddGeometryPanels(PanelList& list) {
  list.Add(InputPanel(TeacherPanel::PerimeterAndArea), PlaneFigurePanel);
  list.Add(InputPanel(TeacherPanel::BoxAreaAndVolume), CubePanel);
  list.Add(InputPanel(TeacherPanel::BrokenLineLength), BrokenLinePanel);
  list.Add(InputPanel(TeacherPanel::TriangleAndQuadrilateral), TrianglePanel);
  list.Add(InputPanel(TeacherPanel::CircleCircumferenceAndArea), CirclePanel);
}

}  // namespace quorvia::input
