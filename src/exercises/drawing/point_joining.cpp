#include "core/numbers/points.h"
#include "exercises/drawing/drawing_exercises.h"
#include "exercises/drawing/drawing_layout.h"
#include "services/blocks/drawing/drawing_board.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

// The grid of 10 by 6 dots, in the twips of the board's part that is shown.
constexpr int kColumns = 10;
constexpr int kRows = 6;
constexpr QRectF kView{0, 0, 8440, 4650};
constexpr QPointF kFirstDot{410, 450};
constexpr QSizeF kStep{840, 800};
constexpr QRectF kBand{0, -850, 8440, 5500};

GridPoint GridOf(Whole dot) { return {static_cast<int>(dot % kColumns), static_cast<int>(dot / kColumns)}; }

QPointF PlaceOf(GridPoint point) {
  return kFirstDot + QPointF(point.Column * kStep.width(), point.Row * kStep.height());
}

// How many points a number of segments is asked of.
Whole PointCountFor(Whole segments, RandomSource& random) {
  if (segments == 1) return random.RandomBetween(3, 4);
  if (segments == 2) return random.RandomBetween(3, 5);
  return random.RandomBetween(4, 6);
}

// Dots of the grid, no three of them on one line.
std::vector<Whole> ScatteredDots(Whole count, RandomSource& random) {
  std::vector<Whole> dots;
  std::vector<GridPoint> placed;
  while (std::ssize(dots) < count) {
    const Whole dot = random.RandomBetween(0, kColumns * kRows - 1);
    if (std::ranges::find(dots, dot) != dots.end() || IsInLineWithTwo(GridOf(dot), placed)) continue;
    dots.push_back(dot);
    placed.push_back(GridOf(dot));
  }
  return dots;
}

// The pupil's segments, counted. A check that finds too few adds the missing ones and one that finds too many puts
// crosses on the last ones, with which the pupil erases them; the hint does the same and then stops the drawing,
// and the segments that it finds too many no longer count.
class SegmentCount final : public Answer {
 public:
  SegmentCount(DrawingBoard& board, Whole wanted, RandomSource& random, std::function<bool()> is_locked)
      : board_(board), wanted_(wanted), random_(random), is_locked_(std::move(is_locked)) {
    board_.SetRules({.Band = kBand,
                     .MayStart = [this] { return !hinted_ && !is_locked_(); },
                     .OnStroke = [](int) {},
                     .OnMarkClick =
                         [this](int segment) {
                           if (!is_locked_()) board_.Model().EraseMarked(segment);
                         }});
  }

  bool IsEntered() const override { return !board_.Model().Segments().empty(); }
  bool Mark() override { return Counted() == wanted_; }

  void Hint() override {
    if (!std::exchange(hinted_, true)) Correct(Ink::Surplus);
    board_.DropStroke();
  }

  void ShowSolution() {
    if (!hinted_) Correct(Ink::Entry);
  }

  void Clear() override {
    board_.Model().Clear();
    hinted_ = false;
    board_.DropStroke();
  }

  void Demonstrate(Hand& hand, Attempt attempt) override {
    Whole count = wanted_;
    if (attempt == Attempt::Spoiled) count += wanted_ > 1 && hand.Choose(2) == 0 ? -1 : 1;
    for (Whole drawn = 0; drawn < count; ++drawn) {
      const std::vector<std::pair<int, int>> pairs = FreePairs();
      const auto [from, to] = pairs[hand.Choose(static_cast<int>(pairs.size()))];
      board_.Stroke(hand, from, to);
      hand.Note(board_.Model().Letter(from) + board_.Model().Letter(to));
    }
  }

 private:
  Whole Counted() const { return board_.Model().ShownCount() - board_.Model().ShownCount(Ink::Surplus); }

  std::vector<std::pair<int, int>> FreePairs() const {
    std::vector<std::pair<int, int>> pairs;
    const DotBoard& model = board_.Model();
    for (int a = 0; a < model.Count(); ++a) {
      for (int b = a + 1; b < model.Count(); ++b) {
        if (!model.AreJoined(a, b)) pairs.emplace_back(a, b);
      }
    }
    return pairs;
  }

  // Adds the segments that are missing, or crosses out the shown ones that are too many, the last first; those
  // take `surplus` as their colour.
  void Correct(Ink surplus) {
    DotBoard& model = board_.Model();
    Whole missing = wanted_ - model.ShownCount();
    for (; missing > 0; --missing) {
      const std::vector<std::pair<int, int>> pairs = FreePairs();
      if (pairs.empty()) break;
      const auto [from, to] = random_.RandomItem(pairs);
      model.Draw(from, to, Ink::Solution);
    }
    for (int i = static_cast<int>(model.Segments().size()) - 1; i >= 0 && missing < 0; --i) {
      Segment& segment = model.SegmentAt(i);
      if (!segment.IsShown) continue;
      model.Mark(i);
      if (surplus == Ink::Surplus) segment.Colour = Ink::Surplus;
      ++missing;
    }
    board_.Refresh();
  }

  DrawingBoard& board_;
  Whole wanted_;
  RandomSource& random_;
  std::function<bool()> is_locked_;
  bool hinted_ = false;
};

// Scattered points, which the pupil joins into so many segments.
class PointJoining final : public ExerciseWindow {
 public:
  explicit PointJoining(Classroom& classroom)
      : ExerciseWindow(classroom, {.Layout = drawing::kLayout,
                                   .Keypad = keypad::kNone,
                                   .Input = InputPanel(TeacherPanel::SegmentsBetweenPoints),
                                   .MakesOwnProblems = true,
                                   .Lock = TypingLock::FeedbackAnimation}) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    problem.ProblemVariant = Random().RandomBetween(1, 5);
    DrawPoints(problem);
  }

  void DrawPoints(Problem& problem) {
    problem.ItemList = ScatteredDots(PointCountFor(problem.ProblemVariant, Random()), Random());
  }

  void OpenTeacherInput() override {
    if (!AskTeacher()) return;
    DrawPoints(Context().CurrentProblem);
    Pose(Context().CurrentProblem);
  }

  void LayOutProblem(const Problem& problem) override {
    Frame().SetInstruction(QString("Hãy nối các điểm thành %1 đoạn thẳng").arg(problem.ProblemVariant));
    std::vector<GridPoint> points;
    std::vector<DrawingBoard::Dot> dots;
    for (const Whole dot : problem.ItemList) {
      points.push_back(GridOf(dot));
      dots.push_back({.At = PlaceOf(points.back())});
    }
    board_ = &Named("Pic", Page().Add<DrawingBoard>(kView, points, dots));
    SetAnswer<SegmentCount>(*board_, problem.ProblemVariant, Random(), [this] { return IsTypingLocked(); });
    board_->SetGrid({.Origin = kFirstDot, .Step = kStep, .Columns = kColumns, .Rows = kRows});
    drawing::FitIntoRoom(*board_, BelowInstruction(drawing::kRoom));
  }

  void ShowCorrectAnswer(bool shown) override {
    if (shown) static_cast<SegmentCount*>(CurrentAnswer())->ShowSolution();
  }

  DrawingBoard* board_ = nullptr;
};

}  // namespace

void AddPointJoining(ExerciseList& list) { list.Add<PointJoining>("frmNoiDiemDT"); }

}  // namespace quorvia
