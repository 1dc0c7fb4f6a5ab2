#include <memory>

#include "generators/expressions/expressions.h"
#include "teacher_input/checks/letter_expressions.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

using Generator = DrawnExpression (*)(RandomSource&, const ExpressionRequest&);

struct Form {
  const char* Text;
  bool FirstAdds;   // the first operation is + or -, else x or :
  bool SecondAdds;  // likewise the second
  Generator Make;
  bool UsesAddition;
  bool UsesMultiplication;
};

constexpr Form kForms[] = {
    {"X +/- a", true, true, MakeExpressionData1, true, false},
    {"a +/- X", true, true, MakeExpressionData1, true, false},
    {"X x/: a", false, false, MakeExpressionData2, false, true},
    {"a x/: X", false, false, MakeExpressionData2, false, true},
    {"X +/- a +/- b", true, true, MakeExpressionData4, true, false},
    {"X x/: a x/: b", false, false, MakeExpressionData7, false, true},
    {"a +/- b +/- c", true, true, MakeExpressionData4, true, false},
    {"a +/- (b +/- c)", true, true, MakeExpressionData3, true, false},
    {"a x/: (b +/- c)", false, true, MakeExpressionData8, true, true},
};

// The forms of an expression of one, two and three letters.
const std::vector<int> kFormsOfLetters[] = {{1, 2, 3, 4}, {5, 6}, {7, 8, 9}};

// A range of numbers: the choice of digits and the two bounds.
struct Range {
  List& Digits;
  Boxes Bounds;
  int Chosen = 0;  // digits; 0 until a choice since the last form

  void Enable(bool enabled) {
    Digits.setEnabled(enabled);
    Bounds.Enable(enabled);
  }
};

