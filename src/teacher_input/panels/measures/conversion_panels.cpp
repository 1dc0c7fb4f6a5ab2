#include <QCheckBox>

#include "core/number_text.h"
#include "generators/limits.h"
#include "generators/measures/measure_comparisons.h"
#include "generators/measures/measure_conversions.h"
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

// The controls of the panel of conversions, and what they show and read.
struct ConversionControls {
  Panel& Form;
  Options& Kind;
  Options& Level;
  Options& Side;
  List& First;
  List& Second;
  Tick& Hectare;
  Boxes Values;

  MeasureKind Measure() const { return static_cast<MeasureKind>(Kind.Index() + 1); }
  bool FirstLarger() const { return First.Index() > Second.Index(); }
  bool InTwoUnits() const { return Level.Index() + 1 == kConvertsTwoUnits; }
  // The box of the side that the panel works out, and the boxes of the side that the teacher types.
  Box* Computed() const { return Values[FirstLarger() ? 2 : 0]; }
  Box* Larger() const { return Values[FirstLarger() ? 0 : 2]; }
  Box* Smaller() const { return Values[FirstLarger() ? 1 : 3]; }

  ConversionEntries Entries() const {
    return {.Kind = Measure(),
            .Level = Level.Index() + 1,
            .Side = Side.Index() + 1,
            .First = First.Index(),
            .Second = Second.Index(),
            .Hectare = Hectare.IsTicked(),
            .Values = {Values[0]->text(), Values[1]->text(), Values[2]->text(), Values[3]->text()}};
  }
  void Check(Problem& draft) const { CheckConversion(Entries(), draft); }

  // The boxes of the units chosen, the side worked out locked.
  void Show() const;
  // A kind names its own units and offers its own levels.
  void ChooseKind() const;
  // A conversion of the item, in its measure, form and units, as the pupil's draw gives it, among those that the
  // panel can state; the side that the pupil writes stays the teacher's choice.
  void SetDrawn(const Problem& p) const;
  // The item's own conversion or, without an item, one within the grade's limit, so that every box keeps to eight
  // characters.
  void Draw() const;
};

void ConversionControls::Show() const {
  const bool flag = Hectare.IsTicked();
  const Whole small_unit = std::min(First.Index(), Second.Index());
  Values[1]->setVisible(InTwoUnits() && FirstLarger());
  Values[3]->setVisible(InTwoUnits() && !FirstLarger());
  Computed()->setEnabled(false);
  Larger()->setEnabled(true);
  Values[1]->setEnabled(true);
  Values[3]->setEnabled(true);
  Form.SetCaption(*Values[0], Symbol(Measure(), First.Index(), flag));
  Form.SetCaption(*Values[1], Symbol(Measure(), small_unit, flag));
  Form.SetCaption(*Values[2], Symbol(Measure(), Second.Index(), flag));
  Form.SetCaption(*Values[3], Symbol(Measure(), small_unit, flag));
  Form.HideMessage();
}

void ConversionControls::ChooseKind() const {
  Hectare.Select(0);
  Hectare.setVisible(Measure() == MeasureKind::Area);
  First.SetTexts(UnitNames(Kind.Index() + 1), 2);
  Second.SetTexts(UnitNames(Kind.Index() + 1), 1);
  Level.EnableOption(kConvertsDecimal - 1, Measure() == MeasureKind::Volume);
  Level.EnableOption(kConvertsTwoUnits - 1, Measure() != MeasureKind::Volume);
  Level.Select(0);
}

void ConversionControls::SetDrawn(const Problem& p) const {
  Kind.SelectCounted(p.ProblemVariant);
  Hectare.Select(p.ProblemVariant == static_cast<Whole>(MeasureKind::Area) && p.HectareLitreFlag == 1 ? 1 : 0);
  Level.SelectCounted(p.ProblemOption);
  First.Select(static_cast<int>(p.FromUnitIndex));
  Second.Select(static_cast<int>(p.ToUnitIndex));
  const bool first_larger = p.FromUnitIndex > p.ToUnitIndex;
  const int typed = first_larger ? 0 : 2;
  Values[typed]->setText(FormatTrimmed((first_larger ? p.FirstDecimal() : p.SecondDecimal()).Trimmed()));
  if (InTwoUnits()) Values[typed + 1]->SetNumber(first_larger ? p.ResultValue : p.Operand3);
}

