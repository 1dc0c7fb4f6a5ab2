/*
 * Builds the input panels for equations with an unknown, "how many times" relations, arithmetic
 * means and the calculator. Each builder runs once on a fresh panel: it adds the widgets, joins
 * them with choice handlers, opens on the item's values where there is an item, and leaves an
 * accept handler behind. That handler checks the entries and writes them into the draft that the
 * dialog hands over on OK. The handlers run long after the builder has returned, so they may refer
 * to the panel's widgets, but box groups and helper lambdas, which are locals, have to be captured
 * by value.
 */
#include <algorithm>
#include <set>

#include "generators/item_bounds.h"
#include "teacher_input/checks/calculation/calculator.h"
#include "teacher_input/checks/calculation/equations.h"
#include "teacher_input/checks/calculation/number_lists.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

// The shapes of an equation, one for each place where the unknown may stand.
QStringList ShapesOf(Unknown unknown, bool has_three_terms) {
  // Only an unknown term can have three terms, so the unknown is not looked at here.
  if (has_three_terms) return {"x + a + b = c", "a + x + b = c", "a + b + x = c"};
  // The rows follow the values of Unknown, which count from 1: value 4, a factor, takes the fourth
  // row with its two shapes. A new value needs its row at the same place.
  const QStringList shapes[] = {{"x + a = b", "a + x = b"}, {"x - a = b"}, {"a - x = b"},
                                {"X x a = b", "a x X = b"}, {"x : a = b"}, {"a : x = b"}};
  return shapes[static_cast<int>(unknown) - 1];
}

void FindXPanel(Panel& panel) {
  List& kind = panel.AddList("CboDangToan", "Chọn dạng toán:",
                             {"Tìm số hạng trong tổng", "Tìm số bị trừ", "Tìm số trừ", "Tìm thừa số của phép nhân",
                              "Tìm số bị chia trong phép chia", "Tìm số chia trong phép chia"});
  Options& place = panel.AddOptions("OptViTriBien", "Vị trí của giá trị cần tính:", ShapesOf(Unknown::Term, true));
  QLabel& only_shape = panel.AddText("LblViTriKhac", "Dạng bài:");
  Options& letter = panel.AddOptions("OptKieuBien", "Thể hiện giá trị cần tính:", {"x", "y", "z"});
  Options& solution = panel.AddOptions("OptCachGiai", "Chọn cách giải:", {"Đầy đủ", "Ngắn gọn"});
  const Boxes known = panel.AddBoxTable("txtConstA", "Nhập các giá trị:", 1, {"a:", "b:", "c:"}, Digits(7));
  // The list's entries stand in the order of Unknown, which starts at 1 while Index() starts at 0.
  const auto unknown = [&] { return static_cast<Unknown>(kind.Index() + 1); };
  // The item's unknown and, for a term, its count of terms, as its code sets them; a panel opened without an item
  // draws the count.
  const std::optional<Problem> item = panel.DrawOfItem();

  // Settles the count of terms anew at each choice and rebuilds what depends on it: the shapes,
  // the caption or options that show them, and the number of boxes. The old numbers are cleared
  // because they belong to another equation.
  kind.OnChoice([&, known, unknown, item] {
    const bool item_kind = item && item->EquationKind == kind.Index() + 1;
    // On the item's own kind a third operand other than 0 means three terms. On any other kind the
    // item says nothing, so a coin decides for a term, and the remaining kinds have two known
    // values.
    const bool has_three_terms =
        unknown() == Unknown::Term && (item_kind ? item->Operand3 != 0 : panel.Random().Heads());
    const QStringList shapes = ShapesOf(unknown(), has_three_terms);
    place.SetTexts(shapes);
    // With a single shape there is nothing to choose, so a plain text takes the place of the
    // options. The accept handler relies on this hiding.
    place.setVisible(shapes.size() > 1);
    only_shape.setText(shapes.front());
    only_shape.setVisible(shapes.size() == 1);
    known.ShowFirst(has_three_terms ? 3 : 2);
    known.Clear();
  });
  if (item) kind.SelectCounted(item->EquationKind);
  panel.AddButton("Command6", "Tự động sinh DL", [&, known, unknown, item] {
    // Goes back to the item's kind first when the teacher has moved to another one, so that the
    // numbers drawn below fit the item.
    if (item && item->EquationKind != kind.Index() + 1) kind.SelectCounted(item->EquationKind);
    Problem drawn;
    // The count of terms is not stored anywhere: it is read back from the boxes in use, three for
    // a + b + x = c and two otherwise.
    MakeEquation(unknown(), known.Texts().size() == 3, drawn, panel.Random());
    known.SetNumbers({drawn.Operand1, drawn.Operand2, drawn.Operand3});
  });
  panel.OnAccept([&, known, unknown](Problem& draft) {
    CheckEquation(unknown(), known.Texts(), draft);
    // LayoutMode is 0 when the equation has one shape only, else the chosen place counted from 1,
    // so "a + x + b = c" gives 2. isHidden() asks whether the options themselves were hidden,
    // whatever the state of the window around them.
    draft.LayoutMode = place.isHidden() ? 0 : place.Index() + 1;
    draft.ProblemVariant = solution.Index() + 1;
    draft.ProblemKind = letter.Index() + 1;
  });
}

