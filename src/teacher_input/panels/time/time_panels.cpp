/*
 * Builds the panels on which a teacher types a sum, difference, product or quotient of times given
 * in two neighbouring units, bare or told as a story. A panel function lays out its controls once
 * and leaves handlers behind: choice handlers rename or hide boxes, and the accept handler hands
 * the typed texts to a check that receives the draft. The unit pair chosen decides both the words
 * over the boxes and the unit number that the check gets. The story panel can also draw its own
 * numbers, which must pass the same check as typed ones.
 */
#include "core/time/time_units.h"
#include "generators/item_bounds.h"
#include "generators/time/time_calculations.h"
#include "generators/time/time_stories.h"
#include "teacher_input/checks/time/time_amounts.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

// The unit pairs, by their big unit.
constexpr Whole kPairUnits[] = {1, 2, 3, 4, 6, 7};

// Holds a reference to the panel's control, so a copy captured by a handler still reads the
// current choice.
struct UnitPairChoice {
  Options& Pair;
  // Turns the position of the choice into the number of the big unit. The positions have a gap:
  // the fifth pair, "năm - tháng", has index 4 and gives 6, because 5 is its small unit and starts
  // no pair here.
  Whole Unit() const { return kPairUnits[Pair.Index()]; }
};

// The captions must stay in the order of kPairUnits, since only the position links a caption to
// its unit.
UnitPairChoice AddUnitPairs(Panel& panel) {
  return {panel.AddOptions("optTime", "Chọn đơn vị thời gian:",
                           {"phút - giây", "giờ - phút", "ngày - giờ", "tuần - ngày", "năm - tháng", "thế kỉ - năm"})};
}

// One row of two boxes, the big unit first. The captions fit the first unit pair only; NameUnits
// replaces them.
Boxes AddAmount(Panel& panel, const QString& name, const QString& caption) {
  return panel.AddBoxTable(name, caption, 1, {"phút", "giây"}, Digits(5));
}

// The kinds of calculation that the item's draws have; none for a panel opened without an item.
std::set<Whole> KindsOfItem(const Panel& panel) {
  // A set, so draws that share a kind count once.
  std::set<Whole> kinds;
  for (const Problem& draw : DrawsOfItem(panel.Context())) kinds.insert(draw.ProblemKind);
  return kinds;
}

// The words over an amount's boxes follow the unit pair.
void NameUnits(Panel& panel, const Boxes& amount, Whole unit) {
  // The small unit is the number just below the big one, which holds for each entry of kPairUnits:
  // 2 names hours over minutes, 6 names years over months.
  panel.SetCaption(*amount[0], TimeUnitName(unit));
  panel.SetCaption(*amount[1], TimeUnitName(unit - 1));
}

// Both amounts share one unit pair, so a single choice handler renames all four boxes.
void TimeSumPanel(Panel& panel) {
  const UnitPairChoice units = AddUnitPairs(panel);
  const Boxes first = AddAmount(panel, "txtTimeAdd", "Bộ dữ liệu thời gian thứ nhất:");
  List& operation = panel.AddList("cmbPT", "Chọn phép toán:", {"Phép cộng (+) ", "Phép trừ (-) "});
  const Boxes second = AddAmount(panel, "txtTimeAddSecond", "Bộ dữ liệu thời gian thứ hai:");
  units.Pair.OnChoice([&, units, first, second] {
    NameUnits(panel, first, units.Unit());
    NameUnits(panel, second, units.Unit());
  });
  // The window draws the item's units and amounts.
  if (const std::optional<Problem> item = panel.DrawOfItem()) {
    // The item tells four-column kinds rather than an operation: both difference kinds, with and
    // without borrowing, select the subtraction at index 1, and other kinds select the addition at
    // index 0.
    const auto kind = static_cast<TimeColumnsKind>(item->ProblemKind);
    const bool differs =
        kind == TimeColumnsKind::DifferenceWithoutBorrowing || kind == TimeColumnsKind::DifferenceWithBorrowing;
    operation.Select(differs ? 1 : 0);
  }
  panel.OnAccept([&, units, first, second](Problem& draft) {
    // The texts go in the order first big, first small, second big, second small. The list's
    // position is cast straight to Operation, so its entries must keep the order of that
    // enumeration.
    CheckTimeSum(first.Texts() + second.Texts(), units.Unit(), static_cast<Operation>(operation.Index()), draft);
    // The kinds are collected at OK, and the set is empty for a panel opened without an item.
    CheckTimeSumKind(KindsOfItem(panel), draft);
  });
}

