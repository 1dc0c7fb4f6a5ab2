#include <QPainter>

#include "exercises/drawing/drawing_exercises.h"
#include "exercises/drawing/drawing_layout.h"
#include "exercises/drawing/figure_patterns.h"
#include "platform/rectangles.h"
#include "services/blocks/drawing/drawing_board.h"
#include "services/blocks/drawing/point_letters.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"

namespace quorvia {
namespace {

// The board's part below its question, in the design's twips moved up by its top.
constexpr QRectF kView{0, 500, 10320, 5500};
constexpr QRectF kBand{100, -200, 10180, 5700};
constexpr QRectF kAnswerFrame{270, 265, 3930, 4920};
constexpr double kAnswerWidth = 40;
constexpr double kAnswerDot = 25;
constexpr double kAnswerShrink = 0.9;
constexpr double kFrameLine = 30;

QPointF OnBoard(QPointF design) { return design - kView.topLeft(); }

// The worked answer on the left half of the board: the pattern's dots with lines that make just so many figures, and
// their letters, as large as the board's, where they keep clear of the lines.
class WorkedAnswerPanel final : public Item, public LetteredDrawing {
 public:
  WorkedAnswerPanel(Item* parent, const FigurePattern& pattern, std::vector<int> lines)
      : Item(parent, kAnswerFrame), pattern_(pattern), lines_(std::move(lines)) {}

  // Placed for the size at which the board is shown, all together, so that in a crowded corner none takes the only
  // clear place of another.
  const LetterPlaces& Letters() const override {
    letters_.SetStyle(PointLetterTextIn(*this));
    letters_.Clear(Inset(Rect(), kFrameLine));
    for (const int line : lines_) {
      letters_.AddLine(QLineF(At(pattern_.AnswerLines[line].first), At(pattern_.AnswerLines[line].second)),
                       kAnswerWidth);
    }
    std::vector<LetterPlaces::Wanted> wanted;
    for (const int dot : pattern_.Shown) {
      letters_.AddDot(At(dot), kAnswerDot);
      wanted.push_back({.Point = At(dot),
                        .Letter = PointLetter(dot),
                        .Towards = pattern_.Dots[dot].Letter - pattern_.Dots[dot].Point});
    }
    letters_.PlaceTogether(wanted);
    return letters_;
  }

 private:
  // Drawn a little smaller than the pattern's places, about the frame's middle, so that the letters of the outer dots
  // stand inside the frame.
  QPointF At(int dot) const {
    const QPointF middle = Rect().center();
    return middle + (OnBoard(pattern_.Dots[dot].AnswerPoint) - kAnswerFrame.topLeft() - middle) * kAnswerShrink;
  }

  void Paint(QPainter& painter) override {
    painter.setPen(QPen(palette::kSolution.OnBoard, kFrameLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(Rect(), 120, 120);
    painter.setPen(QPen(palette::kSolution.OnBoard, kAnswerWidth, Qt::SolidLine, Qt::RoundCap));
    for (const int line : lines_) {
      painter.drawLine(QLineF(At(pattern_.AnswerLines[line].first), At(pattern_.AnswerLines[line].second)));
    }
    for (const int dot : pattern_.Shown) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(colour::kRed);
      painter.drawEllipse(At(dot), kAnswerDot, kAnswerDot);
    }
    Letters().DrawAll(painter, palette::kSolution.OnBoard);
  }

  static QString PointLetter(int dot) { return DotBoard().Letter(dot); }

  const FigurePattern& pattern_;
  std::vector<int> lines_;
  mutable LetterPlaces letters_;
};

// The figures of the pattern whose sides are all joined, counted. A wrong check, and the hint, show a worked answer
// beside the dots; the hint then stops the drawing.
class FigureCount final : public Answer {
 public:
  FigureCount(DrawingBoard& board, const FigurePattern& pattern, Whole wanted, Item& worked,
              std::vector<PointPair> worked_strokes, std::function<bool()> is_locked)
      : board_(board), pattern_(pattern), wanted_(wanted), worked_(worked), worked_strokes_(std::move(worked_strokes)) {
    board_.SetRules({.Band = kBand,
                     .MayStart = [this, is_locked = std::move(is_locked)] { return !hinted_ && !is_locked(); },
                     .OnStroke = {},
                     .OnMarkClick = {}});
  }

  bool IsEntered() const override { return !board_.Model().Segments().empty(); }
  bool Mark() override {
    const bool right = Counted(board_.Model()) == wanted_;
    if (right) worked_.hide();
    return right;
  }
  void Hint() override {
    if (hinted_ || Counted(board_.Model()) == wanted_) return;
    worked_.show();
    hinted_ = true;
    board_.DropStroke();
  }
  void ShowSolution() {
    if (!hinted_) worked_.show();
  }
  void Clear() override {
    board_.Model().Clear();
    worked_.hide();
    hinted_ = false;
    board_.DropStroke();
  }

