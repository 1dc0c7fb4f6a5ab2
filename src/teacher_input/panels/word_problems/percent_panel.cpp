#include "core/files/file_faults.h"
#include "core/tables/data_source.h"
#include "generators/word_problems/percentages.h"
#include "teacher_input/checks/word_problems/percentages.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

// The stories of the table; none when it cannot be read.
std::vector<PercentRecord> ReadStories(const RunContext& context) {
  auto stories = DataSource::LoadPercentTemplates(context.AppDir + "/Common/" + kPercentTemplateFile);
  return stories ? std::move(*stories) : std::vector<PercentRecord>{};
}

// A percentage problem: its type, whether it is told in numbers or in a story of the table, the solution style, and
// the numbers that the type gives.
void PercentPanel(Panel& panel) {
  Options& type =
      panel.AddOptions("OptTypeQue", "Chọn dạng toán tỉ số phần trăm:",
                       {"Dạng 1: Tính tỉ số phần trăm của hai số", "Dạng 2: Tính số theo tỉ lệ phần trăm của một số",
                        "Dạng 3: Tính số nếu biết tỉ lệ phần trăm của chính số này"});
  Options& source = panel.AddOptions(
      "OptProbType", "Kiểu sinh đề toán:", {"Tự động sinh", "Sinh ngẫu nhiên từ bảng các dạng toán có lời văn"});
  Options& style = panel.AddOptions("OptSolutType", "Cách giải:", {"Đầy đủ", "Ngắn gọn"});
  // Across the rows, so that the captions' column keeps the width of the captions.
  panel.AddText("lblNhap").setText("Nhập bộ dữ liệu: (chú ý số thứ nhất và thứ hai phải nguyên)");
  Box& first = panel.AddBox("TxtInvalue(0)", "Số thứ nhất (coi là 100%):", Digits(9));
  Box& second = panel.AddBox("TxtInvalue(1)", "Số thứ hai:", Digits(9));
  Box& percent = panel.AddBoxInWords("TxtInvalue(2)", "Tỉ số phần trăm:", "", "%", Digits(6, ",."));
  QWidget& percent_row = *percent.parentWidget();

  // The story drawn from the table and its place there, or none for a problem in numbers.
  auto chosen = std::make_shared<Whole>(-1);
  // Checks the numbers typed, in the story drawn or in another of the table that they fit, and returns the place of
  // that story.
  const auto check = [&, chosen](Problem& draft) -> Whole {
    const PercentEntries entries{
        .Type = type.Index() + 1, .First = first.text(), .Second = second.text(), .Percent = percent.text()};
    if (source.Index() != 1) {
      CheckPercentage(entries, draft);
      return -1;
    }
    const std::vector<PercentRecord> stories = ReadStories(panel.Context());
    Require(*chosen >= 0 && *chosen < std::ssize(stories), TableFault(kPercentTemplateFile));
    return CheckPercentageInStories(entries, stories, *chosen, draft);
  };
  // A story of the type, drawn again whenever the type or the source changes.
  const auto choose_story = [&, chosen] {
    *chosen = -1;
    if (source.Index() != 1) return;
    const std::vector<PercentRecord> stories = ReadStories(panel.Context());
    std::vector<Whole> suitable;
    for (std::size_t i = 0; i < stories.size(); ++i) {
      if (stories[i].QuestionType == type.Index() + 1) suitable.push_back(static_cast<Whole>(i));
    }
    if (suitable.empty()) return panel.ShowRefusal(TableFault(kPercentTemplateFile));
    *chosen = panel.Random().RandomItem(suitable);
  };
  const auto empty = [&] {
    first.clear();
    second.clear();
    percent.clear();
    panel.HideMessage();
  };
  type.OnChoice([&, empty, choose_story] {
    empty();
    first.setVisible(type.Index() != 2);
    second.setVisible(type.Index() != 1);
    percent_row.setVisible(type.Index() != 0);
    choose_story();
  });
  source.OnChoice([&, empty, choose_story] {
    empty();
    choose_story();
  });
  // The panel opens on the type of the problem on the board.
  type.SelectCounted(panel.Context().CurrentProblem.ProblemVariant);
  panel.AddButton("Command5", "Kiểm tra dữ liệu", [&, check] {
    Problem draft;
    check(draft);
    panel.ShowApproval("Dữ liệu hợp lệ");
  });
  // Numbers of the item's type, as the pupil's draw gives them: in numbers as a textbook sets them, or within the
  // bounds of the story chosen.
  panel.AddButton("Command6", "Tự động sinh", [&, chosen] {
    if (const std::optional<Problem> item = panel.DrawOfItem(); item && item->ProblemVariant != type.Index() + 1) {
      type.SelectCounted(item->ProblemVariant);
    }
    std::optional<PercentRecord> story;
    if (source.Index() == 1) {
      const std::vector<PercentRecord> stories = ReadStories(panel.Context());
      if (*chosen < 0 || *chosen >= std::ssize(stories)) return;
      story = stories[*chosen];
    }
    Problem drawn;
    DrawPercentNumbers(drawn, story ? &*story : nullptr, panel.Random());
    first.setText(FormatTrimmed(drawn.FirstDecimal().Trimmed()));
    second.setText(FormatTrimmed(drawn.SecondDecimal().Trimmed()));
    percent.setText(FormatTrimmed(drawn.ResultDecimal().Trimmed()));
    panel.HideMessage();
  });
  panel.OnAccept([&, check](Problem& draft) {
    draft.QuestionType = check(draft);
    draft.ProblemMode = source.Index() + 1;
    draft.ProblemOption = style.Index();
  });
}

}  // namespace

void AddPercentPanel(PanelList& list) { list.Add(InputPanel(TeacherPanel::Percentage), PercentPanel); }

}  // namespace quorvia::input
