#include <QCheckBox>

#include <set>
#include <utility>

#include "generators/item_bounds.h"
#include "generators/limits.h"
#include "generators/measures/measure_calculations.h"
#include "generators/measures/units.h"
#include "teacher_input/checks/measures/quantities.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

QStringList UnitsOfKind(int kind) { return MeasureUnitNames(static_cast<MeasureKind>(kind)); }

// The unit that "ha" or "lít" stands for, by kind: the square hectometre and the kilogram.
Whole HectareLitreUnit(MeasureKind kind) { return kind == MeasureKind::Area ? 5 : 3; }

QString WithPower(const QString& symbol, MeasureKind kind) {
  if (symbol == u"ha") return symbol;
  if (kind == MeasureKind::Area) return symbol + "²";
  if (kind == MeasureKind::Volume) return symbol + "³";
  return symbol;
}

// Whether a problem carries or borrows between its two units, or divides its larger count with a remainder.
bool Regroups(const Problem& p) {
  if (p.LayoutMode != kInTwoUnits) return false;
  const Whole ratio = UnitStepRatio(static_cast<MeasureKind>(p.ProblemKind));
  switch (static_cast<Operation>(p.OperationCode)) {
    case Operation::Add:
      return p.Quantity1Small + p.Quantity2Small >= ratio;
    case Operation::Subtract:
      return p.Quantity1Small < p.Quantity2Small;
    case Operation::Multiply:
      return p.Quantity1Small * p.QuestionType >= ratio;
    case Operation::Divide:
      return p.QuestionType != 0 && p.Quantity1Big % p.QuestionType != 0;
  }
  return false;
}

// The counts of the larger unit and the factors that the item's own problems reach: its panel takes them.
struct DrawnReach {
  Whole Limit = 0;
  Whole MostFactor = 9;
  // Whether the item's divisions of amounts in two units come out exact in the larger unit and also carry a rest.
  bool DividesBothWays = false;
};
DrawnReach ReachOfDraws(const RunContext& context) {
  DrawnReach reach;
  Whole largest = 0;
  std::set<bool> divisions;
  for (const Problem& p : DrawsOfItem(context)) {
    if (p.OperationCode == static_cast<Whole>(Operation::Divide) && p.LayoutMode == 1) divisions.insert(Regroups(p));
    largest = std::max({largest, p.Quantity1Big, p.Quantity2Big});
    if (p.OperationCode >= static_cast<Whole>(Operation::Multiply))
      reach.MostFactor = std::max(reach.MostFactor, p.QuestionType);
  }
  reach.Limit = largest > 0 ? Pow10(DigitCount(largest)) : 0;
  reach.DividesBothWays = divisions.size() == 2;
  return reach;
}

// The controls of the panel of measures, and what they show and read.
struct QuantityControls {
  Panel& Form;
  Options& Kind;
  List& Unit;
  Tick& HectareLitre;
  List& Operations;
  Options& Layout;
  Options& Carrying;
  Boxes First;
  Boxes Second;
  Box& Factor;
  DrawnReach Drawn;

  MeasureKind Measure() const { return static_cast<MeasureKind>(Kind.Index() + 1); }
  Operation Sign() const { return static_cast<Operation>(Operations.Index()); }
  bool Sums() const { return Sign() == Operation::Add || Sign() == Operation::Subtract; }
  bool TwoUnits() const { return Layout.Index() == 1 && Unit.Index() > 0 && !HectareLitre.IsTicked(); }

  void Clear() const {
    First.Clear();
    Second.Clear();
    Factor.clear();
  }
  // The boxes of the operation, captioned with the units.
  void ShowLayout() const;
  // The units of another kind, and its flag of "ha" or "lít" where it has one.
  void ChooseKind() const;
  // "ha" or "lít" stands for one unit, written alone.
  void ChooseHectareLitre() const;
  QuantityEntries Entries() const;
  // A problem of the item, in its measure, unit, operation and form, as the pupil's draw gives it; the panel's
  // own draw only for an item without one, or where the item's problems lie beyond the panel's bounds.
  void Draw() const;
  // The item's measure, unit, operation and form, as one of its draws has them, with the boxes left empty.
  void OpenOnItem() const {
    Form.OpenOnDrawOfItem([this](const Problem& p) { Set(p); }, Check());
    // "có nhớ" takes a sum, difference or product that does not carry too: where some of the item's problems of the
    // operation carry, the panel opens on it, and takes every problem of the item whichever draw opened it.
    const auto carries = [this](const Problem& p) {
      return p.OperationCode == static_cast<Whole>(Sign()) && Regroups(p);
    };
    if (Sign() != Operation::Divide && std::ranges::any_of(DrawsOfItem(Form.Context()), carries)) Carrying.Select(1);
  }