void NumberRelationPanel(Panel& panel) {
  // One text for each entry of the list "Dạng 1" to "Dạng 5", found by the same index, so both
  // must keep the same length and order.
  static constexpr const char* kForms[] = {
      "Gấp một số lên nhiều lần (học bảng nhân)", "Giảm một số đi nhiều lần (học bảng chia)",
      "So sánh số lớn gấp mấy lần số bé", "So sánh số bé bằng một phần mấy số lớn (dạng bài 1)",
      "So sánh số bé bằng một phần mấy số lớn (dạng bài 2)"};
  List& form = panel.AddList("cboDangTQheSo", "Lựa chọn dạng toán:", Numbered(1, 5, "Dạng %1"));
  QLabel& description = panel.AddText("lblDangTQheSo");
  Tick& is_chosen = panel.AddTick("chkChonNtuQheSo", "Chọn trực tiếp nhân tử và số chia:");
  List& factor = panel.AddList("cboNhanTu", "Số lần:", Numbered(2, 9));
  is_chosen.Select(1);

  form.OnChoice([&] { description.setText(QString("Dạng toán: ") + kForms[form.Index()]); });
  // On the item's own form, so that OK keeps the kind of the item and changes only what the teacher changes.
  panel.OpenOnItem({{form, &Problem::ProblemKind}});
  // Without the tick the factor is greyed out and OK stores 0 for it. Ticking again starts from
  // the first entry, 2.
  is_chosen.OnChoice([&] {
    factor.setEnabled(is_chosen.IsTicked());
    if (is_chosen.IsTicked()) factor.Select(0);
  });
  panel.OnAccept([&](Problem& draft) {
    // A lesson of one form takes no problem of another.
    std::set<Whole> forms;
    for (const Problem& draw : DrawsOfItem(panel.Context())) forms.insert(draw.ProblemKind);
    // The clamp keeps the index inside kForms for a kind out of range: 0 is named as the first
    // form and 9 as the last.
    const auto named = [](Whole kind) { return QString(kForms[std::clamp<Whole>(kind, 1, std::ssize(kForms)) - 1]); };
    Require(forms.empty() || forms.contains(form.Index() + 1),
            QString("Bài này là dạng toán «%1», không phải «%2».").arg(named(*forms.begin()), named(form.Index() + 1)));
    draft.ProblemKind = form.Index() + 1;
    // QuestionType holds the factor itself, not its place in the list: 5 times is stored as 5, and
    // 0 stands for a factor not chosen here.
    draft.QuestionType = is_chosen.IsTicked() ? factor.Number() : 0;
  });
}

