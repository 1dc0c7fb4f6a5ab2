/*
 * Builds the panel for an expression containing one, two or three letters, using the shared ranges
 * and terms. The number of letters fills the list of forms, and the form decides how many terms
 * show and which ranges are enabled. An item's form is selected at opening and again before each
 * draw. Accept stores the bounds in the draft as well as the checked terms.
 */
#include "teacher_input/checks/expressions/letter_expressions.h"
#include "teacher_input/panels/expressions/expression_inputs.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

// Numbered from 1 by position. Forms 1 to 4 have two terms and 5 to 9 have three, which the tests
// against 5 below rely on. X +/- a and a +/- X share a generator, since only the place of the
// letter differs.
constexpr ExpressionForm kForms[] = {
    {"X +/- a", true, true, MakeSumExpression, true, false},
    {"a +/- X", true, true, MakeSumExpression, true, false},
    {"X x/: a", false, false, MakeProductExpression, false, true},
    {"a x/: X", false, false, MakeProductExpression, false, true},
    {"X +/- a +/- b", true, true, MakeSumChain, true, false},
    {"X x/: a x/: b", false, false, MakeProductChain, false, true},
    {"a +/- b +/- c", true, true, MakeSumChain, true, false},
    {"a +/- (b +/- c)", true, true, MakeSumWithBracket, true, false},
    {"a x/: (b +/- c)", false, true, MakeFactorOfBracketedTerms, true, true},
};

// The forms of an expression of one, two and three letters.
const std::vector<int> kFormsOfLetters[] = {{1, 2, 3, 4}, {5, 6}, {7, 8, 9}};

void LetterExpressionPanel(Panel& panel) {
  List& letters =
      panel.AddList("CboKieuBT", "Kiểu biểu thức:", {"BT chứa một chữ", "BT chứa hai chữ", "BT chứa ba chữ"});
  List& form = panel.AddList("CboDangCuthe", "Chọn dạng toán:", {kForms[0].Text});
  const auto inputs = ExpressionInputs::Add(panel, 7);
  const auto addition = inputs->Addition;
  const auto multiplication = inputs->Multiplication;
  const Boxes terms = inputs->Terms;
  const auto form_number = [&] { return kFormsOfLetters[letters.Index()][form.Index()]; };
  const auto entries = [=] { return LetterExpressionEntries{form_number(), inputs->Ranges(), terms.Texts()}; };
  addition->Bounds.SetNumbers({10, 99});
  multiplication->Bounds.SetNumbers({1, 9});

  // The terms are a local copy and so are captured by value; the rest are references to the panel
  // and its lists.
  letters.OnChoice([&, terms] {
    QStringList texts;
    for (const int number : kFormsOfLetters[letters.Index()]) texts.append(kForms[number - 1].Text);
    form.SetTexts(texts, 0);
    panel.HideMessage();
    terms.Clear();
  });
  form.OnChoice([=, &panel] {
    terms.ShowFirst(form_number() >= 5 ? 5 : 3);
    inputs->Choose(kForms[form_number() - 1]);
    panel.HideMessage();
  });

  // The item's form, as its code sets it; a panel opened without an item keeps the teacher's choice. The numbers
  // keep to the teacher's ranges.
  const std::optional<Problem> item = panel.DrawOfItem();
  // 0 matches no form, so without an item the teacher's choice stands.
  const Whole item_form = item ? item->ProblemKind : 0;
  const auto choose_item_form = [&, item_form, form_number] {
    if (item_form == form_number()) return;
    // Each form occurs in one row only, so the first match is the right one: form 6 is in row 1 at
    // place 1, meaning two letters and the second form.
    for (std::size_t k = 0; k < std::size(kFormsOfLetters); ++k) {
      const auto place = std::ranges::find(kFormsOfLetters[k], item_form);
      if (place == kFormsOfLetters[k].end()) continue;
      // Before the form, because choosing the letters refills the list that the place refers to.
      letters.Select(static_cast<int>(k));
      form.Select(static_cast<int>(place - kFormsOfLetters[k].begin()));
      return;
    }
  };
  choose_item_form();
  panel.AddButton("Command7", "Tự động sinh DL", [=] {
    choose_item_form();
    // Forms below 5 draw two terms and have the last two boxes emptied.
    inputs->Draw(kForms[form_number() - 1], form_number() >= 5);
  });
  panel.AddButton("CmdMathExpresTestData", "Kiểm tra DL nhập", [=, &panel] {
    Problem unused;
    CheckLetterExpression(entries(), unused);
    panel.ShowApproval("Dữ liệu hợp lệ!");
  });

  panel.OnAccept([=, &letters](Problem& draft) {
    // Read once, so the bounds stored below are the very texts that were checked.
    const LetterExpressionEntries typed = entries();
    CheckLetterExpression(typed, draft);
    // Counts letters from 1, so the stored value equals the number of letters.
    draft.ProblemVariant = letters.Index() + 1;
    draft.ToUnitIndex = addition->Chosen;
    draft.EndMonth = multiplication->Chosen;
    const auto bound = [&](int index) { return DigitsNumber(typed.Ranges[index]).value_or(0); };
    // The Big pair keeps the addition bounds and the Small pair the multiplication bounds, minimum
    // in Quantity1 and maximum in Quantity2. Ranges of 10-99 and 1-9 store 10, 99, 1 and 9; an
    // unreadable bound is stored as 0.
    draft.Quantity1Big = bound(0);
    draft.Quantity2Big = bound(1);
    draft.Quantity1Small = bound(2);
    draft.Quantity2Small = bound(3);
  });
}

}  // namespace

void AddLetterExpressionPanel(PanelList& list) {
  list.Add(InputPanel(TeacherPanel::LetterExpression), LetterExpressionPanel);
}

}  // namespace quorvia::input
