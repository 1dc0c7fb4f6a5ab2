#include <array>
#include <numeric>

#include "core/files/file_faults.h"
#include "core/tables/data_source.h"
#include "core/tables/object_groups.h"
#include "generators/word_problems/chart_values.h"
#include "generators/word_problems/one_step.h"
#include "generators/word_problems/two_numbers.h"
#include "generators/word_problems/unit_reduction.h"
#include "platform/media/media_library.h"
#include "teacher_input/checks/word_problems/word_problems.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

constexpr int kMostChartItems = 5;

// The real path of a table under Common/, or an empty text.
QString TablePath(const Panel& panel, const char* file) { return MediaLibrary(panel.Context().AppDir).FindFile(file); }

// What a table holds is shown as a teacher reads it: the signs that join the parts of a text are commas.
QString Readable(const QString& text) { return QString(text).replace(u'+', u',').simplified(); }

// A story of up to four lines, which its row keeps whole.
void WrapStory(QLabel& story) {
  story.setWordWrap(true);
  story.setFixedHeight(story.fontMetrics().lineSpacing() * 4);
  KeepRoomWhenHidden(story);
}

// A story chosen among several, stepped through with the buttons before and after it.
struct StoryChoice {
  int Count = 0;
  int Chosen = -1;

  void Choose(int index) { Chosen = Count == 0 ? -1 : std::clamp(index, 0, Count - 1); }
  void Step(int steps) {
    if (Chosen >= 0) Choose(Chosen + steps);
  }
};

// A chart's type and question, a record of the chart table and the values of its bars or shares.
void ChartPanel(Panel& panel) {
  Options& type =
      panel.AddOptions("OptTypeChart", "Dạng toán:", {"Dạng toán với biểu đồ cột", "Dạng toán với biểu đồ hình quạt"});
  Options& question = panel.AddOptions(
      "optTypeCalculator", "Câu hỏi:", {"Tính một giá trị", "Tính tổng hai giá trị", "Tính tổng tất cả các giá trị"});
  QLabel& story = panel.AddText("LbldeChart", "Thể hiện lời giải:");
  WrapStory(story);
  Boxes values;
  for (int i = 0; i < kMostChartItems; ++i) {
    values.push_back(&panel.AddBox(QString("txtValueChart%1").arg(i), QString("(%1)").arg(i + 1), Digits(4)));
  }
  auto records = std::make_shared<std::vector<ChartRecord>>();
  auto chosen = std::make_shared<StoryChoice>();
  const auto is_pie = [&] { return type.Index() == 1; };
  const auto show = [&, records, chosen, values] {
    values.Clear();
    const ChartRecord* record = chosen->Chosen >= 0 ? &(*records)[chosen->Chosen] : nullptr;
    story.setText(record ? Readable(record->Text1) : QString());
    values.ShowFirst(record ? std::min<Whole>(record->ItemCount, kMostChartItems) : 0);
    // Each value is captioned with the item that it belongs to.
    const QStringList names = record ? record->Text2.split(u'+') : QStringList();
    for (int i = 0; i < kMostChartItems; ++i) {
      const QString name = i < names.size() ? names[i].trimmed() : QString();
      panel.SetCaption(*values[i], QString("(%1) %2").arg(i + 1).arg(name).trimmed());
    }
  };
  type.OnChoice([&, records, chosen, show, is_pie] {
    // Another type has other records, of which none is chosen yet; a pie asks no question on its total.
    records->clear();
    *chosen = {};
    question.EnableOption(2, !is_pie());
    if (is_pie() && question.Index() == 2) question.Select(0);
    show();
    panel.HideMessage();
  });

  panel.AddButton("CmdRnd", "Ngẫu nhiên đề bài", [&, records, chosen, show] {
    const QString path = TablePath(panel, kChartDataFile);
    auto table = path.isEmpty() ? Result<CheckedTable<ChartRecord>>(Failure{}) : LoadChartRecords(path);
    auto found = table ? FilterChartRecords(std::move(table->Records), type.Index() + 1)
                       : Result<std::vector<ChartRecord>>(Failure{});
    Require(found && !found->empty(), TableFault(kChartDataFile));
    *records = std::move(*found);
    chosen->Count = static_cast<int>(records->size());
    chosen->Choose(static_cast<int>(panel.Random().RandomBetween(0, chosen->Count - 1)));
    show();
  });
  panel.AddButton("CmdPrivious", "<--- đề trước", [chosen, show] {
    chosen->Step(-1);
    show();
  });
  panel.AddButton("CmdNext", "đề tiếp --->", [chosen, show] {
    chosen->Step(1);
    show();
  });
  panel.AddButton("CmdAuto", "Tự động sinh DL", [&, records, chosen, values, is_pie] {
    Require(chosen->Chosen >= 0, "Bạn chưa chọn sinh ngẫu nhiên đề bài!");
    const ChartRecord& record = (*records)[chosen->Chosen];
    const WholeRange range{record.MinValue, record.MaxValue};
    std::optional<std::vector<Whole>> drawn;
    if (is_pie()) {
      if (const auto pie = MakeWordProblemData2(panel.Random(), record.ItemCount, range)) drawn = pie->Shares;
    } else {
      drawn = MakeWordProblemData29(panel.Random(), record.ItemCount, range);
    }
    Require(drawn.has_value(), "Không sinh được dữ liệu cho đề bài này!");
    values.SetNumbers(*drawn);
  });
  const auto entries = [&, chosen, values, is_pie] {
    return ChartEntries{
        .IsPie = is_pie(), .Record = chosen->Chosen, .Question = question.Index() + 1, .Values = values.Texts()};
  };
  panel.AddButton("CmdCheckData", "Kiểm tra dữ liệu", [&, entries] {
    Problem unused;
    TestInPChart(entries(), unused);
    panel.ShowApproval("Dữ liệu hợp lệ!");
  });
  panel.OnAccept([entries](Problem& draft) { TestInPChart(entries(), draft); });
}