  void Demonstrate(Hand& hand, Attempt attempt) override {
    std::vector<PointPair> strokes = worked_strokes_;
    if (attempt == Attempt::Spoiled) strokes = Spoiled(strokes);
    for (const auto& [from, to] : strokes) {
      if (board_.Model().AreJoined(from, to)) continue;
      board_.Stroke(hand, from, to);
      hand.Note(board_.Model().Letter(from) + board_.Model().Letter(to));
    }
  }

 private:
  Whole Counted(const DotBoard& model) const { return model.CountComplete(pattern_.Candidates); }

  Whole CountAfter(const std::vector<PointPair>& strokes) const {
    DotBoard model = board_.Model();
    model.Clear();
    for (const auto& [from, to] : strokes) model.Draw(from, to, Ink::Entry);
    return Counted(model);
  }

  // One stroke fewer, or one more, so that the count comes out otherwise.
  std::vector<PointPair> Spoiled(const std::vector<PointPair>& strokes) const {
    for (int left_out = static_cast<int>(strokes.size()) - 1; left_out >= 0; --left_out) {
      std::vector<PointPair> fewer = strokes;
      fewer.erase(fewer.begin() + left_out);
      if (CountAfter(fewer) != wanted_) return fewer;
    }
    for (const int a : pattern_.Shown) {
      for (const int b : pattern_.Shown) {
        std::vector<PointPair> more = strokes;
        more.emplace_back(a, b);
        if (a < b && CountAfter(more) != wanted_) return more;
      }
    }
    return strokes;
  }

  DrawingBoard& board_;
  const FigurePattern& pattern_;
  Whole wanted_;
  Item& worked_;
  std::vector<PointPair> worked_strokes_;
  bool hinted_ = false;
};

// A pattern of dots, which the pupil joins into so many triangles, squares, rectangles or rhombuses.
class FigureJoining final : public ExerciseWindow {
 public:
  explicit FigureJoining(Classroom& classroom)
      : ExerciseWindow(classroom, {.Layout = drawing::kLayout,
                                   .Keypad = keypad::kNone,
                                   .Input = InputPanel(TeacherPanel::FiguresFromDots),
                                   .MakesOwnProblems = true,
                                   .Lock = TypingLock::FeedbackAnimation}) {}

 private:
  // Only the teacher asks for rhombuses.
  void MakeFormProblem(Problem& problem) override {
    problem.ProblemVariant = Random().RandomBetween(1, 3);
    problem.QuestionType = Random().RandomItem(FigureCounts(static_cast<JoinedFigure>(problem.ProblemVariant)));
    ChoosePattern(problem);
  }

  void ChoosePattern(Problem& problem) {
    // A triangle is joined in one of two patterns.
    problem.ProblemOption =
        problem.ProblemVariant == static_cast<Whole>(JoinedFigure::Triangle) ? Random().RandomBetween(1, 2) : 1;
  }

  void OpenTeacherInput() override {
    if (!AskTeacher()) return;
    ChoosePattern(Context().CurrentProblem);
    Pose(Context().CurrentProblem);
  }

  void LayOutProblem(const Problem& problem) override {
    const auto kind = static_cast<JoinedFigure>(std::clamp<Whole>(problem.ProblemVariant, 1, 4));
    const int choice = static_cast<int>(problem.ProblemOption);
    pattern_ = PatternOf(kind, choice);
    Frame().SetInstruction(FigureQuestion(kind, problem.QuestionType));

    std::vector<GridPoint> points;
    std::vector<DrawingBoard::Dot> dots;
    for (int i = 0; i < std::ssize(pattern_.Dots); ++i) {
      const PatternDot& dot = pattern_.Dots[i];
      points.push_back(dot.Grid);
      dots.push_back({.At = OnBoard(dot.Point),
                      .IsShown = std::ranges::find(pattern_.Shown, i) != pattern_.Shown.end(),
                      .LetterOffset = dot.Letter - dot.Point});
    }
    auto& board = Named("Pic", Page().Add<DrawingBoard>(QRectF({}, kView.size()), points, dots));
    const std::vector<int> lines = WorkedAnswer(kind, choice, problem.QuestionType);
    auto& worked = Named("ShDA", board.Add<WorkedAnswerPanel>(pattern_, lines));
    worked.hide();
    SetAnswer<FigureCount>(board, pattern_, problem.QuestionType, worked, WorkedStrokes(pattern_, lines),
                           [this] { return IsTypingLocked(); });
    drawing::FitIntoRoom(board, BelowInstruction(drawing::kRoom));
  }

  void ShowCorrectAnswer(bool shown) override {
    if (shown) static_cast<FigureCount*>(CurrentAnswer())->ShowSolution();
  }

  FigurePattern pattern_;
};

}  // namespace

void AddFigureJoining(ExerciseList& list) { list.Add<FigureJoining>("frmNoiHinhYC"); }

}  // namespace quorvia
