/*
 * Builds two panels on which a teacher picks a law of arithmetic and gives numbers for it, typed
 * or drawn. The addition panel is a single page, where the law and the task decide how many boxes
 * show and which generator fills them. The multiplication panel has two pages: the first sets the
 * law, the kind and the ranges, and one button stores the kind and the ranges in shared state and
 * opens the second, which takes the numbers. The tables of laws and generators are tied together
 * by the kind number. On accept, both panels repeat the check of their test button, this time into
 * the draft.
 */
#include <memory>

#include "generators/expressions/operation_properties.h"
#include "teacher_input/checks/expressions/operation_properties.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

using Generator = DrawnProperty (*)(RandomSource&, const PropertyBounds&);

struct Law {
  const char* Name;
  const char* Formula;
  // The number picks the generator in kKindDraws and is passed to the check. The text goes into
  // the list of kinds one place later than here, because entry 0 of that list is the mixture.
  std::vector<std::pair<Whole, const char*>> Kinds;
};

// The place of a law here is its index in the law list and the ProblemVariant that is saved, so a
// new order would change what saved numbers mean. Entry 0, the mixture, has no kinds of its own.
// Kind numbers need not run in order: 15 stands with 10 and 11.
const Law kLaws[] = {
    {"Hỗn hợp", "", {}},
    {"Tính chất giao hoán của phép nhân",
     "a x b = b x a",
     {{1, "Tính chất giao hoán của phép nhân. Điền số vào ô trống"}}},
    {"Tính chất kết hợp của phép nhân",
     "a x (b x c) = (a x b) x c",
     {{2, "Tính chất kết hợp của phép nhân. Tính bằng 2 cách"},
      {3, "Tính chất kết hợp của phép nhân. Tính bằng cách nhanh nhất"}}},
    {"Nhân một số với một tổng",
     "a x (b + c)",
     {{4, "Nhân một số với một tổng. Tính bằng 2 cách"},
      {5, "Nhân một số với một tổng. Tính bằng cách thuận tiện nhất"}}},
    {"Nhân một số với một hiệu",
     "a x (b - c)",
     {{6, "Nhân một số với một hiệu. Tính bằng hai cách"},
      {7, "Nhân một số với một hiệu. Tính bằng cách thuận tiện nhất"}}},
    {"Chia một tổng cho một số", "(a + b) : c", {{8, "Chia một tổng cho một số. Tính bằng 2 cách"}}},
    {"Chia một hiệu cho một số", "(a - b) : c", {{9, "Chia một hiệu cho một số. Tính bằng 2 cách"}}},
    {"Chia một số cho một tích",
     "a : (b x c)",
     {{10, "Chia một số cho một tích. Tính theo quy tắc"},
      {11, "Chia một số cho một tích. Tính theo 2 cách"},
      {15, "Chia một số cho một tích. Tính bằng cách thuận tiện nhất"}}},
    {"Chia một tích cho một số",
     "(a x b) : c",
     {{12, "Chia một tích cho một số. Tính bằng 2 cách"},
      {13, "Chia một tích cho một số. Tính bằng cách thuận tiện nhất"},
      {14, "Chia một tích cho một số. Tính theo quy tắc tổng quát"}}},
};

// The generator of each kind, and the ranges that it draws from: the addends and the factors, or the factors alone.
struct KindDraw {
  Generator Make;
  bool FactorsOnly = false;
  // The default has nine digits, as many as a box for the values takes.
  Whole LargestProduct = 999'999'999;
};
// Kind n is entry n - 1, so the order must follow the kind numbers in kLaws: kind 6 is the sixth
// entry, the one with 999 as its LargestProduct.
const KindDraw kKindDraws[] = {
    {MakeTwoFactors, true},
    {MakeThreeFactors},
    {MakeRoundProduct},
    {MakeTimesSum},
    {MakeTimesPowerOfTenPlusOne},
    {MakeTimesDifference, false, 999},
    {MakeTimesPowerOfTenMinusOne},
    {MakeSumOfMultiples},
    {MakeDifferenceOfMultiples},
    {MakeQuotientByProduct},
    {MakeQuotientByTwoDivisors},
    {MakeTwoMultiples},
    {MakeOneMultiple},
    {MakeSplitDivisor},
    {MakeQuotientByRoundProduct},
};