void MeanPanel(Panel& panel) {
  List& count = panel.AddList("CmbTBC", "Số các số hạng:", Numbered(2, 6));
  const Boxes bounds{&panel.AddBox("txtInpMinMax0", "Giá trị Min", Digits(3)),
                     &panel.AddBox("txtInpMinMax1", "Giá trị Max", Digits(4))};
  Tick& is_typed = panel.AddTick("Check4", "Nhập trực tiếp");
  const Boxes numbers = panel.AddBoxTable("txtInpTBC", "Các số hạng:", 2, QStringList(3), Digits(4));
  count.OnChoice([&, numbers] {
    numbers.ShowFirst(count.Number());
    numbers.Clear();
  });
  // As many numbers as a draw of the item has, of the counts that the list holds (an item of four to seven numbers
  // opens on four, five or six); a panel opened without an item keeps the teacher's choice.
  Whole drawn_count = 0;
  panel.OpenOnDrawOfItem(
      [&](const Problem& p) {
        drawn_count = p.QuestionType;
        // The list starts at 2, so a draw of four numbers is entry 3 counted from 1. A draw of
        // seven has no entry, and the next callback turns it down because the list cannot show 7.
        count.SelectCounted(drawn_count - 1);
      },
      [&](Problem&) { Require(count.Number() == drawn_count, "Số các số hạng phải từ 2 đến 6"); });
  // Stays 0 without an item, since the list never shows 0; drawing then leaves the teacher's count
  // alone.
  const Whole item_count = count.Number() == drawn_count ? drawn_count : 0;
  // Shared by the button and by OK. With an item it first returns to the item's count, so a count
  // changed by the teacher does not survive a draw.
  const auto draw_numbers = [&, bounds, numbers, item_count] {
    if (item_count >= 2 && item_count != count.Number()) count.SelectCounted(item_count - 1);
    numbers.SetNumbers(DrawMeanNumbers(panel.Random(), MeanRange(bounds.Texts()), count.Number()));
  };
  QPushButton& draw = panel.AddButton("cmdAutoTBC", "Tự động sinh", draw_numbers);
  is_typed.OnChoice([&] { draw.setHidden(is_typed.IsTicked()); });
  // Without direct entry, OK draws the numbers that are not drawn yet, as "Tự động sinh" does; numbers typed directly
  // need no range.
  panel.OnAccept([&, bounds, numbers, draw_numbers](Problem& draft) {
    // Called for its check alone, its result being dropped: the bounds are gone over even when the
    // numbers were drawn earlier and no new draw follows.
    if (!is_typed.IsTicked()) MeanRange(bounds.Texts());
    const QStringList typed = numbers.Texts();
    // Only a wholly empty set of boxes is drawn. One number typed is enough to leave the boxes as
    // they are for the check, which reads them again because the draw may just have filled them.
    if (!is_typed.IsTicked() && std::ranges::all_of(typed, &QString::isEmpty)) draw_numbers();
    CheckMeanNumbers(numbers.Texts(), draft);
  });
}

// The values are those of the slot ProblemVariant.
enum CalculatorMode { kKeyGuide, kTwoDecimals, kPercentage };

// Two numbers for one mode of the calculator, which the exercise draws itself unless they are typed.
struct CalculatorEntry {
  Tick& IsTyped;
  Boxes Numbers;
  // Left empty by AddCalculatorEntry and set by the panel, as it needs lists that are added later.
  // It has to be set before ServeMode, whose handlers keep copies of the whole entry.
  std::function<void(const Entries&, Problem&)> Check;

  // Ties the entry to one mode: its tick, boxes and button show only while that mode is chosen.
  // Several handlers are put on the same mode options, one by each entry and one by the panel
  // itself.
  void ServeMode(Panel& panel, Options& mode, CalculatorMode served, const QString& button_name) const {
    QPushButton& button = panel.AddButton(button_name, "Kiểm tra", [&panel, *this] {
      // The trial writes into a problem that is thrown away, so pressing the button changes
      // nothing in the draft.
      Problem unused;
      Check(Numbers.Texts(), unused);
      panel.ShowApproval("Dữ liệu hợp lệ!");
    });
    IsTyped.OnChoice([*this] { Numbers.Enable(IsTyped.IsTicked()); });
    mode.OnChoice([&, served, *this] {
      // Every change of mode takes the tick away, so direct entry has to be asked for again in the
      // new mode.
      IsTyped.Select(0);
      IsTyped.setVisible(mode.Index() == served);
      Numbers.ShowFirst(mode.Index() == served ? 2 : 0);
      button.setVisible(mode.Index() == served);
    });
  }
};

CalculatorEntry AddCalculatorEntry(Panel& panel, int number) {
  const auto box = [&](int index, const QString& caption) {
    // The box names run on across both entries: entry 1 has txtSo10 and txtSo11, entry 2 has
    // txtSo12 and txtSo13.
    return &panel.AddBox(QString("txtSo1%1").arg(2 * (number - 1) + index), caption, Digits(8, ",."));
  };
  return {panel.AddTick(QString("Check%1").arg(number), "Nhập trực tiếp:"), {box(0, "Số thứ 1"), box(1, "Số thứ 2")}};
}

