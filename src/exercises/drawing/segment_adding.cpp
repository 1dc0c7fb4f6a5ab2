/*
 * Shows a closed figure on a dot board, takes the segments that the pupil adds and judges them
 * against a chosen layout. The window turns a problem into a layout and a question, builds the
 * board from them and gives both to the answer, which works on the board's model. That model holds
 * the figure's own sides first and the added segments after them, so counting, marking and
 * correcting start from one stored index. Redrawing the figure renews that index.
 */
#include "core/geometry/added_segments.h"
#include "exercises/drawing/drawing_exercises.h"
#include "exercises/drawing/drawing_layout.h"
#include "services/blocks/drawing/drawing_board.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

// The part of the design's board that the figures use.
constexpr QRectF kView{900, 1100, 6900, 4300};
// Reaches past the view's 6900 by 4300 on each side: 800 to the left and above, 740 to the right
// (-800 + 8440 = 7640) and 600 below.
constexpr QRectF kBand{-800, -800, 8440, 5700};

// Segments added to a figure, judged by the shapes they split it into. A wrong check and the hint cross out the
// wrong ones, which a click then erases, and draw the right ones that are missing; the hint also stops the drawing.
class AddedSegments final : public Answer {
 public:
  AddedSegments(DrawingBoard& board, const AddingLayout& layout, std::function<bool()> is_locked)
      : board_(board), layout_(layout), is_locked_(std::move(is_locked)) {
    // These callbacks hold `this`, so the board must not call them once the answer is gone. The
    // limit counts shown segments alone, so one that is no longer shown frees a place for another.
    board_.SetRules({.Band = kBand,
                     .MayStart = [this] { return !hinted_ && !is_locked_() && AddedCount() < layout_.Limit; },
                     .OnStroke = {},
                     .OnMarkClick =
                         [this](int segment) {
                           // A hint does not block this as it blocks drawing: the marks it makes
                           // still have to be erasable.
                           if (!is_locked_()) board_.Model().EraseMarked(segment);
                         }});
    DrawFigure();
  }

  bool IsEntered() const override { return AddedCount() > 0; }
  bool Mark() override { return IsRightAddition(board_.Model(), first_added_, layout_); }

  void Hint() override {
    // The exchange lets only the first hint correct the drawing; a later one just drops an
    // unfinished stroke.
    if (!std::exchange(hinted_, true)) Correct();
    board_.DropStroke();
  }
  void ShowSolution() {
    // After a hint the corrections are already on the board.
    if (!hinted_) Correct();
  }
  void Clear() override {
    hinted_ = false;
    board_.DropStroke();
    DrawFigure();
  }

  void Demonstrate(Hand& hand, Attempt attempt) override {
    std::vector<PointPair> strokes = layout_.RightSets.front();
    if (attempt == Attempt::Spoiled) {
      // A spoiled answer still uses the full limit: with a limit of 2, the first right stroke
      // stays and the second is a wrong one.
      strokes.resize(layout_.Limit - 1);
      strokes.push_back(WrongPair(strokes));
    }
    for (const auto& [from, to] : strokes) {
      board_.Stroke(hand, from, to);
      hand.Note(board_.Model().Letter(from) + board_.Model().Letter(to));
    }
  }

 private:
  int AddedCount() const {
    const std::vector<Segment>& segments = board_.Model().Segments();
    return static_cast<int>(
        std::count_if(segments.begin() + first_added_, segments.end(), [](const Segment& s) { return s.IsShown; }));
  }

  void DrawFigure() {
    DotBoard& model = board_.Model();
    model.Clear();
    const int count = model.Count();
    // The remainder closes the figure: four dots give 0-1, 1-2, 2-3 and 3-0.
    for (int i = 0; i < count; ++i) model.Draw(i, (i + 1) % count, Ink::Given);
    // Must be read after the sides are drawn and before anything is added, or sides would be
    // judged as the pupil's segments.
    first_added_ = static_cast<int>(model.Segments().size());
    board_.Refresh();
  }

