#include <QCheckBox>

#include "generators/money/prices.h"
#include "teacher_input/checks/measures/money.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

// Amounts of money added, subtracted, multiplied or divided, at a level of their size.
void MoneyOperationPanel(Panel& panel) {
  Options& level =
      panel.AddOptions("optTien", "Chọn mức giá trị tiền:", {"Dưới 1000 đồng", "Dưới 10000 đồng", "Dưới 100000 đồng"});
  List& operation =
      panel.AddList("cmbPTTien", "Chọn phép toán:", {"Phép cộng(+)", "Phép trừ(-)", "Phép nhân(x)", "Phép chia(:)"});
  Options& count = panel.AddOptions("optKPT", "Kiểu phép toán cộng trừ:", {"3 số hạng", "2 số hạng"});
  Box& first = panel.AddBoxInWords("txtTimeAdd4", "Giá trị thứ nhất:", "", "đồng", Digits(6));
  Box& second = panel.AddBoxInWords("txtTimeAdd5", "Giá trị thứ hai:", "", "đồng", Digits(6));
  Box& third = panel.AddBoxInWords("txtTimeAdd6", "Giá trị thứ ba:", "", "đồng", Digits(6));
  Box& factor = panel.AddBox("txtNhan", "Thừa số:", {{}, 1});
  const auto sign = [&] { return static_cast<Operation>(operation.Index()); };
  const auto sums = [sign] { return sign() == Operation::Add || sign() == Operation::Subtract; };
  const auto show_layout = [&, sign, sums] {
    count.setVisible(sums());
    second.setVisible(sums());
    third.setVisible(sums() && count.Index() == 0);
    factor.setVisible(!sums());
    panel.SetCaption(factor, sign() == Operation::Divide ? "Số chia:" : "Thừa số:");
    panel.HideMessage();
  };
  operation.OnChoice([&] {
    for (Box* box : {&first, &second, &third, &factor}) box->clear();
  });
  operation.OnChoice(show_layout);
  count.OnChoice(show_layout);
  level.OnChoice([&] { panel.HideMessage(); });
  panel.OpenOnItem(
      {{level, &Problem::MoneyLevel}, {operation, &Problem::OperationCode, 0}, {count, &Problem::EntryIndex, 0}});

  const auto entries = [&, sign, sums] {
    MoneyOperationEntries read{.Level = level.Index() + 1, .Sign = sign(), .ThreeAmounts = count.Index() == 0};
    read.Values = {first.text()};
    if (sums()) {
      read.Values << second.text();
      if (read.ThreeAmounts) read.Values << third.text();
    } else {
      read.Values << factor.text();
    }
    return read;
  };
  // The item's amounts, at its level and in its operation, as the pupil's draw gives them, among those that the
  // panel's check takes.
  const auto draw_of_item = [&, sums, entries] {
    const auto set = [&](const Problem& drawn) {
      level.SelectCounted(drawn.MoneyLevel);
      operation.Select(static_cast<int>(drawn.OperationCode));
      count.Select(drawn.EntryIndex == 1 ? 1 : 0);
      first.SetNumber(drawn.Operand1);
      if (sums()) {
        second.SetNumber(drawn.Operand2);
        if (count.Index() == 0) third.SetNumber(drawn.Operand3);
      } else {
        factor.SetNumber(drawn.QuestionType);
      }
    };
    return panel.SetDrawOfItem(set, [&](Problem& trial) { CheckMoneyOperation(entries(), trial); });
  };
  panel.AddButton("cmdTudongsinh", "Tự động sinh DL", [&, sign, draw_of_item] {
    if (draw_of_item()) return panel.HideMessage();
    RandomSource& random = panel.Random();
    static const Whole kLowest[] = {100, 1000, 10000};
    const Whole lo = kLowest[level.Index()];
    const Whole hi = lo * 10;
    // Sums a shop asks: whole hundreds of đồng, whole thousands at the highest level.
    const Whole step = PriceStep(level.Index() + 1);
    const auto amount_below = [&](Whole limit) { return step * random.RandomBetween(lo / step, (limit - 1) / step); };
    const auto amount = [&] { return amount_below(hi); };
    if (sign() == Operation::Add) {
      first.SetNumber(amount());
      second.SetNumber(amount());
      third.SetNumber(amount());
    } else if (sign() == Operation::Subtract) {
      const Whole b = amount();
      const Whole c = count.Index() == 0 ? amount() : 0;
      second.SetNumber(b);
      third.SetNumber(c);
      first.SetNumber(b + c + amount());
    } else {
      const Whole n = random.RandomBetween(2, 9);
      factor.SetNumber(n);
      first.SetNumber(sign() == Operation::Multiply ? amount() : n * amount_below(hi / n));
    }
    panel.HideMessage();
  });
  panel.OnAccept([entries](Problem& draft) { CheckMoneyOperation(entries(), draft); });
}

