#include "core/arithmetic.h"
#include "core/files/file_faults.h"
#include "core/tables/data_source.h"
#include "generators/word_problems/one_step.h"
#include "teacher_input/checks/word_problems/story_templates.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

const QStringList kOperations{"Cộng", "Trừ", "Nhân", "Chia"};
// The families of the stories of every operation.
constexpr Whole kAnyOneStepStory = 7;
constexpr Whole kAnyTwoStepStory = 3;
const QStringList kWritten{"Đầy đủ", "Ngắn gọn", "Đáp số"};

// The stories of a table and the one that the teacher looks at among those of the chosen operation.
struct StoryBrowser {
  std::vector<StoryRecord> Stories;
  std::vector<Whole> Places;  // of the stories of the operation, in the table
  int Shown = 0;

  bool IsEmpty() const { return Places.empty(); }
  const StoryRecord& Story() const { return Stories[Places[Shown]]; }
  Whole Place() const { return Places[Shown]; }
  void Choose(Whole operation, RandomSource& random) {
    Places.clear();
    for (std::size_t i = 0; i < Stories.size(); ++i) {
      if (Stories[i].StoryKind == operation) Places.push_back(static_cast<Whole>(i));
    }
    Shown = Places.empty() ? 0 : static_cast<int>(random.RandomBetween(0, static_cast<double>(Places.size()) - 1));
  }
  // One place on, within the stories of the operation.
  void Step(int step) { Shown = std::clamp(Shown + step, 0, std::max(static_cast<int>(Places.size()) - 1, 0)); }
  // Another story of the operation where the one shown needs larger numbers than a family has; false when the
  // operation has none that suits.
  bool KeepWithin(Whole largest_data_type, RandomSource& random) {
    if (!IsEmpty() && Story().DataType <= largest_data_type) return true;
    std::vector<int> suiting;
    for (std::size_t i = 0; i < Places.size(); ++i) {
      if (Stories[Places[i]].DataType <= largest_data_type) suiting.push_back(static_cast<int>(i));
    }
    if (suiting.empty()) return false;
    Shown = suiting[random.RandomBetween(0, static_cast<double>(suiting.size()) - 1)];
    return true;
  }
};

QString StoryText(const StoryRecord& story) { return "   " + QString(story.Content).replace(u'+', u','); }

// What both panels keep: the stories, the label that shows the one chosen and, for two steps, that of its second
// operation.
struct StoryRows {
  StoryBrowser Browser;
  QString File;
  QLabel* Text = nullptr;
  QLabel* SecondOperation = nullptr;

  void Show(Panel& panel) const {
    if (Browser.IsEmpty()) return panel.ShowRefusal(TableFault(File));
    Text->setText(StoryText(Browser.Story()));
    const Whole second = Browser.Story().FirstStepKind;
    if (SecondOperation && (second == 1 || second == 2)) SecondOperation->setText(second == 1 ? "Cộng" : "Trừ");
    panel.HideMessage();
  }
};

// The stories of a table under Common/, which the panel names by `shown_file` when it cannot be read.
std::shared_ptr<StoryRows> ReadStoryRows(Panel& panel, const QString& shown_file, const char* file,
                                         Result<std::vector<StoryRecord>> (*load)(const QString& path)) {
  auto rows = std::make_shared<StoryRows>();
  rows->File = shown_file;
  if (auto stories = load(panel.Context().AppDir + "/Common/" + file)) rows->Browser.Stories = std::move(*stories);
  return rows;
}

// The story's text with the arrows that leaf through the stories of the operation.
void AddStoryRows(Panel& panel, const std::shared_ptr<StoryRows>& rows, const QString& text_name,
                  const QString& back_name, const QString& on_name) {
  rows->Text = &panel.AddText(text_name, "Chọn dạng toán:");
  rows->Text->setWordWrap(true);
  rows->Text->setMinimumWidth(520);
  // Room for the longest story of the tables.
  rows->Text->setMinimumHeight(rows->Text->fontMetrics().lineSpacing() * 5);
  rows->Text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  for (const auto& [name, caption, step] : {std::tuple{back_name, "<--", -1}, std::tuple{on_name, "-->", 1}}) {
    panel.AddButton(name, caption, [&panel, rows, step] {
      if (rows->Browser.IsEmpty()) return;
      rows->Browser.Step(step);
      rows->Show(panel);
    });
  }
}

// The button that draws a story of the family and its two numbers: of the operation of the teacher's choice where the
// family tells it, or else of one that it tells, as the pupil's draw chooses.
template <StoryNumbers Otherwise>
void AddDrawButton(Panel& panel, const QString& name, const StoryFamily<Otherwise>& family, Options& operation,
                   Box& first, Box& second, const std::shared_ptr<StoryRows>& rows) {
  panel.AddButton(name, "Tự động sinh dữ liệu", [&panel, &operation, &first, &second, rows, family] {
    const auto asked = static_cast<Operation>(operation.Index());
    const Operation chosen = family.Tells(asked) ? asked : family.DrawOperation(panel.Random());
    if (chosen != asked) operation.Select(static_cast<int>(chosen));
    if (!rows->Browser.KeepWithin(family.LargestDataType, panel.Random())) return;
    rows->Show(panel);
    const StoryCalculation numbers = family.Numbers(panel.Random(), chosen, rows->Browser.Story().DataType);
    if (!numbers) return;
    first.SetNumber(numbers->Operand1);
    second.SetNumber(numbers->Operand2);
    panel.HideMessage();
  });
}

