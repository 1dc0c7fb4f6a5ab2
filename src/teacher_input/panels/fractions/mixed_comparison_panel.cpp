/*
 * Builds a panel for two typed mixed numbers, which are read together on accept and must be
 * complete before they are checked into the draft.
 */
#include "teacher_input/checks/fractions/mixed_comparison.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

// Two mixed numbers to compare, each a whole part, a numerator and a denominator.
void MixedComparisonPanel(Panel& panel) {
  panel.AddText("Label5(0)", "Nhập trực tiếp 2 hỗn số:");
  const QStringList heads{"Phần nguyên", "Tử số", "Mẫu số"};
  const Boxes first = panel.AddBoxTable("TxtHso1", "Số thứ nhất:", 1, heads, Digits(3));
  const Boxes second = panel.AddBoxTable("TxtHso2", "Số thứ hai:", 1, heads, Digits(3));
  panel.OnAccept([first, second](Problem& draft) {
    // Six texts in a fixed order: whole part, numerator and denominator of the first number, then
    // those of the second.
    const Entries entries = first.Texts() + second.Texts();
    RequireFilled(entries, "Bạn chưa nhập đủ dữ liệu!");
    CheckMixedNumbersToCompare(entries, draft);
  });
}

}  // namespace

void AddMixedComparisonPanel(PanelList& list) {
  list.Add(InputPanel(TeacherPanel::MixedNumberComparison), MixedComparisonPanel);
}

}  // namespace quorvia::input