// A story of unit reduction from its table, and its numbers: p items come to X; q items, or Y.
void UnitReductionPanel(Panel& panel) {
  Options& form = panel.AddOptions("OptDangBai", "Dạng bài:",
                                   {"Dạng 1: X lít nước chia đều vào p can. Hỏi q can chứa bao nhiêu lít nước.",
                                    "Dạng 2: X lít nước chia đều vào p can. Hỏi Y lít chứa vào bao nhiêu can."});
  Options& style = panel.AddOptions("OptTrinhB", "Trình bày:",
                                    {"Đầy đủ (3 phần: tóm tắt, lời giải, đáp số)",
                                     "Ngắn gọn (2 phần: lời giải, đáp số)", "Ngắn nhất: (1 phần: đáp số)"});
  QLabel& story = panel.AddText("LblDeTQUnitRe", "Đề bài:");
  WrapStory(story);
  Box& total = panel.AddBox("txtXPQ0", "X:", Digits(4));
  Box& groups = panel.AddBox("txtXPQ1", "p :", Digits(5));
  Box& count = panel.AddBox("txtXPQ2", "q :", Digits(4));
  Box& asked = panel.AddBox("txtXPQ3", "Y :", Digits(5));

  // The stories of the form, by their places in the whole table.
  auto all = std::make_shared<std::vector<Datastructure1>>();
  auto places = std::make_shared<std::vector<Whole>>();
  auto chosen = std::make_shared<StoryChoice>();
  const auto show = [&, all, places, chosen] {
    story.setText(chosen->Chosen >= 0 ? Readable((*all)[(*places)[chosen->Chosen]].Content)
                                      : TableFault(kUnitReductionTemplateFile));
  };
  form.OnChoice([&, all, places, chosen, show] {
    const QString path = TablePath(panel, kUnitReductionTemplateFile);
    auto table =
        path.isEmpty() ? Result<std::vector<Datastructure1>>(Failure{}) : DataSource::LoadUnitReductionTemplates(path);
    *all = table ? std::move(*table) : std::vector<Datastructure1>{};
    *places = UnitReductionStories(*all, form.Index() + 1);
    *chosen = {.Count = static_cast<int>(places->size())};
    chosen->Choose(0);
    count.setVisible(form.Index() == 0);
    asked.setVisible(form.Index() == 1);
    for (Box* box : {&total, &groups, &count, &asked}) box->clear();
    show();
    panel.HideMessage();
  });
  // The panel opens on the form of the problem on the board.
  form.SelectCounted(panel.Context().CurrentProblem.ProblemVariant);

  panel.AddButton("cmdDeTruocSau0", "Đề trước", [chosen, show] {
    chosen->Step(-1);
    show();
  });
  panel.AddButton("cmdDeTruocSau1", "Đề sau", [chosen, show] {
    chosen->Step(1);
    show();
  });
  panel.AddButton("cmdDeNgauNhienTQUnit", "Ngẫu nhiên đề", [&, chosen, show] {
    if (chosen->Count > 0) chosen->Choose(static_cast<int>(panel.Random().RandomBetween(0, chosen->Count - 1)));
    show();
  });
  panel.AddButton("CmdSinhDL", "Tự động sinh DL", [&, all, places, chosen] {
    Require(chosen->Chosen >= 0, TableFault(kUnitReductionTemplateFile));
    const UnitReduction drawn = MakeUnitReductionFor(panel.Random(), (*all)[(*places)[chosen->Chosen]]);
    total.SetNumber(drawn.FirstTotal());
    groups.SetNumber(drawn.FirstCount);
    count.SetNumber(drawn.SecondCount);
    asked.SetNumber(drawn.SecondTotal());
  });
  const auto entries = [&, all, places, chosen] {
    Require(chosen->Chosen >= 0, TableFault(kUnitReductionTemplateFile));
    const Whole place = (*places)[chosen->Chosen];
    return UnitReductionEntries{.Form = form.Index() + 1,
                                .Style = style.Index(),
                                .Template = place,
                                .DataType = (*all)[place].datatype,
                                .Total = total.text(),
                                .Groups = groups.text(),
                                .Asked = form.Index() == 0 ? count.text() : asked.text()};
  };
  panel.AddButton("CmdKiemTraDL", "Kiểm tra DL", [&, entries] {
    Problem unused;
    TestInpTQUnit(entries(), unused);
    panel.ShowApproval("Dữ liệu hợp lệ!");
  });
  panel.OnAccept([entries](Problem& draft) { TestInpTQUnit(entries(), draft); });
}

