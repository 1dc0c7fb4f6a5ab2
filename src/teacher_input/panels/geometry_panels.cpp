/*
 * Builds three forms on which a teacher sets up geometry problems: circles, triangles with
 * quadrilaterals, and plane figures. Each panel function adds its controls, then registers choice
 * handlers that relabel, hide or clear the boxes, and an accept handler that fills a draft
 * Problem. Typed sizes pass through a TestInp function with the draft before the unit is stored.
 * The handlers hold references to the panel and its controls, so both must outlive them.
 */
#include "generators/geometry/figure_sizes.h"
#include "generators/geometry/quadrilateral.h"
#include "teacher_input/checks/geometry.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

const QStringList kLengthUnits{"m", "dm", "cm"};  // 1 to 3

// The circumference or area of a circle from a radius or a diameter.
void CirclePanel(Panel& panel) {
  Options& question =
      panel.AddOptions("OptchonBt", "Chọn bài toán:", {"Tính chu vi đường tròn", "Tính diện tích hình tròn"});
  Options& given = panel.AddOptions("OptBk", "Tính chu vi hình tròn theo:", {"Bán kính", "Đường kính"});
  Box& value = panel.AddBox("TxtValueBt", "Bán kính:", Digits(3));
  List& unit = panel.AddList("Cbodv1", "Chọn đơn vị đo:", {"mm", "cm", "dm", "m"});
  unit.Select(1);
  // The box is emptied because a number typed as a radius would otherwise be taken for a diameter,
  // and the reverse.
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
  panel.OnAccept([&](Problem& draft) {
    // Both choices are passed counting from 1, so an area from the radius arrives as 2 and 1.
    TestInpCircle(question.Index() + 1, given.Index() + 1, value.text(), draft);
    // The unit keeps the list's index from 0, so "cm" is stored as 1; TrianglePanel counts its
    // units from 1.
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
  // The boxes are captured by copy since values is a local that is gone when the handlers run.
  const auto refresh = [&, values] {
    const bool four = shape.Index() == 1;
    problem.EnableOption(1, !four);
    // A quadrilateral has no area question. This pass stops here and relies on Select to run
    // refresh again with the perimeter chosen.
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
  // Shared by the check button and the accept handler, so both judge the boxes alike.
  const auto check = [&, values](Problem& draft) {
    TestInpTriangle(shape.Index(), problem.Index(), values.Texts(), draft, panel.Random());
  };
  panel.AddButton("Command3", "Tự động sinh", [&, values] {
    panel.HideMessage();
    if (shape.Index() == 1) {
      const DrawnQuadrilateral drawn = MakeQuadrilateral(panel.Random());
      values.SetNumbers({drawn.Sides.begin(), drawn.Sides.end()});
    } else if (problem.Index() == 1) {
      const BaseAndHeight drawn = MakeGeomData4(panel.Random());
      // Height comes before base, the order in which the heading names the two boxes.
      values.SetNumbers({drawn.Height, drawn.Base});
    } else {
      const std::array<Whole, 3> sides = MakeGeomData1(panel.Random());
      values.SetNumbers({sides.begin(), sides.end()});
    }
  });
  panel.AddButton("Command4", "Kiểm tra dữ liệu", [&, check] {
    // The button checks into a throwaway problem, so trying the data leaves the real draft
    // untouched.
    Problem scratch;
    if (panel.Try([&] { check(scratch); })) panel.ShowApproval("Dữ liệu đã được kiểm tra hợp lệ!");
  });
  panel.OnAccept([&, check](Problem& draft) {
    check(draft);
    // Written after the check, so these values stand whatever it stored there: "dm", at index 1,
    // gives 2 in both fields.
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
  List& unit = panel.AddList("CboDvi", "Đơn vị đo:", {"milimet", "xăngtimet", "deximet", "met"});
  Box& first = panel.AddBox("txtCanh(0)", "Cạnh thứ nhất dài:", Digits(5, ",."));
  Box& second = panel.AddBox("txtCanh(1)", "Cạnh thứ hai dài:", Digits(5, ",."));
  Box& height = panel.AddBox("txtDgCao", "Đường cao dài:", Digits(5, ",."));
  const auto refresh = [&] {
    const int kind = figure.Index() + 1;
    question.EnableOption(0, kind < 4);
    // Kinds 4 and 5, the rhombus and the trapezoid, are asked for area alone, so the rest is left
    // to the refresh that Select is relied on to start.
    if (kind >= 4 && question.Index() != 1) return question.Select(1);
    const bool area = question.Index() == 1;
    unit.SetTexts(area ? QStringList{"milimet vuông", "xăngtimet vuông", "deximet vuông", "met vuông"}
                       : QStringList{"milimet", "xăngtimet", "deximet", "met"},
                  0);
    const bool typed = source.Index() == 0;
    first.setVisible(true);
    // For a parallelogram, the perimeter shows two sides, while the area shows the first side and
    // the height. A trapezoid shows all three boxes, a square just the first.
    second.setVisible(kind == 2 || kind == 4 || kind == 5 || (kind == 3 && !area));
    height.setVisible(kind == 5 || (kind == 3 && area));
    panel.SetCaption(first, kind == 1 ? "Cạnh dài:" : kind == 4 ? "Đường chéo thứ nhất:" : "Cạnh thứ nhất dài:");
    panel.SetCaption(second, kind == 4 ? "Đường chéo thứ hai:" : "Cạnh thứ hai dài:");
    // Ready-made stories need no typed sizes, so the controls are greyed out. The casts give the
    // braced list a single pointer type.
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
  panel.OnAccept([&](Problem& draft) {
    const Whole kind = figure.Index() + 1;
    const Whole asked = question.Index() + 1;
    // A story leaves before the size test, which would otherwise be given the boxes that refresh
    // has emptied.
    if (source.Index() == 1) {
      draft.ProblemKind = kind;
      draft.ProblemVariant = asked;
      draft.QuestionType = 1;
      return;
    }
    TestInpPlaneFigure(kind, asked, {first.text(), second.text(), height.text()}, draft);
    draft.UnitIndex = unit.Index();
  });
}

}  // namespace

// The triangle and circle panels share a window value, so the number beside it tells them apart.
void AddGeometryPanels(PanelList& list) {
  list.Add(InputPanel(InputWindow::frmInputData2, 2), PlaneFigurePanel);
  list.Add(InputPanel(InputWindow::frmInputDiemDt, 18), TrianglePanel);
  list.Add(InputPanel(InputWindow::frmInputDiemDt, 23), CirclePanel);
}

}  // namespace quorvia::input