// Must stay in step with kAddendCounts: entry 0 is 6 digits, and entries 1 to 4 are 2 to 5 digits.
const QStringList kAddendDigits{"6 chữ số", "2 chữ số", "3 chữ số", "4 chữ số", "5 chữ số"};
const QStringList kFactorDigits{"1 chữ số", "2 chữ số", "3 chữ số"};
constexpr int kAddendCounts[] = {6, 2, 3, 4, 5};

// These kinds show two boxes on the values page, the others three.
bool TakesTwoNumbers(Whole kind) { return kind == 1 || kind == 5 || kind == 7; }

// Law 0 gathers the kinds of all laws, while law 7 gives 10, 11 and 15. The mixture draws its kind
// from this result.
std::vector<Whole> KindsOfLaw(int law) {
  std::vector<Whole> kinds;
  for (int other = 1; other < static_cast<int>(std::size(kLaws)); ++other) {
    if (law != 0 && other != law) continue;
    for (const auto& [number, text] : kLaws[other].Kinds) kinds.push_back(number);
  }
  return kinds;
}

// The largest number of each range, the first being no limit.
constexpr Whole kAdditionRanges[] = {999999, 99, 999, 9999, 99999};

// The small lambdas read the controls when they run, not when the panel is built, so a check or a
// draw follows the choices of that moment.
void AdditionPropertyPanel(Panel& panel) {
  Options& law = panel.AddOptions("OptTinhchat", "Kiểu kiến thức liên quan",
                                  {"Tính chất giao hoán của phép cộng", "Tính chất kết hợp của phép cộng"});
  Options& task = panel.AddOptions("OptDangtoan", "Dạng toán", {"Điền số", "Điền dấu"});
  Options& limited =
      panel.AddOptions("OptPhamvi", "Chọn phạm vi số được sinh", {"Không hạn chế", "Hạn chế các số trong phạm vi"});
  List& range = panel.AddList("Combo3", {}, {"100", "1000", "10000", "100000"});
  const Boxes numbers =
      panel.AddBoxTable("Text1", "Nhập dữ liệu cụ thể:", 1, {"Số thứ 1:", "Số thứ 2:", "Số thứ 3:"}, Digits(6));
  const auto is_associative = [&law] { return law.Index() == 1; };
  // Entry 0 of kAdditionRanges means no limit, so the list's index moves up by one: "1000" has
  // index 1 and gives kAdditionRanges[2], which is 999.
  const auto largest = [&limited, &range] { return kAdditionRanges[limited.Index() == 0 ? 0 : range.Index() + 1]; };
  QPushButton& check = panel.AddButton("CmdChk", "Kiểm tra", [=, &panel, &task] {
    Problem unused;
    CheckAdditionProperty(is_associative() ? 2 : 1, task.Index() + 1, largest(), numbers.Texts(), unused);
    panel.ShowApproval("Dữ liệu hợp lệ!!!");
  });
  // The item's law and task, as its code sets them; a panel opened without an item keeps the teacher's choice.
  const std::optional<Problem> item = panel.DrawOfItem();
  // Runs on opening and again before each draw, so with an item a draw goes back to the item's law
  // and task even if the teacher has changed them. The item counts both from 1, hence the + 1.
  const auto choose_item_task = [&law, &task, item] {
    if (!item) return;
    if (law.Index() + 1 != item->ProblemVariant) law.SelectCounted(item->ProblemVariant);
    if (task.Index() + 1 != item->ProblemOption) task.SelectCounted(item->ProblemOption);
  };
  panel.AddButton("CmdAuto", "Tự sinh", [=, &panel, &task] {
    choose_item_task();
    const PropertyBounds bounds{.Large{10, largest()}};
    // The law is tested first, as the task tells the generators apart only under the commutative
    // law.
    const DrawnProperty drawn = is_associative()    ? MakeRoundSum(panel.Random(), bounds)
                                : task.Index() == 1 ? MakeNearAddend(panel.Random(), bounds)
                                                    : MakeTwoAddends(panel.Random(), bounds);
    Require(drawn.has_value(), "Không sinh được dữ liệu trong phạm vi đã chọn!");
    numbers.SetNumbers({drawn->P, drawn->Q, drawn->R});
    panel.HideMessage();
  });

  // The associative law and the filling in of signs need a third number; completing a commutative
  // sum takes two.
  const auto show_third = [=, &task] { numbers.ShowFirst(is_associative() || task.Index() == 1 ? 3 : 2); };
  law.OnChoice([=, &panel, &task, &check] {
    // Signs are filled in only under the commutative law, so the associative law moves the task
    // back to the first option and disables the second.
    if (is_associative()) task.Select(0);
    task.EnableOption(1, !is_associative());
    check.setEnabled(is_associative());
    numbers.Clear();
    show_third();
    panel.HideMessage();
  });
  task.OnChoice([=, &panel] {
    numbers.Clear();
    show_third();
    panel.HideMessage();
  });
  limited.OnChoice([&limited, &range] {
    // The range matters only while the limit is on. Turning the limit on starts the list at index
    // 1, "1000".
    range.setEnabled(limited.Index() == 1);
    if (limited.Index() == 1) range.Select(1);
  });
  choose_item_task();

  panel.OnAccept([=, &task, &limited, &range](Problem& draft) {
    CheckAdditionProperty(is_associative() ? 2 : 1, task.Index() + 1, largest(), numbers.Texts(), draft);
    // The same index that largest() uses: 0 for no limit, 1 to 4 for "100" to "100000".
    draft.UnitIndex = limited.Index() == 0 ? 0 : range.Index() + 1;
  });
}