  // Marks the wrong additions first, then draws the first right set unless some right set is
  // already joined in full. A pupil who finished another right set but added a stray segment thus
  // gets only the cross.
  void Correct() {
    DotBoard& model = board_.Model();
    for (int i = first_added_; i < std::ssize(model.Segments()); ++i) {
      if (model.Segments()[i].IsShown && !CoversRightPair(model, model.Segments()[i], layout_)) model.Mark(i);
    }
    const bool is_complete = std::ranges::any_of(layout_.RightSets, [&](const std::vector<PointPair>& set) {
      return std::ranges::all_of(set, [&](const PointPair& pair) { return model.AreJoined(pair.first, pair.second); });
    });
    const std::vector<PointPair>& solution = layout_.RightSets.front();
    for (int i = 0; i < std::ssize(solution) && !is_complete; ++i) {
      model.Draw(solution[i].first, solution[i].second, Ink::Solution);
    }
    board_.Refresh();
  }

  // A pair that may still be drawn after `strokes` and leaves the answer wrong.
  PointPair WrongPair(const std::vector<PointPair>& strokes) const {
    // Tried on a copy, so that the strokes leave the real board unchanged.
    DotBoard trial = board_.Model();
    for (const auto& [from, to] : strokes) trial.Draw(from, to, Ink::Entry);
    for (int a = 0; a < trial.Count(); ++a) {
      for (int b = a + 1; b < trial.Count(); ++b) {
        if (trial.AreJoined(a, b) || CoversRightPair(trial, {.From = a, .To = b}, layout_)) continue;
        return {a, b};
      }
    }
    return {0, 0};
  }

  DrawingBoard& board_;
  // Held by reference: the layout must outlive this answer.
  const AddingLayout& layout_;
  std::function<bool()> is_locked_;
  int first_added_ = 0;
  bool hinted_ = false;
};

// A figure through red points, to which the pupil adds segments that split it into the shapes asked for.
class SegmentAdding final : public ExerciseWindow {
 public:
  explicit SegmentAdding(Classroom& classroom)
      : ExerciseWindow(classroom, {.Layout = drawing::kLayout,
                                   .Keypad = keypad::kNone,
                                   .Input = InputPanel(TeacherPanel::SegmentAdding),
                                   .MakesOwnProblems = true,
                                   .Lock = TypingLock::FeedbackAnimation}) {}

 private:
  // ProblemVariant is the layout; the layout of two questions asks the one in QuestionType.
  void MakeFormProblem(Problem& problem) override {
    problem.ProblemVariant = Random().RandomBetween(1, kAddingLayouts);
    problem.QuestionType = problem.ProblemVariant == kLayoutOfTwoQuestions
                               ? Random().RandomBetween(kAsksTwoTriangles, kAsksTriangleAndSquare)
                               : 0;
  }

  void LayOutProblem(const Problem& problem) override {
    // Stored values may be out of range: a variant of 0 becomes layout 1, and a question type
    // other than the triangle and square is read as two triangles.
    const int layout = static_cast<int>(std::clamp<Whole>(problem.ProblemVariant, 1, kAddingLayouts));
    const int question = problem.QuestionType == kAsksTriangleAndSquare ? kAsksTriangleAndSquare : kAsksTwoTriangles;
    const AddingLayout& figure = AddingLayoutOf(layout, question);
    Frame().SetInstruction(AddingQuestion(layout, question).trimmed());
    std::vector<DrawingBoard::Dot> dots;
    for (int i = 0; i < std::ssize(figure.Places); ++i) {
      // Places are given in the design's coordinates, the board's start at its own corner: (1340,
      // 1610) becomes (440, 510). The grid's origin below is shifted likewise.
      dots.push_back({.At = figure.Places[i] - kView.topLeft(),
                      .HasRing = std::ranges::find(figure.WithoutRing, i) == figure.WithoutRing.end(),
                      .ShowsLetter = false});
    }
    auto& board = Named("Pic", Page().Add<DrawingBoard>(QRectF({}, kView.size()), GridPointsOf(figure), dots));
    board.SetGrid({.Origin = QPointF(1340, 1610) - kView.topLeft(), .Step{840, 797.5}, .Columns = 8, .Rows = 5});
    SetAnswer<AddedSegments>(board, figure, [this] { return IsTypingLocked(); });
    drawing::FitIntoRoom(board, BelowInstruction(drawing::kRoom));
  }

  void ShowCorrectAnswer(bool shown) override {
    // The cast relies on LayOutProblem having set an AddedSegments as the answer. Hiding the
    // solution changes nothing here.
    if (shown) static_cast<AddedSegments*>(CurrentAnswer())->ShowSolution();
  }
};

}  // namespace

void AddSegmentAdding(ExerciseList& list) { list.Add<SegmentAdding>("frmKeThemDT"); }

}  // namespace quorvia
