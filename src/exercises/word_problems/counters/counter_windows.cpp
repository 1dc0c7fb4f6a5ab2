#include <cmath>

#include "core/files/file_faults.h"
#include "core/tables/data_source.h"
#include "core/tables/object_groups.h"
#include "exercises/word_problems/counters/counter_work.h"
#include "exercises/word_problems/word_problem_exercises.h"
#include "platform/media/media_library.h"
#include "platform/media/picture.h"
#include "platform/stage/figure.h"
#include "platform/stage/label.h"
#include "platform/stage/screen.h"
#include "services/answers/drag_board.h"
#include "services/blocks/moving/counting_tags.h"
#include "services/blocks/moving/tray.h"
#include "services/frame/exercise_list.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

constexpr double kWidth = 9400;
constexpr double kGap = 150;
constexpr double kCell = 600;  // a counter and the room around it
constexpr double kCounter = 540;
constexpr double kTrayHeight = 2 * kCell + 100;
constexpr double kTrayGap = 300;
constexpr int kRows = 2;
constexpr int kBoardColumns = 5;  // ten counters at most in a group of the teacher's board
constexpr double kPaletteWidth = 1500;
// The stories of counters are worked in lines as the other stories are, and take the same sizes.
constexpr TypeScale kType = type::kDense;
const TextStyle kStoryText{.Points = kType.Story(), .Colour = palette::kGiven.OnBoard, .Typeface = Face::Sans};
const TextStyle kMessageText{.Points = kType.Note(), .Colour = palette::kGiven.OnBoard, .Typeface = Face::Sans};

// The tables of objects and stories; empty when they cannot be read.
CounterTables ReadCounterTables(MediaLibrary& media) {
  CounterTables tables;
  const QString objects = media.FindFile(kObjectNameListFile);
  const QString stories = media.FindFile(kOneStepTemplateFile);
  if (auto read = objects.isEmpty() ? Result<std::vector<ThingRecord>>(Failure{}) : DataSource::LoadItems(objects)) {
    tables.Objects = std::move(*read);
  }
  if (auto read =
          stories.isEmpty() ? Result<std::vector<StoryRecord>>(Failure{}) : DataSource::LoadOneStepTemplates(stories)) {
    tables.Stories = std::move(*read);
  }
  return tables;
}

// The story on as many lines as it needs at its full size; once the board is laid out, on fewer lines or more, as lets
// the board be fitted largest.
Label& AddStory(Figure& work, const QString& text) {
  auto& story =
      Named("LblDeB", work.Add<Label>(text, kStoryText, QRectF(0, 0, kWidth, 0), Qt::AlignLeft | Qt::AlignTop));
  story.SetWidth(kWidth);
  work.WrapFirst(story, kWidth * 0.75, std::max(kWidth, work.ReadableWidth()));
  return story;
}

// The windows of a counter word problem: the tables they tell it from, and the work that the pupil writes once its
// form is chosen.
class CounterStoryWindow : public ExerciseWindow {
 protected:
  // Both windows stand on the same wide board with the keys beside it and count the same pictures.
  CounterStoryWindow(Classroom& classroom, FrameOptions options)
      : ExerciseWindow(classroom, WithCounterBoard(std::move(options))) {}

  static FrameOptions WithCounterBoard(FrameOptions options) {
    options.Background = 3;
    options.Layout = kWideBoardWithTallWork;
    options.Keypad = kFormKeypad;
    options.Pictures = FeedbackPictures::Exact;
    return options;
  }

  const CounterTables& Tables() {
    if (!tables_) tables_ = ReadCounterTables(Display().Media());
    return *tables_;
  }

  // The story with the numbers `first` and `second`; without it, the table that is missing in its place.
  std::optional<CounterStory> TellOrShowFault(const Problem& problem, Whole first, Whole second) {
    std::optional<CounterStory> told = TellCounterStory(problem, Tables(), first, second);
    if (!told) Work().Add<Label>(TableFault(MissingCounterTable(problem, Tables())), kMessageText);
    return told;
  }

  // The work at `place`, in room for that of `widest`, of the story that `story` tells when its form is chosen.
  void SetWorkAnswer(QPointF place, const CounterStory& widest, std::function<CounterStory()> story) {
    const double readable = Work().ReadableWidth();
    // The room that the work takes once it is chosen.
    Work().Add<Item>(QRectF(place, CounterWorkSize(widest, readable)));
    answer_ = &SetAnswer<CounterAnswer>([this, story = std::move(story), place, readable](bool full) {
      LayOutCounterWork(Work(), *answer_, story(), full, place, readable);
      Frame().SetKeypad(kWorkKeypad);
      FormChosen();
    });
  }

