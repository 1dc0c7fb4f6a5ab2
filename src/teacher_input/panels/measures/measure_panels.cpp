#include <QCheckBox>

#include "generators/limits.h"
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
  if (p.LayoutMode != 1) return false;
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

// Two measures added or subtracted, or one multiplied or divided by a number, in one unit or in two; the
// operation begins as the exercise's.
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
  const Boxes first = panel.AddBoxTable("txtTimeAdd", "Bộ dữ liệu thứ nhất:", 1, {"mm", "cm"}, Digits(5));
  const Boxes second = panel.AddBoxTable("txtTimeAddSecond", "Bộ dữ liệu thứ hai:", 1, {"mm", "cm"}, Digits(5));
  Box& factor = panel.AddBox("txtNhantu", "Thừa số nhân:", Digits(1));

  const auto measure = [&] { return static_cast<MeasureKind>(kind.Index() + 1); };
  const auto sign = [&] { return static_cast<Operation>(operation.Index()); };
  const auto sums = [&, sign] { return sign() == Operation::Add || sign() == Operation::Subtract; };
  const auto two_units = [&] { return form.Index() == 1 && unit.Index() > 0 && !hectare_litre.IsTicked(); };
  const auto clear = [first, second, &factor] {
    first.Clear();
    second.Clear();
    factor.clear();
  };
  const auto show_layout = [&, first, second, measure, sign, sums, two_units] {
    const bool flag = hectare_litre.IsTicked();
    const QString big = WithPower(MeasureUnitName(measure(), unit.Index(), flag).Symbol, measure());
    const QString small = WithPower(MeasureUnitName(measure(), unit.Index() - 1, flag).Symbol, measure());
    form.EnableOption(1, unit.Index() > 0 && !flag);
    for (const Boxes& amount : {first, second}) {
      panel.SetCaption(*amount[0], big);
      panel.SetCaption(*amount[1], small);
      amount[1]->setVisible(two_units());
    }
    second[0]->setVisible(sums());
    second[1]->setVisible(sums() && two_units());
    factor.setVisible(!sums());
    panel.SetCaption(factor, sign() == Operation::Divide ? "Số chia:" : "Thừa số nhân:");
    panel.HideMessage();
  };
  kind.OnChoice([&, measure, clear] {
    const bool has_flag = measure() == MeasureKind::Area || measure() == MeasureKind::Mass;
    hectare_litre.Select(0);
    hectare_litre.setVisible(has_flag);
    if (auto* box = hectare_litre.findChild<QCheckBox*>()) {
      box->setText(measure() == MeasureKind::Area ? "Chọn độ đo ha" : "Chọn độ đo lít");
    }
    unit.SetTexts(UnitsOfKind(kind.Index() + 1), 0);
    form.Select(0);
    clear();
  });
  hectare_litre.OnChoice([&, measure] {
    if (hectare_litre.IsTicked()) {
      unit.Select(static_cast<int>(HectareLitreUnit(measure())));
      form.Select(0);
    }
    unit.setEnabled(!hectare_litre.IsTicked());
  });
  for (Choice* choice : std::initializer_list<Choice*>{&kind, &unit, &hectare_litre, &form, &carrying}) {
    choice->OnChoice(clear);
  }
  for (Choice* choice : std::initializer_list<Choice*>{&kind, &unit, &hectare_litre, &operation, &form}) {
    choice->OnChoice(show_layout);
  }
  operation.Select(static_cast<int>(first_operation));

  const auto entries = [&, first, second, measure, sign, sums, two_units] {
    QuantityEntries read{.Kind = measure(),
                         .Unit = unit.Index(),
                         .HectareLitre = hectare_litre.IsTicked(),
                         .Sign = sign(),
                         .TwoUnits = two_units(),
                         .Carries = carrying.Index() == 1,
                         .Limit = NumberLimitByGrade(panel.Context().ActionGrade)};
    read.Values = {first[0]->text(), two_units() ? first[1]->text() : QString()};
    if (sums()) {
      read.Values << second[0]->text() << (two_units() ? second[1]->text() : QString());
    } else {
      read.Values << factor.text();
    }
    return read;
  };

  // A problem of the item, in its measure, unit, operation and form, as the pupil's draw gives it; the panel's
  // own draw only for an item without one, or where the item's problems lie beyond the panel's bounds.
  const auto draw_of_item = [&, first, second, sums, entries] {
    constexpr int kMostDraws = 100;
    for (int draw = 0; draw < kMostDraws; ++draw) {
      const std::optional<Problem> drawn = panel.DrawOfItem();
      if (!drawn) return false;
      const Problem& p = *drawn;
      kind.SelectCounted(p.ProblemKind);
      // A flag that another item left stands for nothing in a measure that has no such unit.
      const bool has_flag = p.ProblemKind == static_cast<Whole>(MeasureKind::Area) ||
                            p.ProblemKind == static_cast<Whole>(MeasureKind::Mass);
      hectare_litre.Select(has_flag && p.HectareLitreFlag == 1 ? 1 : 0);
      unit.Select(static_cast<int>(p.UnitIndex));
      operation.Select(static_cast<int>(p.OperationCode));
      form.Select(p.LayoutMode == 1 ? 1 : 0);
      carrying.Select(Regroups(p) ? 1 : 0);
      first.SetNumbers({p.Quantity1Big, p.Quantity1Small});
      if (sums()) {
        second.SetNumbers({p.Quantity2Big, p.Quantity2Small});
      } else {
        factor.SetNumber(p.QuestionType);
      }
      Problem trial;
      if (panel.Try([&] { TestInpQuantity(entries(), trial); })) return true;
    }
    return false;
  };
  // Without an item, draws within the grade's limit without carrying, until the panel's own check takes the problem.
  panel.AddButton("Command3", "Tự động sinh DL", [&, first, second, sign, sums, two_units, entries, draw_of_item] {
    if (draw_of_item()) return panel.HideMessage();
    constexpr int kMostDraws = 1000;
    RandomSource& random = panel.Random();
    const Whole limit = NumberLimitByGrade(panel.Context().ActionGrade);
    const Whole ratio = UnitStepRatio(static_cast<MeasureKind>(kind.Index() + 1));
    for (int draw = 0; draw < kMostDraws; ++draw) {
      carrying.Select(0);
      const Whole m = random.RandomBetween(2, static_cast<double>(limit - 1));
      const Whole h = two_units() ? random.RandomBetween(0, static_cast<double>(ratio - 1)) : 0;
      if (sums()) {
        const Whole l = sign() == Operation::Add ? random.RandomBetween(1, static_cast<double>(limit - 1))
                                                 : random.RandomBetween(1, static_cast<double>(m));
        const Whole g = two_units() ? random.RandomBetween(0, static_cast<double>(ratio - 1)) : 0;
        first.SetNumbers({m, h});
        second.SetNumbers({l, g});
      } else {
        const Whole n = random.RandomBetween(2, 9);
        const bool divides = sign() == Operation::Divide;
        first.SetNumbers({divides ? m / n * n : m, divides ? h / n * n : h});
        factor.setText(QString::number(n));
      }
      Problem trial;
      if (panel.Try([&] { TestInpQuantity(entries(), trial); })) break;
    }
    panel.HideMessage();
  });
  panel.OnAccept([entries](Problem& draft) { TestInpQuantity(entries(), draft); });
}

}  // namespace

void AddMeasurePanels(PanelList& list) {
  for (int operation = 0; operation <= 3; ++operation) {
    list.Add(InputPanel(InputWindow::frmInputTinhtoanDL, operation),
             [operation](Panel& panel) { QuantityPanel(panel, static_cast<Operation>(operation)); });
  }
}

}  // namespace quorvia::input