 private:
  // The draw in the controls.
  void Set(const Problem& p) const;
  std::function<void(Problem&)> Check() const {
    return [this](Problem& trial) { CheckQuantities(Entries(), trial); };
  }
  bool DrawOfItem() const;
  // Without an item, draws within the grade's limit without carrying, until the panel's own check takes the problem.
  void DrawWithinTheGrade() const;
};

void QuantityControls::ShowLayout() const {
  const bool flag = HectareLitre.IsTicked();
  const QString big = WithPower(MeasureUnitName(Measure(), Unit.Index(), flag).Symbol, Measure());
  const QString small = WithPower(MeasureUnitName(Measure(), Unit.Index() - 1, flag).Symbol, Measure());
  Layout.EnableOption(1, Unit.Index() > 0 && !flag);
  for (const Boxes& amount : {First, Second}) {
    Form.SetCaption(*amount[0], big);
    Form.SetCaption(*amount[1], small);
    amount[1]->setVisible(TwoUnits());
  }
  Second[0]->setVisible(Sums());
  Second[1]->setVisible(Sums() && TwoUnits());
  Factor.setVisible(!Sums());
  Form.SetCaption(Factor, Sign() == Operation::Divide ? "Số chia:" : "Thừa số:");
  Form.HideMessage();
}

void QuantityControls::ChooseKind() const {
  const bool has_flag = Measure() == MeasureKind::Area || Measure() == MeasureKind::Mass;
  HectareLitre.Select(0);
  HectareLitre.setVisible(has_flag);
  if (auto* box = HectareLitre.findChild<QCheckBox*>()) {
    box->setText(Measure() == MeasureKind::Area ? "Chọn độ đo ha" : "Chọn độ đo lít");
  }
  Unit.SetTexts(UnitsOfKind(Kind.Index() + 1), 0);
  Layout.Select(0);
  Clear();
}

void QuantityControls::ChooseHectareLitre() const {
  if (HectareLitre.IsTicked()) {
    Unit.Select(static_cast<int>(HectareLitreUnit(Measure())));
    Layout.Select(0);
  }
  Unit.setEnabled(!HectareLitre.IsTicked());
}

QuantityEntries QuantityControls::Entries() const {
  QuantityEntries read{.Kind = Measure(),
                       .Unit = Unit.Index(),
                       .HectareLitre = HectareLitre.IsTicked(),
                       .Sign = Sign(),
                       .TwoUnits = TwoUnits(),
                       .Carries = Carrying.Index() == 1,
                       .Limit = std::max(NumberLimitByGrade(Form.Context().ActionGrade), Drawn.Limit),
                       .MostFactor = Drawn.MostFactor};
  read.Values = {First[0]->text(), TwoUnits() ? First[1]->text() : QString()};
  if (Sums()) {
    read.Values << Second[0]->text() << (TwoUnits() ? Second[1]->text() : QString());
  } else {
    read.Values << Factor.text();
    // Where the item divides both ways, the numbers say which a division is, as the board shows it.
    const auto first = First[0]->text().toLongLong();
    const auto divisor = Factor.text().toLongLong();
    if (Sign() == Operation::Divide && read.TwoUnits && Drawn.DividesBothWays && divisor > 0) {
      read.Carries = first % divisor != 0;
    }
  }
  return read;
}

void QuantityControls::Draw() const {
  if (!DrawOfItem()) DrawWithinTheGrade();
  Form.HideMessage();
}

void QuantityControls::Set(const Problem& p) const {
  Kind.SelectCounted(p.ProblemKind);
  // A flag that another item left stands for nothing in a measure that has no such unit.
  const bool has_flag =
      p.ProblemKind == static_cast<Whole>(MeasureKind::Area) || p.ProblemKind == static_cast<Whole>(MeasureKind::Mass);
  HectareLitre.Select(has_flag && p.HectareLitreFlag == 1 ? 1 : 0);
  Unit.Select(static_cast<int>(p.UnitIndex));
  Operations.Select(static_cast<int>(p.OperationCode));
  Layout.Select(p.LayoutMode == kInTwoUnits ? 1 : 0);
  Carrying.Select(Regroups(p) ? 1 : 0);
  First.SetNumbers({p.Quantity1Big, p.Quantity1Small});
  if (Sums()) {
    Second.SetNumbers({p.Quantity2Big, p.Quantity2Small});
  } else {
    Factor.SetNumber(p.QuestionType);
  }
}

bool QuantityControls::DrawOfItem() const {
  return Form.SetDrawOfItem([this](const Problem& p) { Set(p); }, Check());
}