// Each choice of `list` sets the number of digits of `bounds`, as `digits_of` its index, and their widest range.
template <typename DigitsOf>
void BindDigits(List& list, const Boxes& bounds, DigitsOf digits_of) {
  list.OnChoice([&list, bounds, digits_of] {
    // For the addends, index 2 gives 3 digits and the range 1 to 999. The length is set before the
    // numbers, so that a wider range does not meet boxes still held to the shorter length.
    const int digits = digits_of(list.Index());
    for (Box* bound : bounds) bound->setMaxLength(digits);
    bounds.SetNumbers({1, LargestNDigitNumber(digits)});
  });
}

// Chooses the item's law and kind, as its code sets them.
void ChooseLawOfItem(Panel& panel, List& law, List& kind) {
  const std::optional<Problem> item = panel.DrawOfItem();
  if (!item) return;
  for (std::size_t l = 1; l < std::size(kLaws); ++l) {
    const auto& kinds = kLaws[l].Kinds;
    const auto place =
        std::ranges::find_if(kinds, [&](const auto& entry) { return entry.first == item->ProblemOption; });
    if (place == kinds.end()) continue;
    // The law goes before the kind, because the law's handler refills the list of kinds and puts
    // it back on entry 0. Kind 15, for example, is found at place 2 of law 7 and becomes entry 3.
    law.Select(static_cast<int>(l));
    kind.Select(static_cast<int>(place - kinds.begin()) + 1);
    return;
  }
}