// The operation on which the panel opens: for an item, that of the problem on the board where the item's family
// tells it, so that the teacher enters a story like the one the class sees, or else one drawn as the pupil's is; the
// family's first for a panel opened without an item.
template <StoryNumbers Otherwise>
Operation OpeningOperation(Panel& panel, bool of_item, const StoryFamily<Otherwise>& family, Whole on_board) {
  if (!of_item) return family.FirstOperation;
  const std::optional<Operation> shown = OperationCoded(on_board);
  return shown && family.Tells(*shown) ? *shown : family.DrawOperation(panel.Random());
}

// A one-step story and its two numbers.
void OneStepStoryPanel(Panel& panel) {
  const auto rows = ReadStoryRows(panel, "ContentQ.gif", kOneStepTemplateFile, DataSource::LoadOneStepTemplates);
  Options& operation = panel.AddOptions("OptOp_tq1", "Chọn phép toán thứ nhất:", kOperations);
  AddStoryRows(panel, rows, "Lbldetq1", "CmdPrevioustq1", "CmdNextTq1");
  Options& written = panel.AddOptions("OptSolutiontq1", "Cách giải toán", kWritten);
  Box& first = panel.AddBox("Txtshtq1(0)", "Số thứ nhất:(X)", Digits(3));
  Box& second = panel.AddBox("Txtshtq1(1)", "Số thứ 2:(Y)", Digits(3));

  // The item's stories, by the family of numbers that its code sets; all of them for a panel opened without one. The
  // panel opens on an operation of the item, so that a multiplication or a division comes where the item tells one, and
  // on a story of the operation whose numbers the family has, as the pupil's is.
  const std::optional<Problem> item = panel.DrawOfItem();
  const OneStepFamily family = OneStepFamilyOf(item ? item->ProblemKind : kAnyOneStepStory);
  operation.OnChoice([&panel, &operation, &first, &second, rows, family] {
    panel.SetCaption(second, operation.Index() <= 1 ? "Số thứ 2:(Y)" : "Nhân tử:(p)");
    first.clear();
    second.clear();
    rows->Browser.Choose(operation.Index(), panel.Random());
    rows->Browser.KeepWithin(family.LargestDataType, panel.Random());
    rows->Show(panel);
  });
  operation.Select(static_cast<int>(
      OpeningOperation(panel, item.has_value(), family, panel.Context().CurrentProblem.OperationCode)));

  AddDrawButton(panel, "Command9", family, operation, first, second, rows);
  panel.OnAccept([&operation, &written, &first, &second, rows](Problem& draft) {
    Require(!rows->Browser.IsEmpty(), TableFault(rows->File));
    CheckOneStepNumbers({.Operation = operation.Index(), .Story = rows->Browser.Place(), .Written = written.Index()},
                        {first.text(), second.text()}, draft);
  });
}

// A two-step story: its first number and that of the first step, from which the second quantity follows.
void TwoStepStoryPanel(Panel& panel) {
  const auto rows = ReadStoryRows(panel, "debaitd2.gif", kTwoStepTemplateFile, DataSource::LoadTwoStepTemplates);
  Options& operation = panel.AddOptions("OptOp", "Chọn phép toán thứ nhất:", kOperations);
  AddStoryRows(panel, rows, "Lblde", "CmdPrevious", "CmdNext");
  Options& written = panel.AddOptions("OptSolution", "Cách giải toán", kWritten);
  Box& first = panel.AddBox("Txtsh(0)", "Số thứ nhất:", Digits(3));
  Box& number = panel.AddBox("Txtsh(1)", "Số hạng/thừa số:", Digits(3));
  QLabel& found = panel.AddText("Txtsh(2)", "Số thứ hai:");
  rows->SecondOperation = &panel.AddText("LblPt2", "Phép toán thứ 2:");
  const auto group = [&operation] { return static_cast<Whole>(operation.Index()) + 1; };
  const auto follow = [&first, &number, &found, group] {
    found.setText(FirstStepResult(group(), {first.text(), number.text()}));
  };
  first.OnChange(follow);
  number.OnChange(follow);

  // The item's stories, by the family that its code sets; all of them for a panel opened without one. The panel opens
  // on a first operation of the item, and on a story of it whose numbers the family has.
  const std::optional<Problem> item = panel.DrawOfItem();
  const TwoStepFamily family = TwoStepFamilyOf(item ? item->ProblemVariant : kAnyTwoStepStory);
  operation.OnChoice([&panel, &first, &number, rows, group, family] {
    first.clear();
    number.clear();
    rows->Browser.Choose(group(), panel.Random());
    rows->Browser.KeepWithin(family.LargestDataType, panel.Random());
    rows->Show(panel);
  });
  // The board's problem codes its first operation from 1.
  operation.Select(static_cast<int>(
      OpeningOperation(panel, item.has_value(), family, panel.Context().CurrentProblem.OperationCode - 1)));

  AddDrawButton(panel, "CmdAuto", family, operation, first, number, rows);
  panel.OnAccept([&written, &first, &number, rows, group](Problem& draft) {
    Require(!rows->Browser.IsEmpty(), TableFault(rows->File));
    CheckTD({.Operation = group(),
             .Story = rows->Browser.Place(),
             .Written = written.Index(),
             .SecondOperation = rows->Browser.Story().FirstStepKind},
            {first.text(), number.text()}, draft);
  });
}

}  // namespace

void AddStoryTemplatePanels(PanelList& list) {
  list.Add(InputPanel(TeacherPanel::OneStepStory), OneStepStoryPanel);
  list.Add(InputPanel(TeacherPanel::TwoStepStory), TwoStepStoryPanel);
}

}  // namespace quorvia::input
