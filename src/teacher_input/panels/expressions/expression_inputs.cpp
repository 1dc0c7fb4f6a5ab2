/*
 * Adds the number ranges and term boxes of an expression to a panel, and later draws an expression
 * into them. Add comes first: it creates the widgets, ties each list of digits to its bounds and
 * returns the shared state. Choose then prepares the ranges for a form, and Draw reads the bounds,
 * picks the signs, calls the form's generator and fills the terms.
 */
#include "teacher_input/panels/expressions/expression_inputs.h"

namespace quorvia::input {

void ExpressionRange::Enable(bool enabled) {
  Digits.setEnabled(enabled);
  Bounds.Enable(enabled);
}

std::shared_ptr<ExpressionInputs> ExpressionInputs::Add(Panel& panel, int term_length) {
  const QStringList bound_heads{"Giá trị tối thiểu:", "Giá trị tối đa:"};
  // Each list above its bounds.
  List& addition_digits = panel.AddList(
      "CboPvi1", "Phạm vi số trong phép cộng, trừ:", {"2 chữ số", "3 chữ số", "4 chữ số", "5 chữ số", "Không hạn chế"});
  auto addition =
      std::make_shared<ExpressionRange>(addition_digits, panel.AddBoxTable("TxtPvi1", {}, 1, bound_heads, Digits(6)));
  List& multiplication_digits =
      panel.AddList("CboPvi2", "Phạm vi số trong phép nhân, chia:", {"1 chữ số", "2 chữ số", "3 chữ số"});
  auto multiplication = std::make_shared<ExpressionRange>(multiplication_digits,
                                                          panel.AddBoxTable("TxtPvi2", {}, 1, bound_heads, Digits(3)));
  const Boxes terms =
      panel.AddBoxTable("txtSoBT", "Nhập trực tiếp dữ liệu:", 1, {"Số thứ nhất", "", "Số thứ hai", "", "Số thứ ba"},
                        Typing{"0123456789+-x:", term_length});
  // Holds the same ranges as the handlers below, so digits recorded there are visible to the panel
  // that called Add.
  const auto inputs = std::make_shared<ExpressionInputs>(ExpressionInputs{panel, addition, multiplication, terms});

  // Each range's digits bound its own numbers.
  const auto choose_digits = [=, &panel](ExpressionRange& range, int digits, int most, Whole widest) {
    range.Chosen = digits;
    const int length = digits > most ? static_cast<int>(DigitCount(widest)) : digits;
    // Set before the numbers, as QLineEdit would cut longer ones to the old limit.
    for (Box* bound : range.Bounds) bound->setMaxLength(length);
    range.Bounds.SetNumbers(digits > most ? std::vector<Whole>{10, widest}
                                          : std::vector<Whole>{Pow10(digits - 1), LargestNDigitNumber(digits)});
    panel.HideMessage();
    terms.Clear();
  };
  // Index 0 is 2 digits here but 1 digit in the multiplication list. The last entry of either list
  // exceeds its `most`, 6 over 5 and 3 over 2, and so selects the widest range.
  addition->Digits.OnChoice([=] { choose_digits(*addition, addition->Digits.Index() + 2, 5, 999999); });
  multiplication->Digits.OnChoice([=] { choose_digits(*multiplication, multiplication->Digits.Index() + 1, 2, 999); });
  return inputs;
}

void ExpressionInputs::Choose(const ExpressionForm& form) {
  Addition->Enable(form.UsesAddition);
  Multiplication->Enable(form.UsesMultiplication);
  // Zeroed before the lists are set, so a range the form doesn't use reports 0 digits instead of
  // an earlier choice.
  Addition->Chosen = Multiplication->Chosen = 0;
  if (form.UsesAddition) Addition->Digits.Select(0);
  if (form.UsesMultiplication) Multiplication->Digits.Select(0);
}

void ExpressionInputs::Draw(const ExpressionForm& form, bool with_third) {
  std::vector<Whole> values;
  // An unreadable bound becomes 0 and is refused below along with a typed 0. Indexes 0 and 1 bound
  // the added numbers, 2 and 3 the multiplied ones.
  for (const QString& bound : Ranges()) values.push_back(DigitsNumber(bound).value_or(0));
  const auto drawn_badly = [&] { Owner.ShowRefusal("Bạn chưa nhập đúng phạm vi dữ liệu!"); };
  if (std::ranges::find(values, 0) != values.end() || values[1] < values[0] || values[3] < values[2]) {
    return drawn_badly();
  }
  RandomSource& random = Owner.Random();
  const Whole first = form.FirstAdds ? random.RandomBetween(0, 1) : random.RandomBetween(2, 3);
  // Without a third number the second operation is fixed at 0, which is +, and no random number is
  // spent on it.
  const Whole second = !with_third ? 0 : form.SecondAdds ? random.RandomBetween(0, 1) : random.RandomBetween(2, 3);
  const DrawnExpression drawn = form.Make(random, {.Numbers{values[0], values[1]},
                                                   .Factors{values[2], values[3]},
                                                   .First = static_cast<Operation>(first),
                                                   .Second = static_cast<Operation>(second)});
  // On failure the terms stay as they were.
  if (!drawn) return drawn_badly();
  Terms[0]->SetNumber(drawn->A);
  Terms[1]->setText(SignOf(static_cast<Operation>(first)));
  Terms[2]->SetNumber(drawn->B);
  // The unused sign and number are emptied, so nothing from an earlier three-number draw stays in
  // the entries.
  Terms[3]->setText(with_third ? SignOf(static_cast<Operation>(second)) : QString());
  with_third ? Terms[4]->SetNumber(drawn->C) : Terms[4]->clear();
  Owner.HideMessage();
}

}  // namespace quorvia::input