// An amount to change into notes, the levels of notes that may be used and whether the fewest notes are asked for.
void MoneyChangePanel(Panel& panel) {
  Box& amount = panel.AddBox("TxtSoTienDoi", "Giá trị tiền cần đổi:", Digits(5));
  Options& level =
      panel.AddOptions("OptMucTD", "Chọn mức giá trị tiền:", {"Dưới 1000 đồng", "Dưới 10000 đồng", "Dưới 100000 đồng"});
  Options& notes = panel.AddOptions(
      "OptMoneyLevel", "Các loại tiền sử dụng:",
      {"Chỉ dùng các loại tiền trong một mức", "Dùng các loại tiền trong hai mức", "Dùng tiền ở cả ba mức"});
  Options& rule =
      panel.AddOptions("OptKieuDoi", "Mức độ khó dễ:", {"Không hạn chế số tờ tiền", "Yêu cầu số tờ tiền ít nhất"});
  level.OnChoice([&] {
    notes.EnableOption(1, level.Index() >= 1);
    notes.EnableOption(2, level.Index() >= 2);
    panel.HideMessage();
  });
  panel.OpenOnItem({{level, &Problem::UnitIndex}, {notes, &Problem::ProblemOption}, {rule, &Problem::ClockFace, 0}});
  panel.AddButton("CmdSinhMoney", "Tự động sinh", [&] {
    // The item's amount and notes, as the pupil's draw gives them; the rule stays the teacher's.
    if (const std::optional<Problem> drawn = panel.DrawOfItem()) {
      level.SelectCounted(drawn->UnitIndex);
      notes.SelectCounted(drawn->ProblemOption);
      amount.SetNumber(drawn->ResultValue);
      return panel.HideMessage();
    }
    RandomSource& random = panel.Random();
    // A set of more levels than the amount's is lowered to it.
    const int note_levels = std::min(notes.Index(), level.Index()) + 1;
    const Whole smallest = 100 * Pow10(level.Index() + 1 - note_levels);
    const auto least = static_cast<double>(Pow10(note_levels - 1));
    amount.SetNumber(smallest * random.RandomBetween(least, least * 10));
    panel.HideMessage();
  });
  panel.OnAccept([&](Problem& draft) {
    CheckMoneyChange({.Level = level.Index() + 1,
                      .NoteLevels = notes.Index() + 1,
                      .WantsFewest = rule.Index() == 1,
                      .Amount = amount.text()},
                     draft);
  });
}

