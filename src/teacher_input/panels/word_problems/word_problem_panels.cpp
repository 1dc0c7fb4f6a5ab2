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

  const auto draw_record = [&, records, chosen, show] {
    const QString path = TablePath(panel, kChartDataFile);
    auto table = path.isEmpty() ? Result<CheckedTable<ChartRecord>>(Failure{}) : LoadChartRecords(path);
    auto found = table ? FilterChartRecords(std::move(table->Records), type.Index() + 1)
                       : Result<std::vector<ChartRecord>>(Failure{});
    Require(found && !found->empty(), TableFault(kChartDataFile));
    *records = std::move(*found);
    chosen->Count = static_cast<int>(records->size());
    chosen->Choose(static_cast<int>(panel.Random().RandomBetween(0, chosen->Count - 1)));
    show();
  };
  panel.AddButton("CmdRnd", "Ngẫu nhiên đề bài", draw_record);
  // The item's chart and question, as its code sets them; a panel opened without an item keeps the teacher's choice.
  const std::optional<Problem> item = panel.DrawOfItem();
  const auto choose_item_chart = [&, item] {
    if (!item) return;
    if (type.Index() + 1 != item->ProblemVariant) type.SelectCounted(item->ProblemVariant);
    if (question.Index() + 1 != item->ProblemOption) question.SelectCounted(item->ProblemOption);
  };
  choose_item_chart();
  panel.AddButton("CmdPrivious", "<--- đề trước", [chosen, show] {
    chosen->Step(-1);
    show();
  });
  panel.AddButton("CmdNext", "đề tiếp --->", [chosen, show] {
    chosen->Step(1);
    show();
  });
  panel.AddButton("CmdAuto", "Tự động sinh DL",
                  [&, records, chosen, values, is_pie, item, choose_item_chart, draw_record] {
                    choose_item_chart();
                    // A story of the chart is drawn first where none is chosen yet.
                    if (chosen->Chosen < 0 && item) draw_record();
                    Require(chosen->Chosen >= 0, "Bạn chưa chọn sinh ngẫu nhiên đề bài!");
                    const ChartRecord& record = (*records)[chosen->Chosen];
                    const WholeRange range{record.MinValue, record.MaxValue};
                    std::optional<std::vector<Whole>> drawn;
                    if (is_pie()) {
                      if (const auto pie = MakePieChart(panel.Random(), record.ItemCount, range)) drawn = pie->Shares;
                    } else {
                      drawn = MakeChartBars(panel.Random(), record.ItemCount, range);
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
    CheckChart(entries(), unused);
    panel.ShowApproval("Dữ liệu hợp lệ!");
  });
  panel.OnAccept([entries](Problem& draft) { CheckChart(entries(), draft); });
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
  auto all = std::make_shared<std::vector<StoryRecord>>();
  auto places = std::make_shared<std::vector<Whole>>();
  auto chosen = std::make_shared<StoryChoice>();
  const auto show = [&, all, places, chosen] {
    story.setText(chosen->Chosen >= 0 ? Readable((*all)[(*places)[chosen->Chosen]].Content)
                                      : TableFault(kUnitReductionTemplateFile));
  };
  form.OnChoice([&, all, places, chosen, show] {
    const QString path = TablePath(panel, kUnitReductionTemplateFile);
    auto table =
        path.isEmpty() ? Result<std::vector<StoryRecord>>(Failure{}) : DataSource::LoadUnitReductionTemplates(path);
    *all = table ? std::move(*table) : std::vector<StoryRecord>{};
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
  const auto entries = [&, all, places, chosen] {
    Require(chosen->Chosen >= 0, TableFault(kUnitReductionTemplateFile));
    const Whole place = (*places)[chosen->Chosen];
    return UnitReductionEntries{.Form = form.Index() + 1,
                                .Style = style.Index(),
                                .Template = place,
                                .DataType = (*all)[place].DataType,
                                .Total = total.text(),
                                .Groups = groups.text(),
                                .Asked = form.Index() == 0 ? count.text() : asked.text()};
  };
  // Drawn again until the panel's check takes the numbers, which bounds some more narrowly than the story's draw.
  panel.AddButton("CmdSinhDL", "Tự động sinh DL", [&, all, places, chosen, entries] {
    Require(chosen->Chosen >= 0, TableFault(kUnitReductionTemplateFile));
    constexpr int kMostDraws = 100;
    for (int draw = 0; draw < kMostDraws; ++draw) {
      const UnitReduction drawn = MakeUnitReductionFor(panel.Random(), (*all)[(*places)[chosen->Chosen]]);
      total.SetNumber(drawn.FirstTotal());
      groups.SetNumber(drawn.FirstCount);
      count.SetNumber(drawn.SecondCount);
      asked.SetNumber(drawn.SecondTotal());
      Problem trial;
      if (panel.Try([&] { CheckUnitReduction(entries(), trial); })) break;
    }
    panel.HideMessage();
  });
  panel.AddButton("CmdKiemTraDL", "Kiểm tra DL", [&, entries] {
    Problem unused;
    CheckUnitReduction(entries(), unused);
    panel.ShowApproval("Dữ liệu hợp lệ!");
  });
  panel.OnAccept([entries](Problem& draft) { CheckUnitReduction(entries(), draft); });
}

const char* TwoNumberFile(Whole kind) {
  return kind == 1 ? kSumDifferenceTemplateFile : (kind == 2 ? kSumRatioTemplateFile : kDifferenceRatioTemplateFile);
}

// The stories of a kind's table, those of a sum and a difference as records of a ratio; none without the table.
std::vector<TwoNumberRatioRecord> TwoNumberStories(Panel& panel, Whole kind) {
  std::vector<TwoNumberRatioRecord> stories;
  const QString path = TablePath(panel, TwoNumberFile(kind));
  if (path.isEmpty()) return stories;
  if (kind == 1) {
    if (auto table = DataSource::LoadSumDifferenceTemplates(path)) {
      for (const TwoNumberRecord& record : *table) stories.push_back({record});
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

// What the panel of two numbers has chosen and typed, and what its controls do.
class TwoNumberForm {
 public:
  TwoNumberForm(Panel& panel, Options& kind, Tick& diagram, Options& source, Options& style, QLabel& story,
                const TwoNumberBoxes& boxes)
      : panel_(panel),
        kind_(kind),
        diagram_(diagram),
        source_(source),
        style_(style),
        story_(story),
        boxes_(boxes),
        ratio_row_(*boxes.RatioFirst.parentWidget()) {}

  void SetPages(std::vector<QWidget*> first, std::vector<QWidget*> second) {
    first_page_ = std::move(first);
    second_page_ = std::move(second);
    for (QWidget* control : second_page_) control->hide();
  }

  // A number typed by the teacher stays as typed, and the givens are derived from both.
  void TypeNumber() {
    if (deriving_) return;
    numbers_typed_ = !boxes_.First.text().isEmpty() || !boxes_.Second.text().isEmpty();
    DeriveGivens();
  }
  // The sum, the difference and the ratio in lowest terms of the two numbers.
  void DeriveGivens() {
    if (deriving_) return;
    deriving_ = true;
    boxes_.DeriveGivens();
    deriving_ = false;
  }
  // The two numbers of what the kind gives, as a textbook problem states them, when they come out whole; none while
  // the givens are incomplete. Numbers that the teacher typed stay as typed: OK names what contradicts them.
  void DeriveNumbers() {
    if (deriving_ || numbers_typed_) return;
    const GivenNumbers given = NumbersFromGivens(Entries());
    deriving_ = true;
    boxes_.First.clear();
    boxes_.Second.clear();
    if (given.Numbers) {
      boxes_.First.SetNumber(given.Numbers->first);
      boxes_.Second.SetNumber(given.Numbers->second);
    }
    given.Complete && !given.Numbers ? panel_.ShowRefusal(NotWholeNumbersReason(Kind())) : panel_.HideMessage();
    deriving_ = false;
  }

  // A new kind or source searches its table again; a kind of a sum and a difference has no choice of diagram.
  void ChooseKind() {
    diagram_.setVisible(Kind() != 1);
    Search();
    panel_.HideMessage();
  }
  void ChooseSource() {
    Search();
    panel_.HideMessage();
  }

  // The second page, for good, with the boxes of what the kind gives.
  void OpenSecondPage() {
    direct_entry_ = true;
    for (QWidget* control : first_page_) control->hide();
    for (QWidget* control : second_page_) control->show();
    boxes_.Sum.setVisible(Kind() != 3);
    boxes_.Difference.setVisible(Kind() != 2);
    ratio_row_.setVisible(Kind() != 1);
    for (Box* box : boxes_.All()) box->clear();
  }
  void DrawNumbers() {
    Require(source_.Index() == 0 || chosen_.Chosen >= 0, TableFault(File()));
    const std::optional<TwoNumbers> drawn =
        DrawTwoNumbersOfKind(panel_.Random(), Kind(), Record(), Kind() == 1 || diagram_.IsTicked());
    Require(drawn.has_value(), "Không sinh được dữ liệu cho đề bài này!");
    boxes_.First.SetNumber(drawn->First);
    boxes_.Second.SetNumber(drawn->Second);
    DeriveGivens();
    if (Kind() != 1) {
      boxes_.RatioFirst.SetNumber(drawn->Ratio.Numerator);
      boxes_.RatioSecond.SetNumber(drawn->Ratio.Denominator);
    }
    panel_.HideMessage();
  }
  // The ratio read the other way round is that of the numbers swapped, which derive it again.
  void SwapNumbers() {
    const QString a = boxes_.First.text();
    boxes_.First.setText(boxes_.Second.text());
    boxes_.Second.setText(a);
  }

  void Accept(Problem& draft) {
    const TwoNumberEntries typed = Entries();
    Require(!typed.DirectEntry || !typed.FromTable || typed.Record >= 0, TableFault(File()));
    CheckTwoNumbers(typed, panel_.Random(), draft);
  }

 private:
  Whole Kind() const { return Whole{kind_.Index() + 1}; }
  const char* File() const { return TwoNumberFile(Kind()); }
  const TwoNumberRatioRecord* Record() const {
    return source_.Index() == 1 && chosen_.Chosen >= 0 ? &records_[chosen_.Chosen] : nullptr;
  }

  TwoNumberEntries Entries() const {
    const TwoNumberRatioRecord* story = Record();
    return TwoNumberEntries{.Kind = Kind(),
                            .Style = style_.Index() + 1,
                            .ShowsDiagram = Kind() == 1 || diagram_.IsTicked(),
                            .FromTable = source_.Index() == 1,
                            .Record = chosen_.Chosen,
                            .Ftype = story && Kind() != 1 ? story->Ftype : 0,
                            .AgeNames = story && TellsAges(*story)
                                            ? std::optional(std::pair{story->FirstQuantityName.trimmed(),
                                                                      story->SecondQuantityName.trimmed()})
                                            : std::nullopt,
                            .DirectEntry = direct_entry_,
                            .First = boxes_.First.text(),
                            .Second = boxes_.Second.text(),
                            .Sum = boxes_.Sum.text(),
                            .Difference = boxes_.Difference.text(),
                            .RatioFirst = boxes_.RatioFirst.text(),
                            .RatioSecond = boxes_.RatioSecond.text()};
  }

  void Search() {
    records_.clear();
    chosen_ = {};
    if (source_.Index() == 1) {
      records_ = TwoNumberStories(panel_, Kind());
      chosen_.Count = static_cast<int>(records_.size());
      if (chosen_.Count > 0) chosen_.Choose(static_cast<int>(panel_.Random().RandomBetween(0, chosen_.Count - 1)));
    }
    story_.setVisible(source_.Index() == 1);
    story_.setText(chosen_.Chosen >= 0 ? Readable(records_[chosen_.Chosen].Content) : TableFault(File()));
  }

  Panel& panel_;
  Options& kind_;
  Tick& diagram_;
  Options& source_;
  Options& style_;
  QLabel& story_;
  TwoNumberBoxes boxes_;
  QWidget& ratio_row_;
  std::vector<TwoNumberRatioRecord> records_;
  StoryChoice chosen_;
  // Set once the numbers are typed on the second page.
  bool direct_entry_ = false;
  // Set while boxes are filled from others, which are not derived again from them.
  bool deriving_ = false;
  // Set while the number boxes hold what the teacher typed or drew rather than what the givens made of them.
  bool numbers_typed_ = false;
  std::vector<QWidget*> first_page_;
  std::vector<QWidget*> second_page_;
};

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
  const TwoNumberBoxes boxes = AddTwoNumberBoxes(panel);
  const auto form = std::make_shared<TwoNumberForm>(panel, kind, diagram, source, style, story, boxes);
  diagram.Select(1);

  for (Box* number : {&boxes.First, &boxes.Second}) {
    number->OnChange([form] { form->TypeNumber(); });
    number->OnLeave([form] { form->DeriveGivens(); });
  }
  for (Box* given : {&boxes.Sum, &boxes.Difference, &boxes.RatioFirst, &boxes.RatioSecond}) {
    given->OnChange([form] { form->DeriveNumbers(); });
  }
  kind.OnChoice([form] { form->ChooseKind(); });
  source.OnChoice([form] { form->ChooseSource(); });
  // The panel opens on the kind of the problem on the board.
  kind.SelectCounted(panel.Context().CurrentProblem.ProblemVariant);
  // and on the item's kind of solution.
  panel.OpenOnItem({{style, &Problem::ProblemMode}});

  QPushButton& open = panel.AddButton("cmdnhapDL", "Nhập trực tiếp dữ liệu", [form] { form->OpenSecondPage(); });
  QPushButton& draw = panel.AddButton("Command8", "Tự động sinh", [form] { form->DrawNumbers(); });
  QPushButton& fill = panel.AddButton("Command9", "Tự động ->", [form] { form->DeriveGivens(); });
  QPushButton& swap = panel.AddButton("Command10", "Đảo tỉ số", [form] { form->SwapNumbers(); });
  form->SetPages({&kind, &diagram, &source, &style, &open}, {&boxes.First, &boxes.Second, &boxes.Sum, &boxes.Difference,
                                                             boxes.RatioFirst.parentWidget(), &draw, &fill, &swap});
  panel.OnAccept([form](Problem& draft) { form->Accept(draft); });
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
  // The panel opens on the operation and the group of pictures of a problem of the item.
  panel.OpenOnItem({{operation, &Problem::OperationCode, 0}, {group, &Problem::QuestionSubType}});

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
    auto stories = stories_path.isEmpty() ? Result<std::vector<StoryRecord>>(Failure{})
                                          : DataSource::LoadOneStepTemplates(stories_path);
    auto things =
        things_path.isEmpty() ? Result<std::vector<ThingRecord>>(Failure{}) : DataSource::LoadItems(things_path);
    const std::vector<StoryRecord> suiting =
        stories ? PictureStories(*stories, operation.Index(), kind) : std::vector<StoryRecord>{};
    Require(!suiting.empty(), TableFault(kOneStepTemplateFile));
    const auto place = static_cast<Whole>(random.RandomBetween(0, static_cast<double>(suiting.size()) - 1));
    const std::span<const Whole> codes = ObjectCodesForStory(kind, suiting[place]);
    Require(things && !codes.empty(), TableFault(kObjectNameListFile));
    const Whole code = random.RandomItem(std::vector<Whole>(codes.begin(), codes.end()));
    const std::vector<ThingRecord> named = DataSource::Search(*things, code, kind);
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
    CheckCounterProblem({.Operation = operation.Index(),
                         .Group = group.Index() + 1,
                         .First = first.text().trimmed(),
                         .Second = second.text().trimmed(),
                         .Story = *drawn},
                        draft);
  });
}

}  // namespace

void AddWordProblemPanels(PanelList& list) {
  list.Add(InputPanel(TeacherPanel::CounterStory), CounterProblemPanel);
  list.Add(InputPanel(TeacherPanel::Chart), ChartPanel);
  list.Add(InputPanel(TeacherPanel::UnitReduction), UnitReductionPanel);
  list.Add(InputPanel(TeacherPanel::TwoNumbers), TwoNumberPanel);
}

}  // namespace quorvia::input