// The least and the most of the addends, then of the factors.
std::vector<Whole> BoundsOf(const Boxes& addend_bounds, const Boxes& factor_bounds) {
  std::vector<Whole> numbers;
  for (const QString& text : addend_bounds.Texts() + factor_bounds.Texts()) {
    // The test comes before the conversion, whose result is dereferenced unchecked.
    Require(IsNaturalNumber(text), "Các giá trị tối thiểu và tối đa phải là số nguyên!");
    numbers.push_back(*DigitsNumber(text));
  }
  // Equal bounds are refused too, so a range holds at least two numbers.
  Require(numbers[0] < numbers[1] && numbers[2] < numbers[3], "Giá trị tối thiểu phải nhỏ hơn giá trị tối đa!");
  return numbers;
}

// Puts numbers of `kind` within `bounds` into `values`, drawn again until the kind's own check takes them, which asks
// more of some kinds than their draw.
void DrawValues(Panel& panel, Whole kind, const std::vector<Whole>& bounds, Whole factor_class, const Boxes& values) {
  // The kind must be 1 to 15 here; the 0 of an unopened values page would index before the table.
  const KindDraw& make = kKindDraws[kind - 1];
  // Kind 1 multiplies two factors, so its first number also comes from the factor range.
  const WholeRange first = make.FactorsOnly ? WholeRange{bounds[2], bounds[3]} : WholeRange{bounds[0], bounds[1]};
  constexpr int kMostDraws = 100;
  for (int draw = 0; draw < kMostDraws; ++draw) {
    const DrawnProperty drawn = make.Make(
        panel.Random(), {.Large = first, .Small{bounds[2], bounds[3]}, .LargestProduct = make.LargestProduct});
    // An empty draw ends the attempt with a message; only numbers that fail the check are drawn
    // again.
    Require(drawn.has_value(), "Không sinh được dữ liệu trong phạm vi đã chọn!");
    values.SetNumbers({drawn->P, drawn->Q, drawn->R});
    Problem trial;
    // The check reads the boxes, so it judges the numbers as they stand there. After the last draw
    // the numbers stay in the boxes, and accepting the panel checks them again.
    if (panel.Try([&] { CheckMultiplicationProperty(kind, factor_class, values.Texts(), trial); })) return;
  }
}