// The goods that somebody buys, their prices and the amount taken along; or notes and coins to count instead.
void ShoppingPanel(Panel& panel) {
  Options& level = panel.AddOptions("OptPri", "Chọn mức giá trị tiền:", {"Dưới 1000", "Dưới 10000", "Dưới 100000"});
  Options& question =
      panel.AddOptions("OptProbT", "Chọn kiểu bài toán:", {"Tính tổng các giá tiền", "Tính số tiền cần hoàn trả"});
  Options& shown = panel.AddOptions("OptHAnhHien", "Hình ảnh:", {"Hiện đồ vật", "Hiện hình ảnh tiền"});
  List& category =
      panel.AddList("CmbCate", "Chọn kiểu đồ vật:", {"đồ dùng học sinh", "đồ dùng gia đình", "thức ăn, thực phẩm"});
  List& count = panel.AddList("Cmbsoluong", "Chọn số lượng đối tượng:", {"2", "3", "4", "5"});
  const Boxes prices = panel.AddBoxTable("TxtP", "Các mệnh giá tiền cụ thể (đồng):", 1, QStringList(5), Digits(5));
  Box& money = panel.AddBoxInWords("TxtMoney", "Giá trị tiền hiện có:", "", "đồng", Digits(6));
  // The item's goods and money, or its notes and coins to count, as the pupil's draw gives them.
  const auto draw_of_item = [&, prices] {
    const std::optional<Problem> drawn = panel.DrawOfItem();
    if (!drawn) return false;
    const Problem& p = *drawn;
    level.SelectCounted(p.MoneyLevel);
    question.Select(p.ProblemVariant == 1 ? 1 : 0);
    // Notes and coins to count, which the panel's check draws at the level.
    if (p.QuestionType >= 1) {
      shown.Select(1);
      return true;
    }
    shown.Select(0);
    category.SelectCounted(p.QuestionSubType);
    count.SelectCounted(p.NumberLimit - 1);
    const auto goods = static_cast<std::ptrdiff_t>(std::min<std::size_t>(p.ItemList.size(), 5));
    prices.SetNumbers(
        std::vector(p.ItemList.begin(), p.ItemList.begin() + std::min<std::ptrdiff_t>(p.NumberLimit, goods)));
    if (question.Index() == 1 && p.ItemList.size() > 5) money.SetNumber(p.ItemList[5]);
    return true;
  };
  QPushButton& draw = panel.AddButton("Command6", "Sinh tự động", [&, prices, draw_of_item] {
    if (draw_of_item()) return panel.HideMessage();
    RandomSource& random = panel.Random();
    const auto n = static_cast<int>(count.Number());
    const int most = level.Index() == 0 ? 3 : level.Index() == 1 ? 4 : 5;
    if (n > most) return panel.ShowRefusal(QString("Số lượng chọn tối đa là %1!").arg(most));
    const ShoppingList drawn = DrawShoppingList(random, level.Index() + 1, n);
    money.SetNumber(drawn.Money);
    prices.SetNumbers(drawn.Prices);
    panel.HideMessage();
  });
  const auto show_goods = [&, prices] {
    const bool goods = shown.Index() == 0;
    category.setEnabled(goods);
    for (QWidget* control : std::initializer_list<QWidget*>{&count, &draw}) control->setVisible(goods);
    prices.ShowFirst(goods ? count.Number() : 0);
    money.setVisible(goods && question.Index() == 1);
    panel.HideMessage();
  };
  question.OnChoice([&] {
    // Only goods have change; a total may count notes and coins, which it shows at first.
    shown.EnableOption(1, question.Index() == 0);
    shown.Select(question.Index() == 0 ? 1 : 0);
  });
  question.OnChoice(show_goods);
  shown.OnChoice(show_goods);
  count.OnChoice(show_goods);
  level.OnChoice([&] { panel.HideMessage(); });
  level.Select(2);
  question.Select(1);
  category.Select(1);
  // Goods to total, or notes and coins to count, as the item's draws show them; their prices and money stay the
  // teacher's to type.
  panel.OpenOnItem({{level, &Problem::MoneyLevel},
                    {question, &Problem::ProblemVariant, 0},
                    {shown, &Problem::QuestionType, 0},
                    {category, &Problem::QuestionSubType},
                    {count, &Problem::NumberLimit, 2}});
  panel.OnAccept([&, prices](Problem& draft) {
    CheckShopping({.Level = level.Index() + 1,
                   .AsksChange = question.Index() == 1,
                   .ShowsMoney = shown.Index() == 1,
                   .Category = category.Index() + 1,
                   .Prices = prices.Texts(),
                   .Money = money.text()},
                  draft, panel.Random());
  });
}

// Two sides of money to compare: how many coins, notes or goods each has, or two amounts in figures.
void ComparisonPanel(Panel& panel) {
  Options& kind =
      panel.AddOptions("OptSsKieu", "Chọn dạng so sánh:",
                       {"So sánh tiền xu", "So sánh tiền giấy", "So sánh giá trị hiện vật", "So sánh bằng chữ số"});
  Options& level = panel.AddOptions(
      "OptMucTien", "Chọn mức giá trị tiền:", {"Dưới 1000 đồng", "Dưới 10000 đồng", "Dưới 100000 đồng"});
  List& category =
      panel.AddList("CboVatTH", "Chọn kiểu đồ vật thể hiện:", {"Đồ dùng học sinh", "Đồ dùng gia đình", "Thức ăn"});
  Box& left = panel.AddBox("TxtTienVN0", "Số lượng tiền xu bên trái:", Digits(5));
  Box& right = panel.AddBox("TxtTienVN1", "Số lượng tiền xu bên phải:", Digits(5));
  kind.OnChoice([&] {
    static const char* const kPieces[] = {"Số lượng tiền xu", "Số lượng tờ tiền", "Số lượng đồ vật", "Trị giá tiền"};
    category.setVisible(kind.Index() == 2);
    panel.SetCaption(left, QString("%1 bên trái:").arg(kPieces[kind.Index()]));
    panel.SetCaption(right, QString("%1 bên phải:").arg(kPieces[kind.Index()]));
    panel.HideMessage();
  });
  level.OnChoice([&] { panel.HideMessage(); });
  panel.OpenOnItem({{kind, &Problem::ClockFace}, {level, &Problem::UnitIndex}, {category, &Problem::ProblemMode}});
  panel.OnAccept([&](Problem& draft) {
    CheckMoneyComparison({.Kind = kind.Index() + 1,
                          .Level = level.Index() + 1,
                          .Category = category.Index() + 1,
                          .Left = left.text(),
                          .Right = right.text()},
                         draft, panel.Random());
  });
}