void LetterExpressionPanel(Panel& panel) {
  List& letters =
      panel.AddList("CboKieuBT", "Kiểu biểu thức:", {"BT chứa một chữ", "BT chứa hai chữ", "BT chứa ba chữ"});
  List& form = panel.AddList("CboDangCuthe", "Chọn dạng toán:", {kForms[0].Text});
  const QStringList bound_heads{"Giá trị tối thiểu:", "Giá trị tối đa:"};
  List& addition_digits = panel.AddList(
      "CboPvi1", "Phạm vi số trong phép cộng, trừ:", {"2 chữ số", "3 chữ số", "4 chữ số", "5 chữ số", "Không hạn chế"});
  const auto addition =
      std::make_shared<Range>(addition_digits, panel.AddBoxTable("TxtPvi1", {}, 1, bound_heads, Digits(6)));
  List& multiplication_digits =
      panel.AddList("CboPvi2", "Phạm vi số trong phép nhân, chia:", {"1 chữ số", "2 chữ số", "3 chữ số"});
  const auto multiplication =
      std::make_shared<Range>(multiplication_digits, panel.AddBoxTable("TxtPvi2", {}, 1, bound_heads, Digits(3)));
  const Boxes terms =
      panel.AddBoxTable("txtSoBT", "Nhập trực tiếp dữ liệu:", 1, {"Số thứ nhất", "", "Số thứ hai", "", "Số thứ ba"},
                        Typing{"0123456789+-x:", 7});
  const auto form_number = [&] { return kFormsOfLetters[letters.Index()][form.Index()]; };
  const auto entries = [=] {
    return LetterExpressionEntries{form_number(), addition->Bounds.Texts() + multiplication->Bounds.Texts(),
                                   terms.Texts()};
  };
  addition->Bounds.SetNumbers({10, 99});
  multiplication->Bounds.SetNumbers({1, 9});

  // The bounds follow the larger of the two choices of digits.
  const auto choose_digits = [=, &panel](Range& range, int digits, int most, Whole widest) {
    range.Chosen = digits;
    const int larger = std::max(addition->Chosen, multiplication->Chosen);
    const int length = larger > most ? static_cast<int>(DigitCount(widest)) : larger;
    for (Box* bound : range.Bounds) bound->setMaxLength(length);
    range.Bounds.SetNumbers(larger > most ? std::vector<Whole>{10, widest}
                                          : std::vector<Whole>{Pow10(larger - 1), LargestNDigitNumber(larger)});
    panel.HideMessage();
    terms.Clear();
  };
  addition->Digits.OnChoice([=] { choose_digits(*addition, addition->Digits.Index() + 2, 5, 999999); });
  multiplication->Digits.OnChoice([=] { choose_digits(*multiplication, multiplication->Digits.Index() + 1, 2, 999); });

  letters.OnChoice([&, terms] {
    QStringList texts;
    for (const int number : kFormsOfLetters[letters.Index()]) texts.append(kForms[number - 1].Text);
    form.SetTexts(texts, 0);
    panel.HideMessage();
    terms.Clear();
  });
  form.OnChoice([=, &panel] {
    const Form& chosen = kForms[form_number() - 1];
    terms.ShowFirst(form_number() >= 5 ? 5 : 3);
    addition->Enable(chosen.UsesAddition);
    multiplication->Enable(chosen.UsesMultiplication);
    addition->Chosen = multiplication->Chosen = 0;
    if (chosen.UsesAddition) addition->Digits.Select(0);
    if (chosen.UsesMultiplication) multiplication->Digits.Select(0);
    panel.HideMessage();
  });

  panel.AddButton("Command7", "Tự động sinh DL", [=, &panel] {
    std::vector<Whole> values;
    for (const QString& bound : addition->Bounds.Texts() + multiplication->Bounds.Texts()) {
      values.push_back(DigitsNumber(bound).value_or(0));
    }
    const auto drawn_badly = [&] { panel.ShowRefusal("Bạn chưa nhập đúng phạm vi dữ liệu!"); };
    if (std::ranges::find(values, 0) != values.end() || values[1] < values[0] || values[3] < values[2]) {
      return drawn_badly();
    }
    const int number = form_number();
    const Form& chosen = kForms[number - 1];
    RandomSource& random = panel.Random();
    const Whole first = chosen.FirstAdds ? random.RandomBetween(0, 1) : random.RandomBetween(2, 3);
    const Whole second = number < 5 ? 0 : chosen.SecondAdds ? random.RandomBetween(0, 1) : random.RandomBetween(2, 3);
    const DrawnExpression drawn = chosen.Make(random, {.Numbers{values[0], values[1]},
                                                       .Factors{values[2], values[3]},
                                                       .First = static_cast<Operation>(first),
                                                       .Second = static_cast<Operation>(second)});
    if (!drawn) return drawn_badly();
    terms[0]->SetNumber(drawn->A);
    terms[1]->setText(SignOf(static_cast<Operation>(first)));
    terms[2]->SetNumber(drawn->B);
    terms[3]->setText(number < 5 ? QString() : SignOf(static_cast<Operation>(second)));
    number < 5 ? terms[4]->clear() : terms[4]->SetNumber(drawn->C);
    panel.HideMessage();
  });
  panel.AddButton("CmdMathExpresTestData", "Kiểm tra DL nhập", [=, &panel] {
    Problem unused;
    TestInpMathExpress2(entries(), unused);
    panel.ShowApproval("Dữ liệu hợp lệ!");
  });

  panel.OnAccept([=, &letters](Problem& draft) {
    const LetterExpressionEntries typed = entries();
    TestInpMathExpress2(typed, draft);
    draft.ProblemVariant = letters.Index() + 1;
    draft.ToUnitIndex = addition->Chosen;
    draft.EndMonth = multiplication->Chosen;
    const auto bound = [&](int index) { return DigitsNumber(typed.Ranges[index]).value_or(0); };
    draft.Quantity1Big = bound(0);
    draft.Quantity2Big = bound(1);
    draft.Quantity1Small = bound(2);
    draft.Quantity2Small = bound(3);
  });
}

}  // namespace

void AddLetterExpressionPanel(PanelList& list) {
  list.Add(InputPanel(InputWindow::frmInputData2, 5), LetterExpressionPanel);
}

}  // namespace quorvia::input
