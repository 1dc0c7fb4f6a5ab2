#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

// The six lengths in centimetres. The rows count from the bottom segment up: row 1 sets the last segment.
void LengthModelPanel(Panel& panel) {
  panel.AddText("Label1(0)", "Bạn hãy chọn độ dài mỗi đoạn thẳng:");
  static constexpr int kLongest[] = {6, 7, 8, 8, 5, 5};
  std::vector<List*> rows;
  for (int row = 0; row < 6; ++row) {
    rows.push_back(&panel.AddList(QString("CboDaiDT(%1)").arg(9 - row), QString("Đoạn thẳng %1 dài:").arg(row + 1),
                                  Numbered(1, kLongest[row], "%1 cm")));
  }
  panel.OnAccept([rows](Problem& draft) {
    for (int row = 0; row < 6; ++row) draft.SmallValues[5 - row] = rows[row]->Index() + 1;
  });
}

}  // namespace

void AddLengthModelPanel(PanelList& list) { list.Add(InputPanel(TeacherPanel::LengthsByModel), LengthModelPanel); }

}  // namespace quorvia::input
