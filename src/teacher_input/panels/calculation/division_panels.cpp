/*
 * Builds the divisibility panel, in which the number of digits proposes a range, and the kind,
 * topic and level describe the questions. Changes to the digits, the level or the bounds show or
 * hide a message, and OK is refused as long as one stands. The item's own values are selected
 * after the defaults, so that they win.
 */
#include "teacher_input/checks/calculation/number_lists.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

// In the order of the level options, whose index is stored as ProblemOption.
enum Level { kBasic, kAdvanced, kMixed };

// The advanced questions need numbers of two digits at least.
void RequireDigitsForLevel(const QString& digits, int level) {
  // Only the text "1" is refused, and only above the basic level; an empty box passes here and is
  // left to the other checks.
  Require(digits != "1" || level == kBasic,
          QString("Với Mức độ %1 số chữ số phải ≥ 2. ").arg(level == kAdvanced ? "Nâng Cao" : "Hỗn hợp"));
}

void DivisibilityPanel(Panel& panel) {
  Options& kind = panel.AddOptions("OptKieuChiaHet",
                                   "Kiểu bài toán được sinh tự động:", {"Hỗn hợp", "Theo một chủ đề kiến thức cụ thể"});
  Options& has_topic = panel.AddOptions("OptChuDeChHet", "Chủ đề kiến thức:", {"Hỗn hợp", "Dạng toán"});
  List& topic = panel.AddList(
      "CboChuDeChHet", "Dạng toán:",
      {"Dấu hiệu chia hết cho 2", "Dấu hiệu chia hết cho 5", "Dấu hiệu chia hết cho 9", "Dấu hiệu chia hết cho 3"});
  Options& level = panel.AddOptions("OptMucDoChHet", "Mức độ:", {"Cơ bản", "Nâng cao", "Hỗn hợp"});
  Box& digits = panel.AddBoxInWords("TxtSoChuSo", "Phạm vi số được sinh dữ liệu:", "các số có", "chữ số", Digits(1));
  const Boxes bounds = panel.AddBoxTable("TxtPvSoChHet", "Chọn phạm vi cụ thể là:", 1,
                                         {"giá trị nhỏ nhất:", "giá trị lớn nhất:"}, Digits(5));

  kind.OnChoice([&] {
    has_topic.EnableOption(1, kind.Index() == 1);
    // The topic option has just been disabled, so the choice must not stay on it.
    if (kind.Index() == 0) has_topic.Select(0);
  });
  has_topic.OnChoice([&] { topic.setEnabled(has_topic.Index() == 1); });
  level.OnChoice([&] { panel.HideMessage(); });
  for (Box* bound : bounds) bound->OnChange([&] { panel.HideMessage(); });
  digits.OnChange([&, bounds] {
    // Empty text counts as 0 and leaves the bounds alone. A count of 2 fills in 10 and 99, which
    // the teacher may then narrow; too large a count returns early, so that its refusal stays on
    // show.
    const Whole count = DigitsNumber(digits.text()).value_or(0);
    if (count > kMostDivisibilityDigits) return panel.ShowRefusal(kDivisibilityDigitsRule);
    if (count > 0) bounds.SetNumbers({Pow10(count - 1), LargestNDigitNumber(count)});
    panel.HideMessage();
  });
  digits.OnLeave([&] {
    panel.Try([&] {
      Require(digits.text().isEmpty() || IsNaturalNumber(digits.text()), kDivisibilityDigitsRule);
      RequireDigitsForLevel(digits.text(), level.Index());
    });
  });
  level.Select(kMixed);
  digits.SetNumber(2);
  // The item's topic, where it has one, and its level.
  const std::optional<Problem> item =
      panel.OpenOnItem({{kind, &Problem::ProblemKind, 0}, {level, &Problem::ProblemOption, 0}});
  // ProblemVariant 0 means mixed topics; otherwise it counts the topics from 1, so 3 selects
  // divisibility by 9.
  if (item && item->ProblemVariant > 0) {
    has_topic.Select(1);
    topic.SelectCounted(item->ProblemVariant);
  }

  panel.OnAccept([&, bounds](Problem& draft) {
    // A message still showing blocks OK until a change of the level, the digits or a bound hides
    // it.
    Require(panel.Message().isEmpty(), panel.Message());
    RequireDigitsForLevel(digits.text(), level.Index());
    // The entries go in a fixed order: digits, smallest value, largest value.
    CheckDivisibilityRange(Entries{digits.text()} + bounds.Texts(), draft);
    draft.ProblemKind = kind.Index();
    draft.ProblemVariant = has_topic.Index() == 1 ? topic.Index() + 1 : 0;
    draft.ProblemOption = level.Index();
  });
}

}  // namespace

void AddDivisibilityPanel(PanelList& list) { list.Add(InputPanel(TeacherPanel::Divisibility), DivisibilityPanel); }

}  // namespace quorvia::input