// One builder for the product and both quotients. The kind is captured by value because the list
// keeps the function after this call has returned.
void AddTimeScalingPanel(PanelList& list, TeacherPanel key, TimeScalingKind kind) {
  list.Add(InputPanel(key), [kind](Panel& panel) {
    panel.PrefixRefusals();
    const UnitPairChoice units = AddUnitPairs(panel);
    const Boxes amount = AddAmount(panel, "txtTimeAdd", "Bộ dữ liệu thời gian:");
    Box& factor =
        panel.AddBox("txtNhantu", kind == TimeScalingKind::Product ? "Nhập thừa số:" : "Nhập số chia:", Digits(1));
    units.Pair.OnChoice([&, units, amount] { NameUnits(panel, amount, units.Unit()); });
    panel.OnAccept([&, units, amount, kind](Problem& draft) {
      // Three texts: the big part, the small part, then the factor or divisor.
      CheckTimeScaling(amount.Texts() + Entries{factor.text()}, units.Unit(), kind, draft);
      // Only the product is also compared with the item's kinds; a quotient's kind is already
      // fixed by the panel it was registered under.
      if (kind == TimeScalingKind::Product) CheckTimeProductKind(KindsOfItem(panel), draft);
    });
  });
}

// Returns a reference to a static table, so the result stays valid after the call.
const QStringList& StoriesOf(Whole unit, Operation operation) {
  static const QStringList kStories[] = {
      {"Chương trình ti vi", "Đua xe đạp", "Làm toán"},
      {"Lao động trồng cây", "Chạy ma-ra-tông", "Học bài"},
      {"Về quê", "Sản xuất", "Giao thông"},
      {"Sản xuất", "Tàu vũ trụ", "Giao thông"},
  };
  const bool has_two_amounts = operation == Operation::Add || operation == Operation::Subtract;
  // The unit picks a pair of rows and the operation a row within it: hours and minutes (unit 2)
  // with a multiplication give 2 + 1 = 3, the last row. Any unit other than 1 is taken as hours
  // and minutes.
  return kStories[(unit == 1 ? 0 : 2) + (has_two_amounts ? 0 : 1)];
}

