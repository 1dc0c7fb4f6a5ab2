/*
 * Builds the panel that takes an arithmetic expression of two or three numbers, typed by the
 * teacher or drawn at random. The choices build on one another: a kind fills the list of shapes, a
 * shape decides which number ranges are enabled, and a choice of digits rewrites the bounds and
 * clears the terms. The draw button reads the bounds and writes the terms, while the test button
 * and accept pass the same entries to one check. The handlers share the two ranges through shared
 * pointers, so a choice of digits recorded by one is seen by the others.
 */
#include <memory>

#include "generators/expressions/expressions.h"
#include "teacher_input/checks/expressions.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

using Generator = DrawnExpression (*)(RandomSource&, const ExpressionRequest&);

struct Shape {
  const char* Text;
  bool FirstAdds;   // the first operation is + or -, else x or :
  bool SecondAdds;  // likewise the second
  Generator Make;
  // True where at least one operation is + or -, and the next flag where at least one is x or :. A
  // shape mixing both, such as X +/- Y x/: Z, enables both ranges.
  bool UsesAddition;
  bool UsesMultiplication;
};

// A shape's number is its position plus one, so shape 5 is kShapes[4]. kKinds, the entries given
// to the check and the test for two-number shapes rely on these numbers, so rows can't be
// reordered alone.
constexpr Shape kShapes[] = {
    {"X +/- Y", true, true, MakeExpressionData1, true, false},
    {"X +/- Y +/- Z", true, true, MakeExpressionData4, true, false},
    {"X x/: Y", false, false, MakeExpressionData2, false, true},
    {"X x/: Y x/: Z", false, false, MakeExpressionData7, false, true},
    {"X +/- Y x/: Z", true, false, MakeExpressionData5, true, true},
    {"X x/: Y +/- Z", false, true, MakeExpressionData6, true, true},
    {"X +/- (Y +/- Z)", true, true, MakeExpressionData3, true, false},
    {"X x/: (Y x/: Z)", false, false, MakeExpressionData10, false, true},
    {"X x/: (Y +/- Z)", false, true, MakeExpressionData8, true, true},
    {"(X +/- Y) x/: Z", true, false, MakeExpressionData9, true, true},
};

struct Kind {
  const char* Text;
  // Shape numbers, counted from 1.
  std::vector<int> Shapes;
};