  // What the window shows besides the work once its form is chosen.
  virtual void FormChosen() {}

  void ShowCorrectAnswer(bool shown) override {
    ExerciseWindow::ShowCorrectAnswer(shown);
    if (answer_) answer_->ShowSolution(shown);
  }

  CounterAnswer* answer_ = nullptr;

 private:
  std::optional<CounterTables> tables_;
};

// Pupils count two groups of pictures, then write the summary and the solution of the word problem, or the solution
// alone. The hint counts the pictures: a sum on through both groups, a difference by crossing out those taken away.
class CountedStory final : public CounterStoryWindow {
 public:
  explicit CountedStory(Classroom& classroom)
      : CounterStoryWindow(classroom, {.Instruction = "Quan sát tranh rồi giải bài toán:",
                                       .Input = InputPanel(TeacherPanel::CounterStory)}) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    DrawCounterStory(problem, Tables(), Random());
    problem.HectareLitreFlag = 0;
  }

  // The teacher's numbers are told in a story drawn here, unless the teacher drew one with them.
  void OpenTeacherInput() override {
    if (!AskTeacher()) return;
    Problem problem = Context().CurrentProblem;
    if (problem.HectareLitreFlag != kStoryKept) DrawCounterStory(problem, Tables(), Random());
    problem.HectareLitreFlag = 0;
    Pose(problem);
  }

  void LayOutProblem(const Problem& problem) override {
    tags_ = nullptr;
    answer_ = nullptr;
    Frame().SetKeypad(kFormKeypad);
    const std::optional<CounterStory> told = TellOrShowFault(problem, problem.Operand1, problem.Operand2);
    if (!told) return;
    const CounterStory story = *told;
    const double trays_bottom = LayOutCounters(story, AddStory(Work(), story.Text).Area().bottom() + kGap);

    SetWorkAnswer(QPointF(0, trays_bottom + kGap), story, [story] { return story; });
  }

  // Two rows of pictures in each group, both groups as wide as five columns when neither has more than ten.
  double LayOutCounters(const CounterStory& story, double top) {
    const std::array counts{story.FirstGroup(), story.SecondGroup()};
    const auto columns = [](Whole count) { return std::max<Whole>((count + 1) / kRows, 1); };
    const bool wide = std::max(counts[0], counts[1]) > 2 * kBoardColumns;
    const auto width = [&](Whole count) { return (wide ? columns(count) : kBoardColumns) * kCell + 100; };
    const double total = width(counts[0]) + kTrayGap + width(counts[1]);
    double left = (kWidth - total) / 2;
    tags_ = nullptr;
    std::array<Tray*, 2> trays{};
    for (int group : {0, 1}) {
      trays[group] = &Named(group == 0 ? "picTH1" : "picTH2",
                            Work().Add<Tray>(QRectF(left, top, width(counts[group]), kTrayHeight)));
      left += width(counts[group]) + kTrayGap;
    }
    tags_ = &Named("TimerDem", Work().Add<CountingTags>());
    Whole counted = 0;
    for (int group : {0, 1}) {
      Tray& tray = *trays[group];
      const Whole count = counts[group];
      const double grid_width = columns(count) * kCell;
      const QPointF origin((tray.Rect().width() - grid_width) / 2, (kTrayHeight - kRows * kCell) / 2);
      for (Whole i = 0; i < count; ++i) {
        const QPointF cell = origin + QPointF((i % columns(count)) * kCell, (i / columns(count)) * kCell);
        const QRectF picture(cell + QPointF((kCell - kCounter) / 2, (kCell - kCounter) / 2),
                             QSizeF(kCounter, kCounter));
        tray.Add<PictureItem>(story.Picture, picture);
        const QPointF tag = tray.mapToParent(picture.center() + QPointF(kCounter / 4, kCounter / 4));
        story.Adds || group == 1 ? tags_->AddNumber(++counted, tag) : tags_->AddCross(tag);
      }
    }
    return top + kTrayHeight;
  }

  void ShowHint() override {
    ChargeHint();
    if (tags_) tags_->Start();
  }

  void StopActivity() override {
    if (tags_) tags_->Reset();
  }

  CountingTags* tags_ = nullptr;
};

