#include "core/numbers/random_lists.h"
#include "teacher_input/checks/word_problems/data_series.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

constexpr int kQuestionsPerLevel = 4;

// A series of two to six numbers and the question asked about it, at the simple or the harder level. The numbers are
// typed, or left for the exercise to draw from the range.
void DataSeriesPanel(Panel& panel) {
  List& count = panel.AddList("cmbThongke", "Số lượng số trong dãy:", Numbered(2, 6));
  Box& least = panel.AddBox("txtInpMinMaxTK0", "Giá trị Min", Digits(2));
  Box& largest = panel.AddBox("txtInpMinMaxTK1", "Giá trị Max", Digits(4));
  Options& level = panel.AddOptions("optTypeTK", "Mức độ:", {"Đơn giản", "Nâng cao"});
  Options& source = panel.AddOptions("optTypeCH", "Câu hỏi:", {"Tự động", "Chọn mẫu câu hỏi:"});
  List& question = panel.AddList("cmbCHTK", "Mẫu câu hỏi:",
                                 {"Tìm số hạng của dãy", "Tìm số thứ tự của dãy", "Đếm số lượng dãy số",
                                  "Tính tổng các số trong dãy", "Sắp xếp theo thứ tự tăng dần",
                                  "Sắp xếp theo thứ tự giảm dần", "So sánh hai số hạng", "Tính giá trị trung bình"});
  Tick& is_typed = panel.AddTick("Check5", "Nhập trực tiếp");
  const Boxes numbers = panel.AddBoxTable("txtInpTK", "Các số của dãy:", 1, QStringList(6), Digits(4));
  is_typed.Select(1);

  const auto kind = [&] { return Whole{question.Index() + 1}; };
  // The question that the exercise draws is drawn here already, so that the checks are those of the drawn one.
  const auto draw_question = [&] {
    const int first = level.Index() * kQuestionsPerLevel;
    question.Select(static_cast<int>(panel.Random().RandomBetween(first, first + kQuestionsPerLevel - 1)));
  };
  const auto entries = [&, numbers, kind] {
    const auto shown = static_cast<qsizetype>(count.Number());
    return SeriesEntries{.Least = least.text(),
                         .Largest = largest.text(),
                         .Count = count.Number(),
                         .Question = kind(),
                         .IsTyped = is_typed.IsTicked(),
                         .Numbers = is_typed.IsTicked() ? numbers.Texts().mid(0, shown) : Entries{}};
  };

  count.OnChoice([&, numbers] {
    numbers.ShowFirst(is_typed.IsTicked() ? count.Number() : 0);
    numbers.Clear();
  });
  is_typed.OnChoice([&, numbers] { numbers.ShowFirst(is_typed.IsTicked() ? count.Number() : 0); });
  question.OnChoice([&, kind] {
    if ((kind() > kQuestionsPerLevel) != (level.Index() == 1)) level.Select(kind() > kQuestionsPerLevel ? 1 : 0);
    panel.HideMessage();
  });
  level.OnChoice([&, kind, draw_question] {
    if (source.Index() == 0) return draw_question();
    if ((kind() > kQuestionsPerLevel) != (level.Index() == 1)) question.Select(level.Index() * kQuestionsPerLevel);
  });
  source.OnChoice([&, draw_question] {
    question.setEnabled(source.Index() == 1);
    if (source.Index() == 0) draw_question();
  });

  // The item's question, as its code sets it; a panel opened without an item leaves the question to be drawn.
  const std::optional<Problem> item = panel.DrawOfItem();
  // The question is chosen, not left to be drawn, also where the first in the list is the item's.
  const auto choose_item_question = [&, item, kind] {
    if (!item) return;
    if (source.Index() != 1) source.Select(1);
    if (kind() != item->ProblemMode) question.SelectCounted(item->ProblemMode);
  };
  choose_item_question();
  panel.AddButton("CmdAutoTK", "Tự động sinh", [&, numbers, kind, entries, choose_item_question] {
    choose_item_question();
    panel.HideMessage();
    const WholeRange range = SeriesRange(entries(), "Hiệu giữa Max và Min phải lớn hơn 7");
    const Whole n = count.Number();
    numbers.SetNumbers(kind() == kMeanQuestion ? MakeNumbersWithWholeAverage(panel.Random(), range.High, range.Low, n)
                                               : RandomPicks(panel.Random(), range.High, range.Low, n));
  });
  panel.OnAccept([&, entries, draw_question](Problem& draft) {
    if (source.Index() == 0) draw_question();
    CheckDataSeries(entries(), draft);
  });
}

}  // namespace

void AddDataSeriesPanel(PanelList& list) { list.Add(InputPanel(TeacherPanel::DataSeries), DataSeriesPanel); }

}  // namespace quorvia::input
