#include "core/number_text.h"
#include "generators/limits.h"
#include "generators/measures/units.h"
#include "teacher_input/checks/measures/measure_conversions.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

QStringList UnitNames(int kind) { return MeasureUnitNames(static_cast<MeasureKind>(kind)); }

QString Symbol(MeasureKind kind, Whole unit) {
  const QString symbol = MeasureUnitName(kind, unit).Symbol;
  if (kind == MeasureKind::Area) return symbol + "²";
  if (kind == MeasureKind::Volume) return symbol + "³";
  return symbol;
}

const QStringList kKinds{"Độ dài", "Diện tích", "Thể tích", "Khối lượng"};
const QStringList kLevels{"Đơn giản, giá trị nguyên", "Đơn giản, giá trị thập phân", "Phức hợp"};

// One measure in two units: the teacher types the side of the larger unit and the panel works out the other.
void ConversionPanel(Panel& panel) {
  Options& kind = panel.AddOptions("OptMT", "Chọn độ đo", kKinds);
  Options& level = panel.AddOptions("OptCT", "Chọn kiểu đổi giá trị đo", kLevels);
  Options& side = panel.AddOptions("OptIS", "Vị trí làm bài", {"Bên phải", "Bên trái"});
  List& first = panel.AddList("CmbLevel0", "Đơn vị đo thứ nhất", UnitNames(1));
  List& second = panel.AddList("CmbLevel1", "Đơn vị đo thứ hai", UnitNames(1));
  const Boxes boxes = panel.AddBoxTable("TxtX", "Dữ liệu cần đổi độ đo", 1, {"dm", "cm", "cm", "dm"}, Digits(8, ",."));

  const auto measure = [&] { return static_cast<MeasureKind>(kind.Index() + 1); };
  const auto entries = [&, boxes, measure] {
    return ConversionEntries{.Kind = measure(),
                             .Level = level.Index() + 1,
                             .Side = side.Index() + 1,
                             .First = first.Index(),
                             .Second = second.Index(),
                             .Values = {boxes[0]->text(), boxes[1]->text(), boxes[2]->text(), boxes[3]->text()}};
  };
  const auto show = [&, boxes, measure] {
    const bool first_larger = first.Index() > second.Index();
    const bool two_units = level.Index() == 2;
    const Whole small_unit = std::min(first.Index(), second.Index());
    boxes[1]->setVisible(two_units && first_larger);
    boxes[3]->setVisible(two_units && !first_larger);
    boxes[first_larger ? 2 : 0]->setEnabled(false);
    boxes[first_larger ? 0 : 2]->setEnabled(true);
    boxes[1]->setEnabled(true);
    boxes[3]->setEnabled(true);
    panel.SetCaption(*boxes[0], Symbol(measure(), first.Index()));
    panel.SetCaption(*boxes[1], Symbol(measure(), small_unit));
    panel.SetCaption(*boxes[2], Symbol(measure(), second.Index()));
    panel.SetCaption(*boxes[3], Symbol(measure(), small_unit));
    panel.HideMessage();
  };
  kind.OnChoice([&, measure] {
    first.SetTexts(UnitNames(kind.Index() + 1), 2);
    second.SetTexts(UnitNames(kind.Index() + 1), 1);
    level.EnableOption(1, measure() == MeasureKind::Volume);
    level.EnableOption(2, measure() != MeasureKind::Volume);
    level.Select(0);
  });
  for (Choice* choice : std::initializer_list<Choice*>{&kind, &level, &first, &second}) {
    choice->OnChoice([boxes] { boxes.Clear(); });
    choice->OnChoice(show);
  }
  // The other side follows what is typed.
  for (Box* box : boxes) {
    box->OnChange([&, boxes, entries] {
      const bool first_larger = first.Index() > second.Index();
      const QString computed = ComputedConversion(entries());
      if (!computed.isEmpty()) boxes[first_larger ? 2 : 0]->setText(computed);
    });
  }

  // A conversion of the item, in its measure, form and units, as the pupil's draw gives it, among those that the
  // panel can state; the side that the pupil writes stays the teacher's choice.
  const auto draw_of_item = [&, boxes, entries] {
    const auto set = [&](const Problem& p) {
      kind.SelectCounted(p.ProblemVariant);
      level.SelectCounted(p.ProblemOption);
      first.Select(static_cast<int>(p.FromUnitIndex));
      second.Select(static_cast<int>(p.ToUnitIndex));
      const bool first_larger = p.FromUnitIndex > p.ToUnitIndex;
      const int typed = first_larger ? 0 : 2;
      boxes[typed]->setText(FormatTrimmed((first_larger ? p.FirstDecimal() : p.SecondDecimal()).Trimmed()));
      if (level.Index() == 2) boxes[typed + 1]->SetNumber(first_larger ? p.ResultValue : p.Operand3);
    };
    return panel.SetDrawOfItem(set, [&](Problem& trial) { CheckConversion(entries(), trial); });
  };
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
}

// Two measures for the pupil to compare; the panel works out nothing.
void ComparisonPanel(Panel& panel) {
  Options& kind = panel.AddOptions("OptMTSS", "Chọn độ đo", kKinds);
  Options& level = panel.AddOptions("OptCTSS", "Chọn mức so sánh:", kLevels);
  List& first = panel.AddList("CmbLeve0", "Đơn vị đo thứ nhất", UnitNames(1));
  List& second = panel.AddList("CmbLeve1", "Đơn vị đo thứ hai", UnitNames(1));
  const Boxes boxes =
      panel.AddBoxTable("TxtX1", "Dữ liệu độ đo cần so sánh:", 1, {"dm", "cm", "cm", "dm"}, Digits(5, ",."));
  const auto measure = [&] { return static_cast<MeasureKind>(kind.Index() + 1); };
  const auto show = [&, boxes, measure] {
    const bool two_units = level.Index() == 2;
    const Whole big = std::max(first.Index(), second.Index());
    const Whole small = std::min(first.Index(), second.Index());
    level.EnableOption(1, false);
    level.EnableOption(2, first.Index() != second.Index());
    boxes[1]->setVisible(two_units);
    boxes[3]->setVisible(two_units);
    panel.SetCaption(*boxes[0], Symbol(measure(), two_units ? big : first.Index()));
    panel.SetCaption(*boxes[1], Symbol(measure(), small));
    panel.SetCaption(*boxes[2], Symbol(measure(), two_units ? big : second.Index()));
    panel.SetCaption(*boxes[3], Symbol(measure(), small));
    panel.HideMessage();
  };
  kind.OnChoice([&] {
    first.SetTexts(UnitNames(kind.Index() + 1), 2);
    second.SetTexts(UnitNames(kind.Index() + 1), 1);
    level.Select(0);
  });
  for (Choice* choice : std::initializer_list<Choice*>{&kind, &level, &first, &second}) {
    choice->OnChoice([boxes] { boxes.Clear(); });
    choice->OnChoice(show);
  }
  panel.OnAccept([&, boxes, measure](Problem& draft) {
    CheckMeasureComparison({.Kind = measure(),
                            .Level = level.Index() + 1,
                            .First = first.Index(),
                            .Second = second.Index(),
                            .Values = {boxes[0]->text(), boxes[1]->text(), boxes[2]->text(), boxes[3]->text()}},
                           draft);
  });
}

}  // namespace

void AddConversionPanels(PanelList& list) {
  list.Add(InputPanel(TeacherPanel::MeasureConversion), ConversionPanel);
  list.Add(InputPanel(TeacherPanel::MeasureComparison), ComparisonPanel);
}

}  // namespace quorvia::input
