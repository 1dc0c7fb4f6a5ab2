#include <QCheckBox>

#include "core/number_text.h"
#include "generators/limits.h"
#include "generators/measures/units.h"
#include "teacher_input/checks/measures/measure_conversions.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

// The names of a kind's units, with "ha" for the square hectometre or "lít" for the kilogram where the flag is set.
QStringList UnitNames(int kind, bool hectare_litre = false) {
  const auto measure = static_cast<MeasureKind>(kind);
  QStringList names;
  for (Whole unit = 0; unit < MeasureUnitNames(measure).size(); ++unit) {
    names << MeasureUnitName(measure, unit, hectare_litre).FullName;
  }
  return names;
}

// The units again, named with or without "ha" or "lít", each list keeping its choice.
void NameUnits(List& first, List& second, int kind, bool hectare_litre) {
  for (List* units : {&first, &second}) units->SetTexts(UnitNames(kind, hectare_litre), units->Index());
}

QString Symbol(MeasureKind kind, Whole unit, bool hectare_litre = false) {
  const QString symbol = MeasureUnitName(kind, unit, hectare_litre).Symbol;
  if (symbol == u"ha") return symbol;
  if (kind == MeasureKind::Area) return symbol + "²";
  if (kind == MeasureKind::Volume) return symbol + "³";
  return symbol;
}

constexpr Whole kLitreUnit = 3;  // the kilogram, which "lít" stands for

const QStringList kKinds{"Độ dài", "Diện tích", "Thể tích", "Khối lượng"};
const QStringList kLevels{"Đơn giản, giá trị nguyên", "Đơn giản, giá trị thập phân", "Phức hợp"};

