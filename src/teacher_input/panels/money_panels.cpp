/*
 * Builds two teacher panels for money exercises, one for arithmetic on amounts and one for
 * changing an amount into notes, and registers both in a panel list. Each builder adds controls,
 * attaches handlers and returns; the handlers keep references to the controls, which therefore
 * have to outlive the builder. The draw buttons only fill boxes with random amounts. Accepting
 * reads the controls afresh and passes their texts and one-based choices, with the draft, to a
 * check function.
 */
#include "teacher_input/checks/money.h"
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
  Box& second = panel.AddBoxInWords("txtTimeAdd5", "Giá trị thứ hai:", "", "đồng", Digits(5));
  Box& third = panel.AddBoxInWords("txtTimeAdd6", "Giá trị thứ ba:", "", "đồng", Digits(5));
  Box& factor = panel.AddBox("txtNhan", "Thừa số nhân:", {{}, 1});
  // The cast ties the order of the list's texts to the values of Operation, so neither can be
  // reordered alone.
  const auto sign = [&] { return static_cast<Operation>(operation.Index()); };
  const auto sums = [sign] { return sign() == Operation::Add || sign() == Operation::Subtract; };
  // The helper lambdas are captured by copy because they are locals of this builder, while the
  // handlers run after it has returned.
  const auto show_layout = [&, sign, sums] {
    count.setVisible(sums());
    second.setVisible(sums());
    // The number of amounts keeps its index while hidden, so the operation has to be tested as
    // well.
    third.setVisible(sums() && count.Index() == 0);
    factor.setVisible(!sums());
    panel.SetCaption(factor, sign() == Operation::Divide ? "Thừa số chia:" : "Thừa số nhân:");
    panel.HideMessage();
  };
  operation.OnChoice([&] {
    for (Box* box : {&first, &second, &third, &factor}) box->clear();
  });
  operation.OnChoice(show_layout);
  // Switching between two and three amounts clears nothing: a hidden third box keeps its text, and
  // the entries leave it out.
  count.OnChoice(show_layout);
  level.OnChoice([&] { panel.HideMessage(); });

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
  panel.AddButton("cmdTudongsinh", "Tự động sinh DL", [&, sign] {
    RandomSource& random = panel.Random();
    static const Whole kLowest[] = {100, 1000, 10000};
    const Whole lo = kLowest[level.Index()];
    const Whole hi = lo * 10;
    // At the lowest level this asks for 100 to 999, at the highest for 10000 to 99999.
    const auto amount = [&] { return random.RandomBetween(static_cast<double>(lo), static_cast<double>(hi - 1)); };
    if (sign() == Operation::Add) {
      first.SetNumber(amount());
      second.SetNumber(amount());
      third.SetNumber(amount());
    } else if (sign() == Operation::Subtract) {
      const Whole b = amount();
      const Whole c = count.Index() == 0 ? amount() : 0;
      second.SetNumber(b);
      third.SetNumber(c);
      // Building the first amount from the others keeps the result positive: 300 and 200 with a
      // drawn rest of 150 give 650.
      first.SetNumber(b + c + amount());
    } else {
      const Whole n = random.RandomBetween(2, 9);
      factor.SetNumber(n);
      // A dividend is divisor times quotient, so it divides exactly and stays below the level's
      // limit. With limit 1000 and divisor 9 the quotient is at most 999 / 9 = 111, giving 999;
      // even this largest divisor leaves room above the lowest quotient, 100.
      first.SetNumber(sign() == Operation::Multiply
                          ? amount()
                          : n * random.RandomBetween(static_cast<double>(lo), static_cast<double>((hi - 1) / n)));
    }
    panel.HideMessage();
  });
  panel.OnAccept([entries](Problem& draft) { TestInpPhepToanTienVN(entries(), draft); });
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
  panel.AddButton("CmdSinhMoney", "Tự động sinh", [&] {
    RandomSource& random = panel.Random();
    // A set of more levels than the amount's is lowered to it.
    const int note_levels = std::min(notes.Index(), level.Index()) + 1;
    // Lowering the set keeps this exponent from going negative. For the highest level and two note
    // levels, the amount is a multiple of 1000, starting at 10 * 1000 = 10000.
    const Whole smallest = 100 * Pow10(level.Index() + 1 - note_levels);
    const auto least = static_cast<double>(Pow10(note_levels - 1));
    amount.SetNumber(smallest * random.RandomBetween(least, least * 10));
    panel.HideMessage();
  });
  panel.OnAccept([&](Problem& draft) {
    TestInpDoiTienTVN({.Level = level.Index() + 1,
                       .NoteLevels = notes.Index() + 1,
                       .WantsFewest = rule.Index() == 1,
                       .Amount = amount.text()},
                      draft);
  });
}

}  // namespace

void AddMoneyPanels(PanelList& list) {
  list.Add(InputPanel(InputWindow::frmInputTinhtoanDL, 4), MoneyOperationPanel);
  list.Add(InputPanel(InputWindow::frmInputTQTimer, 6), MoneyChangePanel);
}

}  // namespace quorvia::input