void CalculatorPanel(Panel& panel) {
  Options& mode = panel.AddOptions("OptMTinhMode", {},
                                   {"Học máy tính, không có bài tập kèm theo",
                                    "Học máy tính và bài toán tính tổng, hiệu, tích thương hai số thập phân",
                                    "Học máy tính và bài toán tính tỉ số hai số"});
  CalculatorEntry decimals = AddCalculatorEntry(panel, 1);
  List& operation = panel.AddList("CmbPT", "Phép toán", {"Cộng", "Trừ", "Nhân", "Chia"});
  Options& question =
      panel.AddOptions("optTypePercent", "Chọn dạng toán\ntỉ số phần trăm",
                       {"Dạng 1: Tính tỉ số phần trăm của 2 số", "Dạng 2: Tính số theo tỉ lệ phần trăm của 1 số",
                        "Dạng 3: Tính số nếu biết tỉ lệ phần trăm của chính số này"});
  CalculatorEntry percentage = AddCalculatorEntry(panel, 2);

  const auto asked = [&] { return static_cast<PercentQuestion>(question.Index() + 1); };
  decimals.Check = [&](const Entries& entries, Problem& draft) {
    CheckCalculatorTask(static_cast<Operation>(operation.Index()), entries, draft);
  };
  percentage.Check = [asked](const Entries& entries, Problem& draft) {
    CheckCalculatorPercent(asked(), entries, draft);
  };
  decimals.ServeMode(panel, mode, kTwoDecimals, "cmdMTinhTestDL1");
  percentage.ServeMode(panel, mode, kPercentage, "cmdMTinhTestDL2");

  mode.OnChoice([&] {
    operation.setVisible(mode.Index() == kTwoDecimals);
    question.setVisible(mode.Index() == kPercentage);
    panel.HideMessage();
  });
  // The captions name the two known values: both numbers when the percentage is asked, the second
  // number and the percentage when the base is asked, otherwise the first number and the
  // percentage.
  question.OnChoice([&, asked, numbers = percentage.Numbers] {
    panel.SetCaption(*numbers[0], asked() == PercentQuestion::Base ? "Số thứ 2" : "Số thứ 1");
    panel.SetCaption(*numbers[1], asked() == PercentQuestion::Percentage ? "Số thứ 2" : "Tỉ số phần trăm");
  });
  // In the item's own mode, so that OK without a change keeps what the item asks.
  panel.OpenOnItem({{mode, &Problem::QuestionType, 0}});
  panel.OnAccept([&, decimals, percentage](Problem& draft) {
    draft.ProblemVariant = mode.Index();
    // Cleared before the check can fill them, so that without direct entry no numbers of the
    // former problem stay in the draft.
    draft.ResultReal = draft.Operand1Real = draft.Operand2Real = 0;
    if (mode.Index() == kKeyGuide) return;
    if (mode.Index() == kTwoDecimals) draft.OperationCode = operation.Index();
    // The question counts from 1, while the operation above is stored from 0: the third question
    // gives 3, "Nhân" gives 2.
    if (mode.Index() == kPercentage) draft.UnitIndex = question.Index() + 1;
    const CalculatorEntry& entry = mode.Index() == kTwoDecimals ? decimals : percentage;
    if (entry.IsTyped.IsTicked()) entry.Check(entry.Numbers.Texts(), draft);
  });
}

}  // namespace

// The builders are only stored here; the dialog finds one by its request and runs it each time it
// opens. ArithmeticMean is also among the panels that the dialog keeps to the bounds of the grade.
void AddCalculationPanels(PanelList& list) {
  list.Add(InputPanel(TeacherPanel::UnknownNumber), FindXPanel);
  list.Add(InputPanel(TeacherPanel::HowManyTimes), NumberRelationPanel);
  list.Add(InputPanel(TeacherPanel::Calculator), CalculatorPanel);
  list.Add(InputPanel(TeacherPanel::ArithmeticMean), MeanPanel);
}

}  // namespace quorvia::input