const char* TwoNumberFile(Whole kind) {
  return kind == 1 ? kSumDifferenceTemplateFile : (kind == 2 ? kSumRatioTemplateFile : kDifferenceRatioTemplateFile);
}

// The stories of a kind's table, those of a sum and a difference as records of a ratio; none without the table.
std::vector<Find2NumberB> TwoNumberStories(Panel& panel, Whole kind) {
  std::vector<Find2NumberB> stories;
  const QString path = TablePath(panel, TwoNumberFile(kind));
  if (path.isEmpty()) return stories;
  if (kind == 1) {
    if (auto table = DataSource::LoadSumDifferenceTemplates(path)) {
      for (const Find2Number& record : *table) stories.push_back({record});
    }
  } else if (auto table = DataSource::LoadRatioTemplates(path)) {
    stories = std::move(*table);
  }
  return stories;
}

// The boxes of the two numbers and of what is given of them.
struct TwoNumberBoxes {
  Box& First;
  Box& Second;
  Box& Sum;
  Box& Difference;
  Box& RatioFirst;
  Box& RatioSecond;

  std::array<Box*, 6> All() { return {&First, &Second, &Sum, &Difference, &RatioFirst, &RatioSecond}; }
  // The sum, the difference and the ratio in lowest terms of the two numbers, when both are typed.
  void DeriveGivens() {
    const auto a = DigitsNumber(First.text());
    const auto b = DigitsNumber(Second.text());
    if (!a || !b) return;
    Sum.SetNumber(*a + *b);
    Difference.SetNumber(std::abs(*a - *b));
    const Whole g = std::max<Whole>(std::gcd(*a, *b), 1);
    RatioFirst.SetNumber(*a / g);
    RatioSecond.SetNumber(*b / g);
  }
};

TwoNumberBoxes AddTwoNumberBoxes(Panel& panel) {
  Box& first = panel.AddBox("TxtInPNum0", "Số thứ nhất:", Digits(5));
  Box& second = panel.AddBox("TxtInPNum1", "Số thứ 2:", Digits(5));
  Box& sum = panel.AddBox("TxtInPNum2", "Tổng:", Digits(6));
  Box& difference = panel.AddBox("TxtInPNum3", "Hiệu:", Digits(5));
  const Boxes ratio = panel.AddBoxPair("TxtInPNum4", "TxtInPNum5", "Tỉ số m/n:", "/", Digits(5));
  return {first, second, sum, difference, *ratio[0], *ratio[1]};
}