// A teacher's board: pictures dragged into two groups make the numbers of a word problem, which the class then
// solves. In a subtraction the first group is what is taken away and the second what is left. Nothing is scored.
class CounterStoryBoard final : public CounterStoryWindow {
 public:
  explicit CounterStoryBoard(Classroom& classroom)
      : CounterStoryWindow(classroom, {.Instruction = "Kéo hình vào hai nhóm rồi giải bài toán:",
                                       .Buttons = ButtonStyle::BoardButtonSet,
                                       .TitleRole = Role::Teacher,
                                       .MakesOwnProblems = true,
                                       .ChecksEmptyAnswer = true,
                                       .AlwaysShowsSolution = true,
                                       .IsScored = false}) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    problem.OperationCode = Random().RandomBetween(0, 1);
    problem.QuestionSubType = Random().RandomBetween(object_group::kAnimals, kObjectGroupCount);
    DrawCounterStory(problem, Tables(), Random());
  }

  void LayOutProblem(const Problem& problem) override {
    answer_ = nullptr;
    pictures_ = nullptr;
    story_label_ = nullptr;
    Frame().SetKeypad(kFormKeypad);
    const std::optional<CounterStory> told = TellOrShowFault(problem, 0, 0);
    if (!told) return;
    // The story takes the room of its longest numbers, those of two full groups.
    const Whole most = 2 * kBoardColumns * kRows;
    story_label_ = &AddStory(Work(), TellCounterStory(problem, Tables(), most, most)->Text);
    story_label_->SetText(told->Text);
    // The story is told once the groups are made and the form of the work is chosen.
    story_label_->hide();
    const double top = story_label_->Area().bottom() + kGap;
    const auto locked = [this] { return IsTypingLocked() || (answer_ && answer_->IsChosen()); };
    pictures_ = &Work().Add<DragBoard>(DragBoard::Rules{.CrossesBoxes = true,
                                                        .Bin = Frame().FindButton(Command::Recycle),
                                                        .IsLocked = locked,
                                                        .IsBinLocked = locked,
                                                        .OnDrop = [this](int) { ShowCounts(); },
                                                        .OnRemove = [this] { ShowCounts(); }});
    Named("imgSelect", *pictures_);
    pictures_->AddPalette(QRectF(0, top, kPaletteWidth, kTrayHeight), {told->Picture, told->Picture});
    const double box_width = kBoardColumns * kCell;
    const double left = kPaletteWidth + kTrayGap;
    pictures_->AddBox(QRectF(left, top, box_width, kTrayHeight), kBoardColumns, kRows);
    pictures_->AddBox(QRectF(left + box_width + kTrayGap, top, box_width, kTrayHeight), kBoardColumns, kRows);

    SetWorkAnswer(QPointF(0, top + kTrayHeight + kGap), *told, [this] { return Story(); });
    answer_->SetPreparation([this](Hand& hand) { pictures_->Demonstrate(hand); });
  }

  // The numbers that the groups make: a + b, or (a + b) − a, which leaves b.
  CounterStory Story() {
    const Whole a = pictures_->Count(0);
    const Whole b = pictures_->Count(1);
    const Problem& problem = ShownProblem();
    const bool adds = OperationCoded(problem.OperationCode) == Operation::Add;
    return *TellCounterStory(problem, Tables(), adds ? a : a + b, adds ? b : a);
  }

  void ShowCounts() {
    if (story_label_) story_label_->SetText(Story().Text);
  }

  void FormChosen() override {
    if (story_label_) story_label_->show();
  }

  void OnButton(Command command) override {
    if (command == Command::Recycle) {
      if (pictures_) pictures_->RemoveSelectedPicture();
      return;
    }
    ExerciseWindow::OnButton(command);
  }

  // Nothing is checked before the form of the work is chosen.
  std::optional<bool> CheckAnswer() override {
    if (!answer_ || !answer_->IsChosen()) return std::nullopt;
    return ExerciseWindow::CheckAnswer();
  }

  DragBoard* pictures_ = nullptr;
  Label* story_label_ = nullptr;
};

}  // namespace

void AddCounterWindows(ExerciseList& list) {
  list.Add<CountedStory>("frmTQType1_HS");
  list.Add<CounterStoryBoard>("frmTQType1_GV");
}

}  // namespace quorvia