// One measure in two units: the teacher types the side of the larger unit and the panel works out the other.
void ConversionPanel(Panel& panel) {
  Options& kind = panel.AddOptions("OptMT", "Chọn độ đo", kKinds);
  Options& level = panel.AddOptions("OptCT", "Chọn kiểu đổi giá trị đo", kLevels);
  Options& side = panel.AddOptions("OptIS", "Vị trí làm bài", {"Bên phải", "Bên trái"});
  List& first = panel.AddList("CmbLevel0", "Đơn vị đo thứ nhất", UnitNames(1));
  List& second = panel.AddList("CmbLevel1", "Đơn vị đo thứ hai", UnitNames(1));
  Tick& hectare = panel.AddTick("ChkHa", "Chọn độ đo ha");
  KeepRoomWhenHidden(hectare);  // for the kinds other than area
  const Boxes boxes = panel.AddBoxTable("TxtX", "Dữ liệu cần đổi độ đo", 1, {"dm", "cm", "cm", "dm"}, Digits(8, ",."));

  const auto measure = [&] { return static_cast<MeasureKind>(kind.Index() + 1); };
  const auto entries = [&, boxes, measure] {
    return ConversionEntries{.Kind = measure(),
                             .Level = level.Index() + 1,
                             .Side = side.Index() + 1,
                             .First = first.Index(),
                             .Second = second.Index(),
                             .Hectare = hectare.IsTicked(),
                             .Values = {boxes[0]->text(), boxes[1]->text(), boxes[2]->text(), boxes[3]->text()}};
  };
  const auto show = [&, boxes, measure] {
    const bool flag = hectare.IsTicked();
    const bool first_larger = first.Index() > second.Index();
    const bool two_units = level.Index() == 2;
    const Whole small_unit = std::min(first.Index(), second.Index());
    boxes[1]->setVisible(two_units && first_larger);
    boxes[3]->setVisible(two_units && !first_larger);
    boxes[first_larger ? 2 : 0]->setEnabled(false);
    boxes[first_larger ? 0 : 2]->setEnabled(true);
    boxes[1]->setEnabled(true);
    boxes[3]->setEnabled(true);
    panel.SetCaption(*boxes[0], Symbol(measure(), first.Index(), flag));
    panel.SetCaption(*boxes[1], Symbol(measure(), small_unit, flag));
    panel.SetCaption(*boxes[2], Symbol(measure(), second.Index(), flag));
    panel.SetCaption(*boxes[3], Symbol(measure(), small_unit, flag));
    panel.HideMessage();
  };
  kind.OnChoice([&, measure] {
    hectare.Select(0);
    hectare.setVisible(measure() == MeasureKind::Area);
    first.SetTexts(UnitNames(kind.Index() + 1), 2);
    second.SetTexts(UnitNames(kind.Index() + 1), 1);
    level.EnableOption(1, measure() == MeasureKind::Volume);
    level.EnableOption(2, measure() != MeasureKind::Volume);
    level.Select(0);
  });
  hectare.OnChoice([&] { NameUnits(first, second, kind.Index() + 1, hectare.IsTicked()); });
  hectare.setVisible(false);
  for (Choice* choice : std::initializer_list<Choice*>{&kind, &level, &first, &second, &hectare}) {
    choice->OnChoice([boxes] { boxes.Clear(); });
    choice->OnChoice(show);
  }
  // The other side follows what is typed, and is empty while that is not a measure.
  for (Box* box : boxes) {
    box->OnChange([&, boxes, entries] {
      const bool first_larger = first.Index() > second.Index();
      boxes[first_larger ? 2 : 0]->setText(ComputedConversion(entries()));
    });
  }

  // A conversion of the item, in its measure, form and units, as the pupil's draw gives it, among those that the
  // panel can state; the side that the pupil writes stays the teacher's choice.
  const auto set_drawn = [&, boxes](const Problem& p) {
    kind.SelectCounted(p.ProblemVariant);
    hectare.Select(p.ProblemVariant == static_cast<Whole>(MeasureKind::Area) && p.HectareLitreFlag == 1 ? 1 : 0);
    level.SelectCounted(p.ProblemOption);
    first.Select(static_cast<int>(p.FromUnitIndex));
    second.Select(static_cast<int>(p.ToUnitIndex));
    const bool first_larger = p.FromUnitIndex > p.ToUnitIndex;
    const int typed = first_larger ? 0 : 2;
    boxes[typed]->setText(FormatTrimmed((first_larger ? p.FirstDecimal() : p.SecondDecimal()).Trimmed()));
    if (level.Index() == 2) boxes[typed + 1]->SetNumber(first_larger ? p.ResultValue : p.Operand3);
  };
  const auto check = [&, entries](Problem& trial) { CheckConversion(entries(), trial); };
  const auto draw_of_item = [&, set_drawn, check] { return panel.SetDrawOfItem(set_drawn, check); };
  // Without an item, draws within the grade's limit, so that every box keeps to eight characters.
  panel.AddButton("Command4", "Sinh tự động", [&, boxes, measure, draw_of_item] {
    if (draw_of_item()) return panel.HideMessage();
    RandomSource& random = panel.Random();
    const Whole factor = ConversionFactor(measure(), first.Index(), second.Index());
    if (factor <= 1) return;
    const bool first_larger = first.Index() > second.Index();
    Box* larger = boxes[first_larger ? 0 : 2];
    Box* small = boxes[first_larger ? 1 : 3];
    Whole limit = NumberLimitByGrade(panel.Context().ActionGrade);
    while (limit > 1 && QString::number(limit * factor).size() > 8) limit /= 10;
    const Whole n = random.RandomBetween(1, static_cast<double>(limit));
    if (level.Index() == 1) {
      const Whole places = random.RandomBetween(1, static_cast<double>(QString::number(factor).size() - 1));
      larger->setText(FormatScaledDecimal(n, places, Zeros::Trim));
    } else {
      larger->setText(QString::number(n));
      if (level.Index() == 2) small->setText(QString::number(random.RandomBetween(1, static_cast<double>(factor - 1))));
    }
  });
  panel.OnAccept([entries](Problem& draft) { CheckConversion(entries(), draft); });
  // The panel opens on the item's own conversion, the side that the pupil writes included.
  panel.OpenOnDrawOfItem(
      [&, set_drawn](const Problem& p) {
        set_drawn(p);
        side.SelectCounted(p.QuestionType);
      },
      check);
}

