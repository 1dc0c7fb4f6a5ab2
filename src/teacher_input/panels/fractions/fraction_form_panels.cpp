/*
 * Builds two panels, one for bringing a pair of fractions to a common denominator and one for
 * converting between fractions and mixed numbers. In both, a tick decides where the numbers come
 * from: ticked, the boxes are checked into the draft; unticked, a generator fills the draft on
 * accept. The chosen options are saved either way.
 */
#include "core/numbers/fraction_pairs.h"
#include "generators/numbers/fractions.h"
#include "teacher_input/checks/fractions/fraction_forms.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

constexpr int kTermLength = 4;

// Two fractions to bring to a common denominator: typed, drawn into the boxes, or left for the exercise to draw by how
// their denominators relate and how large they may be.
void CommonDenominatorPanel(Panel& panel) {
  Options& relation = panel.AddOptions("OptTypeQDMS", "Kiểu sinh mẫu số:",
                                       {"Hai mẫu số nguyên tố cùng nhau", "Hai mẫu số: số này chia hết cho số kia",
                                        "Hai mẫu số có ước số chung khác 1", "Hai mẫu số bất kỳ"});
  List& limit = panel.AddList("cmbPvqd", "Mẫu số lớn nhất:", {"20", "50", "100", "1000"});
  Tick& is_typed = panel.AddTick("Check3", "Nhập trực tiếp phân số");
  const Boxes terms =
      panel.AddBoxTable("txtInp", "Phân số 1 và phân số 2:", 2, {"Tử số", "Mẫu số"}, Digits(kTermLength));
  // Shared by the draw button, which puts the pair into the boxes, and by accept, which puts it
  // straight into the draft. It reads the relation and the limit at each call.
  const auto draw = [&] { return MakeFractionPair(panel.Random(), relation.Index() + 1, limit.Number()); };
  QPushButton& draws = panel.AddButton("cmdAutDL", "Tự động sinh", [terms, draw] {
    const FractionPair pair = draw();
    terms.SetNumbers({pair.First.Numerator, pair.First.Denominator, pair.Second.Numerator, pair.Second.Denominator});
  });
  QPushButton& checks = panel.AddButton("cmdTestQdms", "Kiểm tra", [&, terms] {
    Problem unused;
    CheckCommonDenominatorPair(terms.Texts(), unused);
    panel.ShowApproval("Dữ liệu nhập hợp lệ!");
  });

  // Empties the boxes, so that no pair drawn under the earlier limit is left in them.
  limit.OnChoice([terms] { terms.Clear(); });
  is_typed.OnChoice([&, terms] {
    // Unticked, no box is shown, and the draw and test buttons go with them.
    terms.ShowFirst(is_typed.IsTicked() ? static_cast<Whole>(terms.size()) : 0);
    draws.setVisible(is_typed.IsTicked());
    checks.setVisible(is_typed.IsTicked());
    panel.HideMessage();
  });
  if (const std::optional<Problem> item = panel.OpenOnItem({{relation, &Problem::UnitIndex}})) {
    // The limit is saved as the number itself, not as an index, and so is selected by number.
    limit.SelectNumber(item->ProblemMode);
  }
  panel.OnAccept([&, terms, draw](Problem& draft) {
    if (is_typed.IsTicked()) {
      // A pair drawn into the boxes takes this path too and is checked like a typed one.
      CheckCommonDenominatorPair(terms.Texts(), draft);
    } else {
      const FractionPair pair = draw();
      draft.Fraction1Numerator = pair.First.Numerator;
      draft.Fraction1Denominator = pair.First.Denominator;
      draft.Fraction2Numerator = pair.Second.Numerator;
      draft.Fraction2Denominator = pair.Second.Denominator;
    }
    draft.UnitIndex = relation.Index() + 1;
    draft.ProblemMode = limit.Number();
  });
}

// An improper fraction to write as a mixed number, or a mixed number to write as a fraction: typed, or drawn within
// the range.
void MixedNumberPanel(Panel& panel) {
  Options& direction =
      panel.AddOptions("optChuyenPsHs", "Kiểu bài toán:", {"Chuyển phân số --> hỗn số", "Chuyển hỗn số --> phân số"});
  Box& range = panel.AddBox("txtPviChuyenPsHs", "Phạm vi số:", {.Length = kTermLength});
  Tick& is_typed = panel.AddTick("chkNhapPS", "Nhập trực tiếp phân số");
  const Boxes number =
      panel.AddBoxTable("TxtPso", "Số cần chuyển:", 1, {"Phần nguyên", "Tử số", "Mẫu số"}, Digits(kTermLength));

  // The box for the whole part shows only when a mixed number is the one to convert.
  direction.OnChoice([&, number] { number.front()->setVisible(direction.Index() == 1); });
  is_typed.OnChoice([&, number] { number.Enable(is_typed.IsTicked()); });
  range.setText(QString::number(kMixedNumberLimit));
  // The panel opens with the tick set, so typing is the default.
  is_typed.Select(1);
  panel.OpenOnItem({{direction, &Problem::ProblemKind}});

  panel.OnAccept([&, number](Problem& draft) {
    // The range is checked in both cases, and the flag tells the check whether the number will be
    // drawn from it.
    const Whole limit = CheckMixedNumberRange(range.text(), !is_typed.IsTicked());
    if (is_typed.IsTicked()) {
      const Entries entries = number.Texts();
      RequireFilled(entries, "Bạn chưa nhập đủ dữ liệu!");
      CheckMixedNumber(limit, entries, draft);
    } else {
      // The draw gives an improper fraction for both directions, with no separate whole part.
      const Fraction drawn = MakeImproperFraction(panel.Random(), limit);
      draft.FractionNumerator = drawn.Numerator;
      draft.FractionDenominator = drawn.Denominator;
    }
    draft.NumberLimit = limit;
    draft.ProblemKind = direction.Index() + 1;
  });
}

}  // namespace

void AddFractionFormPanels(PanelList& list) {
  list.Add(InputPanel(TeacherPanel::CommonDenominators), CommonDenominatorPanel);
  list.Add(InputPanel(TeacherPanel::MixedNumberConversion), MixedNumberPanel);
}

}  // namespace quorvia::input