void QuantityControls::DrawWithinTheGrade() const {
  constexpr int kMostDraws = 1000;
  RandomSource& random = Form.Random();
  const Whole limit = NumberLimitByGrade(Form.Context().ActionGrade);
  const Whole ratio = UnitStepRatio(Measure());
  for (int draw = 0; draw < kMostDraws; ++draw) {
    Carrying.Select(0);
    const Whole m = random.RandomBetween(2, static_cast<double>(limit - 1));
    const Whole h = TwoUnits() ? random.RandomBetween(0, static_cast<double>(ratio - 1)) : 0;
    if (Sums()) {
      const Whole l = Sign() == Operation::Add ? random.RandomBetween(1, static_cast<double>(limit - 1))
                                               : random.RandomBetween(1, static_cast<double>(m));
      const Whole g = TwoUnits() ? random.RandomBetween(0, static_cast<double>(ratio - 1)) : 0;
      First.SetNumbers({m, h});
      Second.SetNumbers({l, g});
    } else {
      const Whole n = random.RandomBetween(2, 9);
      const bool divides = Sign() == Operation::Divide;
      First.SetNumbers({divides ? m / n * n : m, divides ? h / n * n : h});
      Factor.setText(QString::number(n));
    }
    Problem trial;
    if (Form.Try([&] { CheckQuantities(Entries(), trial); })) break;
  }
}

// Two measures added or subtracted, or one multiplied or divided by a number, in one unit or in two; the panel opens
// on the item's own measure, unit, operation and form, or without an item on the exercise's operation.
void QuantityPanel(Panel& panel, Operation first_operation) {
  panel.PrefixRefusals();
  Options& kind = panel.AddOptions("optTime", "Chọn độ đo:", {"độ dài", "diện tích", "thể tích", "khối lượng"});
  List& unit = panel.AddList("cmbDVdo", "Chọn đơn vị đo:", UnitsOfKind(1));
  Tick& hectare_litre = panel.AddTick("Check1", "Chọn độ đo lít");
  KeepRoomWhenHidden(hectare_litre);  // for the kinds that have no such unit
  List& operation =
      panel.AddList("cmbPT", "Chọn phép toán:", {"Phép cộng(+)", "Phép trừ(-)", "Phép nhân(x)", "Phép chia(:)"});
  Options& form = panel.AddOptions("optKDTT", "Khuôn dạng tính toán:", {"đơn giản", "phức hợp"});
  Options& carrying = panel.AddOptions("optPTDL", "Phép tính dữ liệu:", {"không nhớ", "có nhớ"});
  // Room for the amounts and the factors of two digits that the items of the later grades draw.
  const Boxes first = panel.AddBoxTable("txtTimeAdd", "Bộ dữ liệu thứ nhất:", 1, {"mm", "cm"}, Digits(6));
  const Boxes second = panel.AddBoxTable("txtTimeAddSecond", "Bộ dữ liệu thứ hai:", 1, {"mm", "cm"}, Digits(6));
  Box& factor = panel.AddBox("txtNhantu", "Thừa số:", Digits(2));
  const QuantityControls controls{panel,
                                  kind,
                                  unit,
                                  hectare_litre,
                                  operation,
                                  form,
                                  carrying,
                                  first,
                                  second,
                                  factor,
                                  ReachOfDraws(panel.Context())};

  kind.OnChoice([controls] { controls.ChooseKind(); });
  hectare_litre.OnChoice([controls] { controls.ChooseHectareLitre(); });
  for (Choice* choice : std::initializer_list<Choice*>{&kind, &unit, &hectare_litre, &form, &carrying}) {
    choice->OnChoice([controls] { controls.Clear(); });
  }
  for (Choice* choice : std::initializer_list<Choice*>{&kind, &unit, &hectare_litre, &operation, &form}) {
    choice->OnChoice([controls] { controls.ShowLayout(); });
  }
  operation.Select(static_cast<int>(first_operation));
  panel.AddButton("Command3", "Tự động sinh DL", [controls] { controls.Draw(); });
  controls.OpenOnItem();
  panel.OnAccept([controls](Problem& draft) { CheckQuantities(controls.Entries(), draft); });
}

}  // namespace

void AddMeasurePanels(PanelList& list) {
  const std::pair<TeacherPanel, Operation> panels[] = {{TeacherPanel::MeasureSum, Operation::Add},
                                                       {TeacherPanel::MeasureDifference, Operation::Subtract},
                                                       {TeacherPanel::MeasureProduct, Operation::Multiply},
                                                       {TeacherPanel::MeasureQuotient, Operation::Divide}};
  for (const auto& [key, operation] : panels) {
    list.Add(InputPanel(key), [operation](Panel& panel) { QuantityPanel(panel, operation); });
  }
}

}  // namespace quorvia::input