// Two numbers to be found, what is given of them, and a story of the kind's table or numbers alone. The first page
// chooses the kind, the source and the solution; its button opens the second, where the numbers are typed, for good.
void TwoNumberPanel(Panel& panel) {
  Options& kind = panel.AddOptions(
      "OptItype", "Dạng toán",
      {"Tìm hai số biết tổng và hiệu", "Tìm hai số biết tổng và tỉ số", "Tìm hai số khi biết hiệu và tỉ số"});
  Tick& diagram = panel.AddTick("ChkDRType", "Dữ liệu sinh cho phép thiết lập sơ đồ khi giải");
  Options& source = panel.AddOptions("OptProType", "Kiểu sinh dữ liệu",
                                     {"Dữ liệu số sinh tự động", "Dữ liệu lấy từ bảng cơ sở dữ liệu"});
  Options& style = panel.AddOptions(
      "OptSolut", "Kiểu lời giải",
      {"Lời giải đầy đủ (sơ đồ, lời giải, đáp số)", "Lời giải ngắn gọn (lời giải,đáp số)", "Ngắn nhất (đáp số)"});
  QLabel& story = panel.AddText("LblDeFind2", "Đề bài:");
  WrapStory(story);
  auto boxes = std::make_shared<TwoNumberBoxes>(AddTwoNumberBoxes(panel));
  Box& first = boxes->First;
  Box& second = boxes->Second;
  Box& sum = boxes->Sum;
  Box& difference = boxes->Difference;
  Box& ratio_first = boxes->RatioFirst;
  Box& ratio_second = boxes->RatioSecond;
  QWidget& ratio_row = *ratio_first.parentWidget();
  diagram.Select(1);

  auto records = std::make_shared<std::vector<Find2NumberB>>();
  auto chosen = std::make_shared<StoryChoice>();
  auto direct_entry = std::make_shared<bool>(false);
  // Set while boxes are filled from others, which are not derived again from them.
  auto deriving = std::make_shared<bool>(false);
  // Set while the number boxes hold what the teacher typed or drew rather than what the givens made of them.
  auto numbers_typed = std::make_shared<bool>(false);
  const auto kind_of = [&] { return Whole{kind.Index() + 1}; };
  const auto file_of = [kind_of] { return TwoNumberFile(kind_of()); };
  const auto record = [&, records, chosen]() -> const Find2NumberB* {
    return source.Index() == 1 && chosen->Chosen >= 0 ? &(*records)[chosen->Chosen] : nullptr;
  };
  const auto entries = [&, chosen, record, kind_of, direct_entry] {
    const Find2NumberB* story = record();
    return TwoNumberEntries{.Kind = kind_of(),
                            .Style = style.Index() + 1,
                            .ShowsDiagram = kind_of() == 1 || diagram.IsTicked(),
                            .FromTable = source.Index() == 1,
                            .Record = chosen->Chosen,
                            .Ftype = story && kind_of() != 1 ? story->Ftype : 0,
                            .AgeNames = story && TellsAges(*story)
                                            ? std::optional(std::pair{story->X_unit.trimmed(), story->Y_unit.trimmed()})
                                            : std::nullopt,
                            .DirectEntry = *direct_entry,
                            .First = first.text(),
                            .Second = second.text(),
                            .Sum = sum.text(),
                            .Difference = difference.text(),
                            .RatioFirst = ratio_first.text(),
                            .RatioSecond = ratio_second.text()};
  };
  // The sum, the difference and the ratio in lowest terms of the two numbers.
  const auto derive = [boxes, deriving] {
    if (*deriving) return;
    *deriving = true;
    boxes->DeriveGivens();
    *deriving = false;
  };
  // The two numbers of what the kind gives, as a textbook problem states them, when they come out whole; none while
  // the givens are incomplete. Numbers that the teacher typed stay as typed: OK names what contradicts them.
  const auto derive_numbers = [&, deriving, numbers_typed, entries, kind_of] {
    if (*deriving || *numbers_typed) return;
    const GivenNumbers given = NumbersFromGivens(entries());
    *deriving = true;
    first.clear();
    second.clear();
    if (given.Numbers) {
      first.SetNumber(given.Numbers->first);
      second.SetNumber(given.Numbers->second);
    }
    given.Complete && !given.Numbers ? panel.ShowRefusal(NotWholeNumbersReason(kind_of())) : panel.HideMessage();
    *deriving = false;
  };
  const auto type_number = [&, deriving, numbers_typed, derive] {
    if (*deriving) return;
    *numbers_typed = !first.text().isEmpty() || !second.text().isEmpty();
    derive();
  };
  first.OnChange(type_number);
  second.OnChange(type_number);
  first.OnLeave(derive);
  second.OnLeave(derive);
  for (Box* given : {&sum, &difference, &ratio_first, &ratio_second}) given->OnChange(derive_numbers);

  const auto show = [&, records, chosen, file_of] {
    const bool from_table = source.Index() == 1;
    story.setVisible(from_table);
    story.setText(chosen->Chosen >= 0 ? Readable((*records)[chosen->Chosen].Content) : TableFault(file_of()));
  };
  // A new kind or source searches its table again.
  const auto search = [&, records, chosen, kind_of, show] {
    records->clear();
    *chosen = {};
    if (source.Index() == 1) {
      *records = TwoNumberStories(panel, kind_of());
      chosen->Count = static_cast<int>(records->size());
      if (chosen->Count > 0) chosen->Choose(static_cast<int>(panel.Random().RandomBetween(0, chosen->Count - 1)));
    }
    show();
  };
  kind.OnChoice([&, kind_of, search] {
    diagram.setVisible(kind_of() != 1);
    search();
    panel.HideMessage();
  });
  source.OnChoice([&, search] {
    search();
    panel.HideMessage();
  });
  // The panel opens on the kind of the problem on the board.
  kind.SelectCounted(panel.Context().CurrentProblem.ProblemVariant);

  // The controls of the first page and of the second, once all are made.
  auto pages = std::make_shared<std::pair<std::vector<QWidget*>, std::vector<QWidget*>>>();
  QPushButton& open = panel.AddButton("cmdnhapDL", "Nhập trực tiếp dữ liệu", [&, boxes, pages, direct_entry, kind_of] {
    *direct_entry = true;
    for (QWidget* control : pages->first) control->hide();
    for (QWidget* control : pages->second) control->show();
    sum.setVisible(kind_of() != 3);
    difference.setVisible(kind_of() != 2);
    ratio_row.setVisible(kind_of() != 1);
    for (Box* box : boxes->All()) box->clear();
  });
  QPushButton& draw = panel.AddButton("Command8", "Tự động sinh", [&, chosen, record, kind_of, file_of, derive] {
    Require(source.Index() == 0 || chosen->Chosen >= 0, TableFault(file_of()));
    const std::optional<TwoNumbers> drawn =
        DrawTwoNumbersOfKind(panel.Random(), kind_of(), record(), kind_of() == 1 || diagram.IsTicked());
    Require(drawn.has_value(), "Không sinh được dữ liệu cho đề bài này!");
    first.SetNumber(drawn->First);
    second.SetNumber(drawn->Second);
    derive();
    if (kind_of() != 1) {
      ratio_first.SetNumber(drawn->Ratio.Numerator);
      ratio_second.SetNumber(drawn->Ratio.Denominator);
    }
    panel.HideMessage();
  });
  QPushButton& fill = panel.AddButton("Command9", "Tự động ->", derive);
  // The ratio read the other way round is that of the numbers swapped, which derive it again.
  QPushButton& swap = panel.AddButton("Command10", "Đảo tỉ số", [&] {
    const QString a = first.text();
    first.setText(second.text());
    second.setText(a);
  });

  *pages = {{&kind, &diagram, &source, &style, &open},
            {&first, &second, &sum, &difference, &ratio_row, &draw, &fill, &swap}};
  for (QWidget* control : pages->second) control->hide();

  panel.OnAccept([&, entries, file_of](Problem& draft) {
    const TwoNumberEntries typed = entries();
    Require(!typed.DirectEntry || !typed.FromTable || typed.Record >= 0, TableFault(file_of()));
    TestInpFind2Number(typed, panel.Random(), draft);
  });
}