// The first kind holds all ten shapes; the others split them so that each shape occurs in just
// one. The position is stored in the draft as ProblemVariant, so the order matters.
const Kind kKinds[] = {
    {"Hỗn hợp", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {"BT không ngoặc, phép tính cộng, trừ", {1, 2}},
    {"BT không ngoặc, phép tính nhân, chia", {3, 4}},
    {"BT không ngoặc, phép tính cộng, trừ, nhân, chia", {5, 6}},
    {"BT có ngoặc, phép tính cộng, trừ", {7}},
    {"BT có ngoặc, phép tính nhân, chia", {8}},
    {"BT có ngoặc, phép tính cộng, trừ, nhân, chia", {9, 10}},
};

// A range of numbers: the choice of digits and the two bounds.
struct Range {
  List& Digits;
  // Smallest number first, largest second.
  Boxes Bounds;
  int Chosen = 0;  // digits; 0 until a choice since the last shape

  void Enable(bool enabled) {
    Digits.setEnabled(enabled);
    Bounds.Enable(enabled);
  }
};

void MathExpressionPanel(Panel& panel) {
  QStringList kind_texts;
  for (const Kind& kind : kKinds) kind_texts.append(kind.Text);
  List& kind = panel.AddList("CboKieuBT", "Kiểu biểu thức:", kind_texts);
  List& shape = panel.AddList("CboDangCuthe", "Chọn dạng toán:", {kShapes[0].Text});
  const QStringList bound_heads{"Giá trị tối thiểu:", "Giá trị tối đa:"};
  // Each list above its bounds.
  List& addition_digits = panel.AddList(
      "CboPvi1", "Phạm vi số trong phép cộng, trừ:", {"2 chữ số", "3 chữ số", "4 chữ số", "5 chữ số", "Không hạn chế"});
  // Shared, because the handlers outlive this call and must see the same Chosen when one of them
  // changes it.
  const auto addition =
      std::make_shared<Range>(addition_digits, panel.AddBoxTable("TxtPvi1", {}, 1, bound_heads, Digits(6)));
  List& multiplication_digits =
      panel.AddList("CboPvi2", "Phạm vi số trong phép nhân, chia:", {"1 chữ số", "2 chữ số", "3 chữ số"});
  const auto multiplication =
      std::make_shared<Range>(multiplication_digits, panel.AddBoxTable("TxtPvi2", {}, 1, bound_heads, Digits(3)));
  // Numbers are at indexes 0, 2 and 4, and signs at 1 and 3.
  const Boxes terms =
      panel.AddBoxTable("txtSoBT", "Nhập trực tiếp dữ liệu:", 1, {"Số thứ nhất", "", "Số thứ hai", "", "Số thứ ba"},
                        Typing{"0123456789+-x:", 6});
  // Reads both lists on each call, so handlers holding a copy of this lambda still get the current
  // shape.
  const auto shape_number = [&] { return kKinds[kind.Index()].Shapes[shape.Index()]; };
  const auto entries = [=] {
    // Bounds go in the order addition minimum and maximum, then multiplication minimum and
    // maximum.
    return ExpressionEntries{shape_number(), addition->Bounds.Texts() + multiplication->Bounds.Texts(), terms.Texts()};
  };
  addition->Bounds.SetNumbers({100000, 999999});
  multiplication->Bounds.SetNumbers({10, 99});

  // The bounds follow the larger of the two choices of digits.
  const auto choose_digits = [=, &panel](Range& range, int digits, int most, Whole widest) {
    range.Chosen = digits;
    const int larger = std::max(addition->Chosen, multiplication->Chosen);
    const int length = larger > most ? static_cast<int>(DigitCount(widest)) : larger;
    // QLineEdit cuts text to its maximum length, so the new limit must be in place before longer
    // numbers are written.
    for (Box* bound : range.Bounds) bound->setMaxLength(length);
    range.Bounds.SetNumbers(larger > most ? std::vector<Whole>{10, widest}
                                          : std::vector<Whole>{Pow10(larger - 1), LargestNDigitNumber(larger)});
    panel.HideMessage();
    // Terms entered for the old bounds need not fit the new ones.
    terms.Clear();
  };
  // The list starts at 2 digits, so index 0 means 2 and index 3 means 5. The last choice, without
  // limit, gives 6, which exceeds 5 and opens the range to 10-999999.
  addition->Digits.OnChoice([=] { choose_digits(*addition, addition->Digits.Index() + 2, 5, 999999); });
  // Index 0 means 1 digit; index 2 gives 3, which exceeds 2 and yields 10-999.
  multiplication->Digits.OnChoice([=] { choose_digits(*multiplication, multiplication->Digits.Index() + 1, 2, 999); });

  kind.OnChoice([&] {
    QStringList texts;
    for (const int number : kKinds[kind.Index()].Shapes) texts.append(kShapes[number - 1].Text);
    shape.SetTexts(texts, 0);
    panel.HideMessage();
  });
  shape.OnChoice([=, &panel] {
    const Shape& chosen = kShapes[shape_number() - 1];
    // Shapes 1 and 3 have two numbers and show three boxes: number, sign, number.
    const bool has_three = shape_number() != 1 && shape_number() != 3;
    terms.ShowFirst(has_three ? 5 : 3);
    addition->Enable(chosen.UsesAddition);
    multiplication->Enable(chosen.UsesMultiplication);
    // Cleared before either list is set, so that digits chosen under the last shape, perhaps for a
    // range now disabled, don't count towards the larger choice.
    addition->Chosen = multiplication->Chosen = 0;
    if (chosen.UsesAddition) addition->Digits.Select(0);
    if (chosen.UsesMultiplication) multiplication->Digits.Select(0);
    panel.HideMessage();
  });

  panel.AddButton("Command7", "Tự động sinh DL", [=, &panel] {
    const Entries bounds = addition->Bounds.Texts() + multiplication->Bounds.Texts();
    std::vector<Whole> values;
    // A bound that can't be read becomes 0, which the test below refuses. A typed 0 is refused the
    // same way.
    for (const QString& bound : bounds) values.push_back(DigitsNumber(bound).value_or(0));
    const auto drawn_badly = [&] { panel.ShowRefusal("Bạn chưa nhập đúng phạm vi dữ liệu!"); };
    // All four bounds are tested, including those of a range the shape doesn't use. Bounds of 50
    // and 20 fail; equal bounds pass.
    if (std::ranges::find(values, 0) != values.end() || values[1] < values[0] || values[3] < values[2]) {
      return drawn_badly();
    }
    const Shape& chosen = kShapes[shape_number() - 1];
    RandomSource& random = panel.Random();
    // 0 and 1 are + and -, 2 and 3 are x and :, matching Operation in the casts below.
    const Whole first = chosen.FirstAdds ? random.RandomBetween(0, 1) : random.RandomBetween(2, 3);
    const Whole second = chosen.SecondAdds ? random.RandomBetween(0, 1) : random.RandomBetween(2, 3);
    const DrawnExpression drawn = chosen.Make(random, {.Numbers{values[0], values[1]},
                                                       .Factors{values[2], values[3]},
                                                       .First = static_cast<Operation>(first),
                                                       .Second = static_cast<Operation>(second)});
    // An empty result means no expression was drawn; the terms keep their old contents.
    if (!drawn) return drawn_badly();
    terms[0]->SetNumber(drawn->A);
    terms[1]->setText(SignOf(static_cast<Operation>(first)));
    terms[2]->SetNumber(drawn->B);
    terms[3]->setText(SignOf(static_cast<Operation>(second)));
    terms[4]->SetNumber(drawn->C);
    panel.HideMessage();
  });
  panel.AddButton("CmdMathExpresTestData", "Kiểm tra DL nhập", [=, &panel] {
    // The check writes to a Problem that is then dropped, so a test leaves no mark on the draft.
    Problem unused;
    TestInpMathExpres(entries(), unused);
    panel.ShowApproval("Dữ liệu hợp lệ!");
  });

  // The list is captured by reference because [=] would try to copy the widget itself; the ranges
  // are shared pointers and copy cheaply.
  panel.OnAccept([=, &kind](Problem& draft) {
    TestInpMathExpres(entries(), draft);
    draft.ProblemVariant = kind.Index();
    // ToUnitIndex and EndMonth carry the chosen digits of the addition and multiplication ranges.
    // 0 means no digits were chosen since the last shape.
    draft.ToUnitIndex = addition->Chosen;
    draft.EndMonth = multiplication->Chosen;
  });
}

}  // namespace

void AddExpressionPanels(PanelList& list) {
  list.Add(InputPanel(InputWindow::frmInputTinhtoanDL, 9), MathExpressionPanel);
}

}  // namespace quorvia::input