void MultiplicationPropertyPanel(Panel& panel) {
  QStringList law_names;
  for (const Law& law : kLaws) law_names.append(law.Name);
  List& law = panel.AddList("Cbophamvi", "Chọn kiểu tương ứng phạm vi kiến thức:", law_names);
  QLabel& formula = panel.AddText("Lbldemo");
  List& kind = panel.AddList("CboDangtoan", "Chọn dạng toán tương ứng:", {"Hỗn hợp"});
  const QStringList bound_heads{"Giá trị tối thiểu:", "Giá trị tối đa:"};
  List& addends = panel.AddList("cbogioihan1", "Phạm vi số hạng trong phép toán cộng trừ:", kAddendDigits);
  const Boxes addend_bounds = panel.AddBoxTable("txtToithieu", {}, 1, bound_heads, Digits(6));
  List& factors = panel.AddList("Cbogioihan2", "Phạm vi thừa số trong phép nhân, chia:", kFactorDigits);
  const Boxes factor_bounds = panel.AddBoxTable("txtToithieuP", {}, 1, bound_heads, Digits(3));
  const Boxes values =
      panel.AddBoxTable("TxtDOpr2", "Nhập trực tiếp dữ liệu:", 1, {"Số thứ 1:", "Số thứ 2:", "Số thứ 3:"}, Digits(9));
  values.ShowFirst(0);
  // Held by shared pointers because the handlers outlive this call and capture by copy: what the
  // button that opens the values page writes, the draw, test and accept handlers must see.
  const auto chosen = std::make_shared<Whole>(0);              // the kind on the values page; 0 before it opens
  const auto ranges = std::make_shared<std::vector<Whole>>();  // of the addends and the factors, as they were chosen
  // Entry 0 is the mixture and gives 0; entry 2 of law 7 gives Kinds[1], which is kind 11.
  const auto kind_number = [&law, &kind] {
    const Law& chosen_law = kLaws[law.Index()];
    return kind.Index() == 0 ? Whole{0} : chosen_law.Kinds[kind.Index() - 1].first;
  };

  law.OnChoice([&] {
    QStringList texts{"Hỗn hợp"};
    for (const auto& [number, text] : kLaws[law.Index()].Kinds) texts.append(text);
    kind.SetTexts(texts, 0);
    formula.setText(kLaws[law.Index()].Formula);
    panel.HideMessage();
  });
  BindDigits(addends, addend_bounds, [](int index) { return kAddendCounts[index]; });
  BindDigits(factors, factor_bounds, [](int index) { return index + 1; });
  // Index 1 means 2 digits in both lists, so both ranges start as 1 to 99. The handlers that fill
  // the bounds are already bound at this point.
  addends.Select(1);
  factors.Select(1);
  ChooseLawOfItem(panel, law, kind);

  std::vector<QWidget*> range_page{&law, &formula, &kind, &addends, &factors};
  range_page.insert(range_page.end(), addend_bounds.begin(), addend_bounds.end());
  range_page.insert(range_page.end(), factor_bounds.begin(), factor_bounds.end());
  // The handler is empty here and connected further down, since it needs the draw and test
  // buttons, which do not exist yet.
  QPushButton& direct = panel.AddButton("Command12", "Nhập trực tiếp dữ liệu", [] {});
  QPushButton& draw = panel.AddButton("CmdAutoOPR2", "Tự sinh", [=, &panel, &factors] {
    DrawValues(panel, *chosen, *ranges, factors.Index() + 1, values);
    panel.HideMessage();
  });
  QPushButton& test = panel.AddButton("CmdTestOPR2", "Kiểm tra", [=, &panel, &factors] {
    Problem unused;
    CheckMultiplicationProperty(*chosen, factors.Index() + 1, values.Texts(), unused);
    panel.ShowApproval("Dữ liệu hợp lệ");
  });
  draw.hide();
  test.hide();
  QObject::connect(&direct, &QPushButton::clicked, &panel, [=, &panel, &law, &direct, &draw, &test] {
    // Bounds that fail leave the first page as it is and the kind at 0, so the panel cannot be
    // accepted yet.
    if (!panel.Try([&] { *ranges = BoundsOf(addend_bounds, factor_bounds); })) return;
    *chosen = kind_number();
    // Remembered before a random kind replaces the 0, because the test button is disabled for a
    // mixture.
    const bool is_mixed = *chosen == 0;
    if (is_mixed) *chosen = panel.Random().RandomItem(KindsOfLaw(law.Index()));
    for (QWidget* control : range_page) control->hide();
    direct.hide();
    values.ShowFirst(TakesTwoNumbers(*chosen) ? 2 : 3);
    // The mixture of all laws takes numbers of up to 3 digits, a chosen law up to 9.
    for (Box* box : values) box->setMaxLength(law.Index() == 0 ? 3 : 9);
    draw.show();
    test.show();
    test.setEnabled(!is_mixed);
    panel.HideMessage();
  });

  panel.OnAccept([=, &law, &addends, &factors](Problem& draft) {
    // Still 0 means that the values page was never opened.
    Require(*chosen != 0, "Bạn nhập chưa đủ dữ liệu!");
    CheckMultiplicationProperty(*chosen, factors.Index() + 1, values.Texts(), draft);
    // These three are saved as list indexes from 0, whereas the check above takes the factor
    // digits counted from 1.
    draft.ProblemVariant = law.Index();
    draft.UnitIndex = addends.Index();
    draft.ProblemMode = factors.Index();
  });
}

}  // namespace

void AddOperationPropertyPanels(PanelList& list) {
  list.Add(InputPanel(TeacherPanel::AdditionProperties), AdditionPropertyPanel);
  list.Add(InputPanel(TeacherPanel::MultiplicationProperties), MultiplicationPropertyPanel);
}

}  // namespace quorvia::input
