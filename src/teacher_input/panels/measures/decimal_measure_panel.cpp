#include "generators/measures/units.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

// The larger units that a measure may be written in: from the centimetre, or the decagram, up.
QStringList LargerUnits(MeasureKind kind) { return MeasureUnitNames(kind).mid(1, kind == MeasureKind::Volume ? 3 : 6); }

// The kind of measure to write as a decimal, and perhaps its larger unit; the exercise draws the rest.
void DecimalMeasurePanel(Panel& panel) {
  List& kind = panel.AddList("cboKieuDvi", "Chọn kiểu đơn vị đo:", {"độ dài", "diện tích", "thể tích", "khối lượng"});
  Tick& chooses_unit = panel.AddTick("chkChonDviDo", "Chọn độ đo cụ thể");
  List& unit = panel.AddList("cboDviCuthe", "Đơn vị đo:", LargerUnits(MeasureKind::Length));
  const auto measure = [&] { return static_cast<MeasureKind>(kind.Index() + 1); };
  const auto offer_units = [&, measure] {
    unit.setEnabled(chooses_unit.IsTicked());
    if (chooses_unit.IsTicked()) unit.SetTexts(LargerUnits(measure()), 0);
  };
  kind.OnChoice(offer_units);
  chooses_unit.OnChoice(offer_units);
  panel.OpenOnItem({{kind, &Problem::ProblemKind}});
  panel.OnAccept([&, measure](Problem& draft) {
    draft.ProblemKind = static_cast<Whole>(measure());
    draft.UnitIndex = chooses_unit.IsTicked()
                          ? unit.Index() + 1
                          : panel.Random().RandomBetween(1, measure() == MeasureKind::Volume ? 3 : 6);
  });
  // On the item's kind of measure; its larger unit is left to the exercise's draw, as the item's own are.
  panel.OpenOnDrawOfItem([&](const Problem& p) { kind.SelectCounted(p.ProblemKind); });
}

}  // namespace

void AddDecimalMeasurePanel(PanelList& list) {
  list.Add(InputPanel(TeacherPanel::MeasureAsDecimal), DecimalMeasurePanel);
}

}  // namespace quorvia::input