void ConversionControls::Draw() const {
  if (Form.SetDrawOfItem([this](const Problem& p) { SetDrawn(p); }, [this](Problem& trial) { Check(trial); })) {
    return Form.HideMessage();
  }
  RandomSource& random = Form.Random();
  const Whole factor = ConversionFactor(Measure(), First.Index(), Second.Index());
  if (factor <= 1) return;
  Whole limit = NumberLimitByGrade(Form.Context().ActionGrade);
  while (limit > 1 && QString::number(limit * factor).size() > 8) limit /= 10;
  const Whole n = random.RandomBetween(1, static_cast<double>(limit));
  if (Level.Index() + 1 == kConvertsDecimal) {
    const Whole places = random.RandomBetween(1, static_cast<double>(QString::number(factor).size() - 1));
    Larger()->setText(FormatScaledDecimal(n, places, Zeros::Trim));
  } else {
    Larger()->setText(QString::number(n));
    if (InTwoUnits()) Smaller()->setText(QString::number(random.RandomBetween(1, static_cast<double>(factor - 1))));
  }
}

// One measure in two units: the teacher types the side of the larger unit and the panel works out the other.
void ConversionPanel(Panel& panel) {
  const ConversionControls controls{
      .Form = panel,
      .Kind = panel.AddOptions("OptMT", "Chọn độ đo", kKinds),
      .Level = panel.AddOptions("OptCT", "Chọn kiểu đổi giá trị đo", kLevels),
      .Side = panel.AddOptions("OptIS", "Vị trí làm bài", {"Bên phải", "Bên trái"}),
      .First = panel.AddList("CmbLevel0", "Đơn vị đo thứ nhất", UnitNames(1)),
      .Second = panel.AddList("CmbLevel1", "Đơn vị đo thứ hai", UnitNames(1)),
      .Hectare = panel.AddTick("ChkHa", "Chọn độ đo ha"),
      .Values = panel.AddBoxTable("TxtX", "Dữ liệu cần đổi độ đo", 1, {"dm", "cm", "cm", "dm"}, Digits(8, ",.")),
  };
  KeepRoomWhenHidden(controls.Hectare);  // for the kinds other than area
  controls.Kind.OnChoice([controls] { controls.ChooseKind(); });
  controls.Hectare.OnChoice([controls] {
    NameUnits(controls.First, controls.Second, controls.Kind.Index() + 1, controls.Hectare.IsTicked());
  });
  controls.Hectare.setVisible(false);
  for (Choice* choice : std::initializer_list<Choice*>{&controls.Kind, &controls.Level, &controls.First,
                                                       &controls.Second, &controls.Hectare}) {
    choice->OnChoice([controls] {
      controls.Values.Clear();
      controls.Show();
    });
  }
  // The other side follows what is typed, and is empty while that is not a measure.
  for (Box* box : controls.Values) {
    box->OnChange([controls] { controls.Computed()->setText(ComputedConversion(controls.Entries())); });
  }
  panel.AddButton("Command4", "Sinh tự động", [controls] { controls.Draw(); });
  panel.OnAccept([controls](Problem& draft) { controls.Check(draft); });
  // The panel opens on the item's own conversion, the side that the pupil writes included.
  panel.OpenOnDrawOfItem(
      [controls](const Problem& p) {
        controls.SetDrawn(p);
        controls.Side.SelectCounted(p.QuestionType);
      },
      [controls](Problem& trial) { controls.Check(trial); });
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
        level.Select(p.ProblemMode == kComparesTwoUnits ? 2 : 0);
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
