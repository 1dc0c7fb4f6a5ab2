/*
 * Builds the panel for decimal fractions, where the kind of exercise decides whether a level
 * applies. A typed fraction must pass the check to be accepted; without one, the data is drawn
 * from the kind and level already put in the draft.
 */
#include "generators/numbers/decimal_fractions.h"
#include "teacher_input/checks/fractions/decimal_fractions.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

// The kind of exercise on decimal fractions and its level, and a fraction that the teacher may give.
void DecimalFractionPanel(Panel& panel) {
  Options& kind = panel.AddOptions("optDangofChuyendoiSTP", "Dạng bài:",
                                   {"Nhận biết phân số thập phân", "Biến đổi phân số sang phân số thập phân",
                                    "Viết phân số thập phân dưới dạng số thập phân"});
  Options& level = panel.AddOptions("optLevelChuyendoiSTP", "Mức độ:", {"Đơn giản", "Nâng cao"});
  Tick& typed = panel.AddTick("chkNhapTTChuyendoiSTP", "Nhập trực tiếp phân số");
  const Boxes fraction = panel.AddBoxTable("txtPs", "Phân số:", 1, {"Tử số", "Mẫu số"}, {.Length = 5});
  // The kind is written first, as the check receives it only through the draft. The boxes are
  // captured by copy because the handlers outlive this call.
  const auto check = [&, fraction](Problem& draft) {
    draft.ProblemKind = kind.Index() + 1;
    CheckDecimalFraction(fraction.Texts(), draft);
  };
  QPushButton& check_button = panel.AddButton("Command8", "Kiểm tra", [&, check] {
    Problem scratch;
    if (panel.Try([&] { check(scratch); })) panel.ShowApproval("Dữ liệu thỏa mãn điều kiện!");
  });

  kind.OnChoice([&] {
    level.setEnabled(kind.Index() > 0);
    level.Select(0);
    panel.HideMessage();
  });
  typed.OnChoice([&, fraction] {
    fraction.Clear();
    fraction.Enable(typed.IsTicked());
    check_button.setEnabled(typed.IsTicked());
  });
  panel.OpenOnItem({{kind, &Problem::ProblemKind}, {level, &Problem::UnitIndex}});

  panel.OnAccept([&, check](Problem& draft) {
    if (typed.IsTicked()) check(draft);
    draft.ProblemKind = kind.Index() + 1;
    // Recognising decimal fractions has no level and saves 0; the other kinds save 1 or 2.
    draft.UnitIndex = kind.Index() == 0 ? 0 : level.Index() + 1;
    // Comes last, so that the draft already holds the kind and level when the data is drawn.
    if (!typed.IsTicked()) RandomData(draft, panel.Random());
  });
}

}  // namespace

void AddDecimalFractionPanel(PanelList& list) {
  list.Add(InputPanel(TeacherPanel::DecimalFractions), DecimalFractionPanel);
}

}  // namespace quorvia::input