// Coins, notes or both, the groups of their face values, and whether the pupil drags them onto the board.
void MoneyCountingPanel(Panel& panel) {
  Options& kind = panel.AddOptions(
      "optTypeLQTien", "Chọn kiểu thể hiện bài toán:", {"Cần thao tác với hình ảnh tiền", "Không cần thao tác"});
  panel.AddText("Label12(18)", "Loại tiền:");
  Tick& coins = panel.AddTick("ChkX", "Tiền xu");
  Tick& notes = panel.AddTick("ChkG", "Tiền giấy");
  panel.AddText("Label12(19)", "Các mệnh giá tiền:");
  static const char* const kGroups[] = {"100 đ, 200 đ, 500 đ", "1000 đ, 2000 đ, 5000 đ", "10 000 đ, 20 000 đ, 50 000 đ",
                                        "100 000 đ, 200 000 đ, 500 000 đ"};
  std::vector<Tick*> groups;
  for (int i = 0; i < 4; ++i) groups.push_back(&panel.AddTick(QString("ChkMoney(%1)").arg(i), kGroups[i]));
  // Coins alone come in the first two groups only, and the first has no 100 đ coin.
  const auto show_groups = [&, groups] {
    const bool any = coins.IsTicked() || notes.IsTicked();
    for (int i = 0; i < 4; ++i) groups[i]->setVisible(any && (notes.IsTicked() || i < 2));
    if (auto* first = groups[0]->findChild<QCheckBox*>()) {
      first->setText(notes.IsTicked() ? kGroups[0] : "200 đ, 500 đ");
    }
    panel.HideMessage();
  };
  coins.OnChoice(show_groups);
  notes.OnChoice(show_groups);
  coins.Select(1);
  notes.Select(1);
  groups[0]->Select(1);
  kind.Select(1);
  // The item's face values, as far as the groups can give them: every group whose notes its draws all hold, so that
  // no note lies beyond its largest.
  const std::optional<Problem> item = panel.OpenOnItem({{kind, &Problem::ProblemVariant}});
  const auto item_holds = [&item](int group) {
    return std::ranges::all_of(std::array<Whole, 3>{100, 200, 500}, [&](Whole note) {
      return std::ranges::find(item->ItemList, note * Pow10(group)) != item->ItemList.end();
    });
  };
  if (item && item_holds(0)) {
    for (int i = 0; i < 4; ++i) groups[i]->Select(item_holds(i) ? 1 : 0);
  }
  panel.OnAccept([&, groups](Problem& draft) {
    MoneyCountingEntries entries{.Drags = kind.Index() == 0, .Coins = coins.IsTicked(), .Notes = notes.IsTicked()};
    // A group hidden for coins alone does not count.
    for (int i = 0; i < 4; ++i) entries.Groups[i] = groups[i]->IsTicked() && !groups[i]->isHidden();
    CheckMoneyCounting(entries, draft);
  });
}

}  // namespace

void AddMoneyPanels(PanelList& list) {
  list.Add(InputPanel(TeacherPanel::MoneyCalculation), MoneyOperationPanel);
  list.Add(InputPanel(TeacherPanel::MoneyChange), MoneyChangePanel);
  list.Add(InputPanel(TeacherPanel::Shopping), ShoppingPanel);
  list.Add(InputPanel(TeacherPanel::MoneyComparison), ComparisonPanel);
  list.Add(InputPanel(TeacherPanel::MoneyCounting), MoneyCountingPanel);
}

}  // namespace quorvia::input