// A sum or a difference within 20 told about things of a group, typed, or drawn whole with its story.
void CounterProblemPanel(Panel& panel) {
  Options& operation = panel.AddOptions("OptOp", "Phép toán:", {"Cộng", "Trừ"});
  List& group = panel.AddList(
      "CboKieuAnh", "Kiểu hình ảnh sử dụng:", {"Các con vật", "Đồ chơi", "Đồ dùng học tập", "Thực phẩm, đồ ăn"});
  Box& first = panel.AddBox("TxtSoHang0", "Số hạng thứ nhất:", Digits(2));
  Box& second = panel.AddBox("TxtSoHang1", "Số hạng thứ hai:", Digits(2));
  QLabel& story = panel.AddText("TxtDe", "Đề bài:");
  story.setWordWrap(true);
  story.hide();
  // The thing and the story drawn with the numbers, until the operation or the group changes.
  auto drawn = std::make_shared<std::optional<std::pair<Whole, Whole>>>();
  const auto forget_story = [&, drawn] {
    if (!drawn->has_value()) return;
    drawn->reset();
    story.hide();
    for (Box* box : {&first, &second}) {
      box->setEnabled(true);
      box->clear();
    }
  };
  operation.OnChoice([&, forget_story] {
    const bool adds = operation.Index() == 0;
    panel.SetCaption(first, adds ? "Số hạng thứ nhất:" : "Số bị trừ:");
    panel.SetCaption(second, adds ? "Số hạng thứ hai:" : "Số trừ:");
    forget_story();
  });
  group.OnChoice(forget_story);

  panel.AddButton("CmdSinhDL", "Đề bài ngẫu nhiên", [&, drawn] {
    RandomSource& random = panel.Random();
    const bool adds = operation.Index() == 0;
    // The numbers of the exercise's own stories, in which nothing is 0.
    const bool small = panel.Context().CurrentProblem.ProblemVariant == 1;
    const Calculation numbers =
        (small ? MakeAddSubWithin20NoCarry : MakeAddSubWithin20)(random, adds ? Operation::Add : Operation::Subtract);
    const Whole kind = group.Index() + 1;
    const QString stories_path = TablePath(panel, kOneStepTemplateFile);
    const QString things_path = TablePath(panel, kObjectNameListFile);
    auto stories = stories_path.isEmpty() ? Result<std::vector<Datastructure1>>(Failure{})
                                          : DataSource::LoadOneStepTemplates(stories_path);
    auto things =
        things_path.isEmpty() ? Result<std::vector<DataStructure>>(Failure{}) : DataSource::LoadItems(things_path);
    const std::vector<Datastructure1> suiting =
        stories ? PictureStories(*stories, operation.Index(), kind) : std::vector<Datastructure1>{};
    Require(!suiting.empty(), TableFault(kOneStepTemplateFile));
    const auto place = static_cast<Whole>(random.RandomBetween(0, static_cast<double>(suiting.size()) - 1));
    const std::span<const Whole> codes = ObjectCodesForStory(kind, suiting[place]);
    Require(things && !codes.empty(), TableFault(kObjectNameListFile));
    const Whole code = random.RandomItem(std::vector<Whole>(codes.begin(), codes.end()));
    const std::vector<DataStructure> named = DataSource::Search(*things, code, kind);
    Require(!named.empty(), TableFault(kObjectNameListFile));
    *drawn = std::pair{code, place};
    first.SetNumber(numbers.Operand1);
    second.SetNumber(numbers.Operand2);
    first.setEnabled(false);
    second.setEnabled(false);
    story.setText(Readable(suiting[place].Content)
                      .replace("<X>", QString::number(numbers.Operand1))
                      .replace("<Y>", QString::number(numbers.Operand2))
                      .replace("<Ob>", named.front().Name.trimmed()));
    story.show();
  });
  panel.OnAccept([&, drawn](Problem& draft) {
    TestInpTQType1HS({.Operation = operation.Index(),
                      .Group = group.Index() + 1,
                      .First = first.text().trimmed(),
                      .Second = second.text().trimmed(),
                      .Story = *drawn},
                     draft);
  });
}

}  // namespace

void AddWordProblemPanels(PanelList& list) {
  list.Add(InputPanel(InputWindow::frmInputClock, 7), CounterProblemPanel);
  list.Add(InputPanel(InputWindow::frmInputData2, 4), ChartPanel);
  list.Add(InputPanel(InputWindow::frmInputData2, 6), UnitReductionPanel);
  list.Add(InputPanel(InputWindow::frmInputDiemDt, 20), TwoNumberPanel);
}

}  // namespace quorvia::input
