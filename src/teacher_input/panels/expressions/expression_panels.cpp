/*
 * Builds the panel for an expression made of numbers only, on top of the shared ranges and terms.
 * A kind fills the list of shapes, and a shape sets the visible terms and the enabled ranges. If
 * the panel opens on an item, it starts at that item's shape and returns to it before each draw.
 * The test button and accept run the same check; only accept keeps the result.
 */
#include "teacher_input/checks/expressions/expressions.h"
#include "teacher_input/panels/expressions/expression_inputs.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

// The position plus one is the shape's number, used by kKinds, by the check and for matching an
// item's ProblemKind.
constexpr ExpressionForm kShapes[] = {
    {"X +/- Y", true, true, MakeSumExpression, true, false},
    {"X +/- Y +/- Z", true, true, MakeSumChain, true, false},
    {"X x/: Y", false, false, MakeProductExpression, false, true},
    {"X x/: Y x/: Z", false, false, MakeProductChain, false, true},
    {"X +/- Y x/: Z", true, false, MakeTermThenProduct, true, true},
    {"X x/: Y +/- Z", false, true, MakeProductThenTerm, true, true},
    {"X +/- (Y +/- Z)", true, true, MakeSumWithBracket, true, false},
    {"X x/: (Y x/: Z)", false, false, MakeProductWithBracketedProduct, false, true},
    {"X x/: (Y +/- Z)", false, true, MakeFactorOfBracketedTerms, true, true},
    {"(X +/- Y) x/: Z", true, false, MakeBracketedSumThenFactor, true, true},
};

struct Kind {
  const char* Text;
  std::vector<int> Shapes;
};

// Kind 0 contains all shapes; each shape appears in exactly one of the other kinds.
const Kind kKinds[] = {
    {"Hỗn hợp", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {"BT không ngoặc, phép tính cộng, trừ", {1, 2}},
    {"BT không ngoặc, phép tính nhân, chia", {3, 4}},
    {"BT không ngoặc, phép tính cộng, trừ, nhân, chia", {5, 6}},
    {"BT có ngoặc, phép tính cộng, trừ", {7}},
    {"BT có ngoặc, phép tính nhân, chia", {8}},
    {"BT có ngoặc, phép tính cộng, trừ, nhân, chia", {9, 10}},
};

void NumericExpressionPanel(Panel& panel) {
  QStringList kind_texts;
  for (const Kind& kind : kKinds) kind_texts.append(kind.Text);
  List& kind = panel.AddList("CboKieuBT", "Kiểu biểu thức:", kind_texts);
  List& shape = panel.AddList("CboDangCuthe", "Chọn dạng toán:", {kShapes[0].Text});
  const auto inputs = ExpressionInputs::Add(panel, 6);
  // Copies of shared pointers: both names reach the same ranges that Draw and Choose use.
  const auto addition = inputs->Addition;
  const auto multiplication = inputs->Multiplication;
  const Boxes terms = inputs->Terms;
  const auto shape_number = [&] { return kKinds[kind.Index()].Shapes[shape.Index()]; };
  const auto entries = [=] { return ExpressionEntries{shape_number(), inputs->Ranges(), terms.Texts()}; };
  addition->Bounds.SetNumbers({100000, 999999});
  multiplication->Bounds.SetNumbers({10, 99});

  kind.OnChoice([&] {
    QStringList texts;
    for (const int number : kKinds[kind.Index()].Shapes) texts.append(kShapes[number - 1].Text);
    shape.SetTexts(texts, 0);
    panel.HideMessage();
  });
  shape.OnChoice([=, &panel] {
    // Shapes 1 and 3 have two numbers, so the second sign and third number aren't shown.
    const bool has_three = shape_number() != 1 && shape_number() != 3;
    terms.ShowFirst(has_three ? 5 : 3);
    inputs->Choose(kShapes[shape_number() - 1]);
    panel.HideMessage();
  });

  // The item's shape, as its code sets it; a panel opened without an item keeps the teacher's choice. The numbers
  // keep to the teacher's ranges.
  const std::optional<Problem> item = panel.DrawOfItem();
  // 0 is no shape's number, so without an item the search below finds nothing and leaves the lists
  // alone.
  const Whole item_shape = item ? item->ProblemKind : 0;
  // The item's number and shape_number are locals, copied so the button can use this lambda after
  // the call ends.
  const auto choose_item_shape = [&, item_shape, shape_number] {
    // A matching shape stays as it is, even when the teacher reached it through the mixed kind.
    if (item_shape == shape_number()) return;
    // Starts at 1 because kind 0 holds all shapes and would match first. Shape 10 is found in kind
    // 6 at place 1.
    for (std::size_t k = 1; k < std::size(kKinds); ++k) {
      const auto place = std::ranges::find(kKinds[k].Shapes, item_shape);
      if (place == kKinds[k].Shapes.end()) continue;
      // The kind goes first: its handler refills the shape list, and the place counts within that
      // list.
      kind.Select(static_cast<int>(k));
      shape.Select(static_cast<int>(place - kKinds[k].Shapes.begin()));
      return;
    }
  };
  choose_item_shape();
  panel.AddButton("Command7", "Tự động sinh DL", [=] {
    // Undoes a different shape picked since opening, so the draw suits the item.
    choose_item_shape();
    inputs->Draw(kShapes[shape_number() - 1], true);
  });
  panel.AddButton("CmdMathExpresTestData", "Kiểm tra DL nhập", [=, &panel] {
    Problem unused;
    CheckNumericExpression(entries(), unused);
    panel.ShowApproval("Dữ liệu hợp lệ!");
  });

  panel.OnAccept([=, &kind](Problem& draft) {
    CheckNumericExpression(entries(), draft);
    // Stored only after the check, as the position in kKinds and the digits chosen for each range.
    draft.ProblemVariant = kind.Index();
    draft.ToUnitIndex = addition->Chosen;
    draft.EndMonth = multiplication->Chosen;
  });
}

}  // namespace

void AddNumericExpressionPanel(PanelList& list) {
  list.Add(InputPanel(TeacherPanel::NumericExpression), NumericExpressionPanel);
}

}  // namespace quorvia::input