// Two measures for the pupil to compare; the panel works out nothing.
void ComparisonPanel(Panel& panel) {
  Options& kind = panel.AddOptions("OptMTSS", "Chọn độ đo", kKinds);
  Options& level = panel.AddOptions("OptCTSS", "Chọn mức so sánh:", kLevels);
  List& first = panel.AddList("CmbLeve0", "Đơn vị đo thứ nhất", UnitNames(1));
  List& second = panel.AddList("CmbLeve1", "Đơn vị đo thứ hai", UnitNames(1));
  Tick& hectare_litre = panel.AddTick("ChkHaLit", "Chọn độ đo ha");
  KeepRoomWhenHidden(hectare_litre);  // for the kinds that have no such unit
  const Boxes boxes =
      panel.AddBoxTable("TxtX1", "Dữ liệu độ đo cần so sánh:", 1, {"dm", "cm", "cm", "dm"}, Digits(5, ",."));
  const auto measure = [&] { return static_cast<MeasureKind>(kind.Index() + 1); };
  const auto show = [&, boxes, measure] {
    const bool flag = hectare_litre.IsTicked();
    const bool two_units = level.Index() == 2;
    const Whole big = std::max(first.Index(), second.Index());
    const Whole small = std::min(first.Index(), second.Index());
    level.EnableOption(1, false);
    level.EnableOption(2, first.Index() != second.Index());
    boxes[1]->setVisible(two_units);
    boxes[3]->setVisible(two_units);
    panel.SetCaption(*boxes[0], Symbol(measure(), two_units ? big : first.Index(), flag));
    panel.SetCaption(*boxes[1], Symbol(measure(), small, flag));
    panel.SetCaption(*boxes[2], Symbol(measure(), two_units ? big : second.Index(), flag));
    panel.SetCaption(*boxes[3], Symbol(measure(), small, flag));
    panel.HideMessage();
  };
  kind.OnChoice([&, measure] {
    hectare_litre.Select(0);
    hectare_litre.setVisible(measure() == MeasureKind::Area || measure() == MeasureKind::Mass);
    if (auto* box = hectare_litre.findChild<QCheckBox*>()) {
      box->setText(measure() == MeasureKind::Area ? "Chọn độ đo ha" : "Chọn độ đo lít");
    }
    first.SetTexts(UnitNames(kind.Index() + 1), 2);
    second.SetTexts(UnitNames(kind.Index() + 1), 1);
    level.Select(0);
  });
  // The litre is compared with litres alone.
  hectare_litre.OnChoice([&, measure] {
    const bool litres = hectare_litre.IsTicked() && measure() == MeasureKind::Mass;
    if (litres) {
      first.Select(static_cast<int>(kLitreUnit));
      second.Select(static_cast<int>(kLitreUnit));
      level.Select(0);
    }
    NameUnits(first, second, kind.Index() + 1, hectare_litre.IsTicked());
    first.setEnabled(!litres);
    second.setEnabled(!litres);
  });
  hectare_litre.setVisible(false);
  for (Choice* choice : std::initializer_list<Choice*>{&kind, &level, &first, &second, &hectare_litre}) {
    choice->OnChoice([boxes] { boxes.Clear(); });
    choice->OnChoice(show);
  }
  const auto check = [&, boxes, measure](Problem& draft) {
    CheckMeasureComparison({.Kind = measure(),
                            .Level = level.Index() + 1,
                            .First = first.Index(),
                            .Second = second.Index(),
                            .HectareLitre = hectare_litre.IsTicked(),
                            .Values = {boxes[0]->text(), boxes[1]->text(), boxes[2]->text(), boxes[3]->text()}},
                           draft);
  };
  panel.OnAccept(check);
  // On the item's own measure, units and form.
  panel.OpenOnDrawOfItem(
      [&, boxes](const Problem& p) {
        kind.SelectCounted(p.ProblemVariant);
        hectare_litre.Select(p.HectareLitreFlag == 1 && hectare_litre.isVisibleTo(&panel) ? 1 : 0);
        first.Select(static_cast<int>(p.UnitIndex));
        second.Select(static_cast<int>(p.ProblemOption));
        level.Select(p.ProblemMode == 3 ? 2 : 0);
        boxes.SetNumbers({p.Quantity1Big, p.Quantity1Small, p.Quantity2Big, p.Quantity2Small});
      },
      check);
}

}  // namespace

void AddConversionPanels(PanelList& list) {
  list.Add(InputPanel(TeacherPanel::MeasureConversion), ConversionPanel);
  list.Add(InputPanel(TeacherPanel::MeasureComparison), ComparisonPanel);
}

}  // namespace quorvia::input
