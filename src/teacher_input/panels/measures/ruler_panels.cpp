#include <memory>

#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

// The units of the segment panels, in the order in which they are offered.
const QStringList kSegmentUnits{"dm", "cm", "mm"};
const QStringList kUnits{"cm", "dm", "mm"};

// Ten times the numbers from 1 to `last`, each followed by `after`.
QStringList Tens(int last, const QString& after = {}) {
  QStringList texts;
  for (int number = 1; number <= last; ++number) texts.append(QString::number(10 * number) + after);
  return texts;
}

// A segment's length code, as the measuring window reads it, with the length shown for it.
struct Length {
  Whole Code;
  QString Text;
};

// The lengths that each of the four segments may have, for a unit and a figure: in centimetres the codes 1 to 5 give
// 2 to 6 cm, in millimetres 20 to 60 mm; in decimetres the codes 1, 3 and 5 give 1, 2 and 3 dm.
std::vector<Length> LengthsOf(const QString& unit, int figure, int segment) {
  std::vector<Length> lengths;
  if (unit == "dm") {
    const int most = figure == 1 && segment % 2 == 1 ? 2 : 3;
    for (int dm = 1; dm <= most; ++dm) lengths.push_back({2 * dm - 1, QString("%1 dm").arg(dm)});
    return lengths;
  }
  const int longest[2][4] = {{5, 3, 4, 4}, {4, 5, 4, 4}};
  const int scale = unit == "mm" ? 10 : 1;
  for (int code = 1; code <= longest[figure - 1][segment]; ++code) {
    lengths.push_back({code, QString("%1 %2").arg((code + 1) * scale).arg(unit)});
  }
  return lengths;
}

// One to four segments to be measured, and the length of each. Choosing a unit draws the figure anew.
void SegmentMeasuringPanel(Panel& panel) {
  struct State {
    int Figure = 1;
    std::vector<Length> Lengths[4];
  };
  auto state = std::make_shared<State>();
  List& unit = panel.AddList("CboDonVi", "Chọn đơn vị đo:", kSegmentUnits);
  List& count = panel.AddList("Combo1", "Chọn số đoạn thẳng đo:", Numbered(1, 4));
  panel.AddText("Label1(1)", "Bạn hãy chọn độ dài đoạn thẳng:");
  std::vector<List*> rows;
  for (int i = 0; i < 4; ++i) {
    rows.push_back(&panel.AddList(QString("CboDaiDT(%1)").arg(i), QString("Đoạn thẳng %1 dài:").arg(i + 1), {}));
  }
  unit.OnChoice([&panel, &unit, rows, state] {
    state->Figure = static_cast<int>(panel.Random().RandomBetween(1, 2));
    for (int i = 0; i < 4; ++i) {
      state->Lengths[i] = LengthsOf(unit.Texts()[unit.Index()], state->Figure, i);
      QStringList texts;
      for (const Length& length : state->Lengths[i]) texts.append(length.Text);
      rows[i]->SetTexts(texts, 0);
    }
  });
  count.OnChoice([&count, rows] {
    for (int i = 0; i < 4; ++i) {
      rows[i]->setVisible(i <= count.Index());
      rows[i]->Select(0);
    }
  });
  panel.OnAccept([&unit, &count, rows, state](Problem& draft) {
    draft.MeasureUnitSymbol = unit.Texts()[unit.Index()];
    draft.ProblemVariant = state->Figure;
    draft.UnitIndex = count.Index() + 1;
    for (int i = 0; i <= count.Index(); ++i) draft.SmallValues[i] = state->Lengths[i][rows[i]->Index()].Code;
  });
}

// The length of the segment to be drawn.
void SegmentDrawingPanel(Panel& panel) {
  List& unit = panel.AddList("CboDonVi", "Chọn đơn vị đo:", kSegmentUnits);
  List& length = panel.AddList("CboDoDaiYC", "Vẽ đoạn thẳng dài: ", {});
  unit.OnChoice([&] {
    const QString symbol = unit.Texts()[unit.Index()];
    length.SetTexts(symbol == "mm"   ? Tens(10, " mm")
                    : symbol == "dm" ? Numbered(1, 5, "%1 dm")
                                     : Numbered(1, 10, "%1 cm"),
                    0);
  });
  panel.OnAccept([&](Problem& draft) {
    draft.MeasureUnitSymbol = unit.Texts()[unit.Index()];
    draft.ProblemVariant = (length.Index() + 1) * (draft.MeasureUnitSymbol == "mm" ? 10 : 1);
  });
}

// The circle's radius in a unit, and whether its radius or its diameter is measured.
void CircleMeasuringPanel(Panel& panel) {
  List& unit = panel.AddList("CboDVDo", "Chọn đơn vị:", kUnits);
  List& radius = panel.AddList("CboBanKinh", "Chọn bán kính:", {});
  List& asked = panel.AddList("CboDo", "Đo:", {"Bán kính", "Đường kính"});
  unit.OnChoice([&] {
    const QString symbol = unit.Texts()[unit.Index()];
    radius.SetTexts(symbol == "mm" ? Tens(3) : symbol == "dm" ? QStringList{"1"} : Numbered(1, 3), 0);
  });
  panel.OnAccept([&](Problem& draft) {
    draft.MeasureUnitSymbol = unit.Texts()[unit.Index()];
    draft.QuestionType = radius.Index() + 1;
    draft.ProblemVariant = asked.Index() + 1;
  });
}

// The ruler's unit, and half the length of the segment whose midpoint is marked. Each unit opens on the shortest
// half that the exercise draws for the pupil, 3 cm, 30 mm or 1 dm, as its segments are six centimetres long or more;
// the teacher may still choose a shorter one.
void MidpointPanel(Panel& panel) {
  List& unit = panel.AddList("CboDonViThuoc", "Chọn đơn vị thước:", kUnits);
  List& half = panel.AddList("CboNuaDoDai", "Chọn nửa độ dài đoạn cần đo:", {});
  unit.OnChoice([&] {
    const QString symbol = unit.Texts()[unit.Index()];
    if (symbol == "dm") return half.SetTexts(Numbered(1, 2), 0);
    half.SetTexts(symbol == "mm" ? Tens(5) : Numbered(1, 5), 2);
  });
  panel.OnAccept([&](Problem& draft) {
    draft.MeasureUnitSymbol = unit.Texts()[unit.Index()];
    draft.QuestionType = half.Index() + 1;
  });
}

}  // namespace

void AddRulerPanels(PanelList& list) {
  list.Add(InputPanel(TeacherPanel::SegmentMeasuring), SegmentMeasuringPanel);
  list.Add(InputPanel(TeacherPanel::SegmentDrawing), SegmentDrawingPanel);
  list.Add(InputPanel(TeacherPanel::CircleMeasuring), CircleMeasuringPanel);
  list.Add(InputPanel(TeacherPanel::Midpoint), MidpointPanel);
}

}  // namespace quorvia::input