// The entries function is the one reader of the controls, used both by the button's trial and at
// OK.
void TimeStoryPanel(Panel& panel) {
  constexpr int kMostDraws = 1000;
  Options& pair = panel.AddOptions("OptDonViTG", "Lựa chọn kiểu đơn vị thời gian:", {"Giờ - Phút", "Phút - Giây"});
  Options& operation = panel.AddOptions("OptPhepToan", "Phép toán:", {"Cộng (+)", "Trừ (-)", "Nhân (x)", "Chia (:)"});
  // These stories match the first unit pair and the first operation; show_layout replaces them on
  // a change.
  List& story = panel.AddList("CboLVan", "Chọn dạng toán có lời văn:", StoriesOf(2, Operation::Add));
  const Boxes first =
      panel.AddBoxTable("TxtThoiGian1", "Bộ dữ liệu thời gian thứ nhất:", 1, {"giờ", "phút"}, Digits(5));
  const Boxes second =
      panel.AddBoxTable("TxtThoiGian2", "Bộ dữ liệu thời gian thứ hai:", 1, {"giờ", "phút"}, Digits(5));
  Box& number = panel.AddBox("TxtSoNC", "Số nhân/chia:", Digits(5));
  // The order here is the reverse of the other panels: index 0 is hours and minutes, unit 2.
  const auto unit = [&] { return pair.Index() == 0 ? Whole{2} : Whole{1}; };
  const auto sign = [&] { return static_cast<Operation>(operation.Index()); };
  // Values has five places whatever the operation, with empty texts where a part is unused. A
  // multiplication gives first big, first small, empty, empty, factor, so numbers left in hidden
  // boxes are not passed on.
  const auto entries = [&, first, second, unit, sign] {
    const bool has_two_amounts = sign() == Operation::Add || sign() == Operation::Subtract;
    return TimeStoryEntries{.Unit = unit(),
                            .Story = story.Index() + 1,
                            .Sign = sign(),
                            .Values = first.Texts() + (has_two_amounts ? second.Texts() : QStringList{{}, {}}) +
                                      Entries{has_two_amounts ? QString() : number.text()}};
  };

  const auto show_layout = [&, first, second, unit, sign] {
    const bool has_two_amounts = sign() == Operation::Add || sign() == Operation::Subtract;
    // The stories depend on unit and operation, so a change of either starts again at the first
    // story.
    story.SetTexts(StoriesOf(unit(), sign()), 0);
    // Hiding the parent takes away both boxes of the second amount at once.
    second[0]->parentWidget()->setVisible(has_two_amounts);
    number.setVisible(!has_two_amounts);
    panel.SetCaption(number, sign() == Operation::Multiply ? "Thừa số:" : "Số chia:");
    for (const Boxes& amount : {first, second}) {
      panel.SetCaption(*amount[0], unit() == 2 ? "giờ" : "phút");
      panel.SetCaption(*amount[1], unit() == 2 ? "phút" : "giây");
    }
    panel.HideMessage();
  };
  pair.OnChoice(show_layout);
  operation.OnChoice(show_layout);
  // The panel opens on the operation of the problem on the board.
  operation.SelectCounted(panel.Context().CurrentProblem.OperationCode + 1);

  // The item's operation, as its code sets it; a panel opened without an item keeps the teacher's choice.
  const std::optional<Problem> item = panel.OpenOnItem({{operation, &Problem::OperationCode, 0}});
  // Draws until the panel's own check takes the problem: a drawn quotient may come out without small units.
  panel.AddButton("CmdSinhDL", "Sinh tự động", [&, first, second, unit, sign, entries, item] {
    // Done before the loop because sign() and the story are read anew for each draw.
    if (item && operation.Index() != item->OperationCode) operation.SelectCounted(item->OperationCode + 1);
    // The limit ends the search if no draw passes; the boxes then keep the last numbers drawn.
    for (int draw = 0; draw < kMostDraws; ++draw) {
      RandomSource& random = panel.Random();
      const Whole told = story.Index() + 1;
      if (sign() == Operation::Add || sign() == Operation::Subtract) {
        const TimeSum sum = sign() == Operation::Add ? MakeTimeStorySum(random, unit(), told)
                                                     : MakeTimeStoryDifference(random, unit(), told);
        first.SetNumbers({sum.First.Big, sum.First.Small});
        second.SetNumbers({sum.Second.Big, sum.Second.Small});
      } else {
        const TimeScaling scaling = sign() == Operation::Multiply ? MakeTimeStoryProduct(random, unit(), told)
                                                                  : MakeTimeStoryQuotient(random, unit(), told);
        first.SetNumbers({scaling.Amount.Big, scaling.Amount.Small});
        number.SetNumber(scaling.Factor);
      }
      // A scratch problem takes the result of the trial, so the teacher's draft is untouched. The
      // boxes must be filled first, because entries() reads the numbers back from them.
      Problem trial;
      if (panel.Try([&] { CheckTimeStory(entries(), trial); })) break;
    }
    panel.HideMessage();
  });
  panel.OnAccept([entries](Problem& draft) { CheckTimeStory(entries(), draft); });
}

}  // namespace

void AddTimePanels(PanelList& list) {
  list.Add(InputPanel(TeacherPanel::TimeSumOrDifference), TimeSumPanel);
  AddTimeScalingPanel(list, TeacherPanel::TimeProduct, TimeScalingKind::Product);
  AddTimeScalingPanel(list, TeacherPanel::TimeEvenQuotient, TimeScalingKind::EvenQuotient);
  AddTimeScalingPanel(list, TeacherPanel::TimeCarriedQuotient, TimeScalingKind::CarriedQuotient);
  list.Add(InputPanel(TeacherPanel::TimeAmountStory), TimeStoryPanel);
}

}  // namespace quorvia::input
