#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "core/numbers/random_lists.h"
#include "exercises/drawing/drawing_exercises.h"
#include "exercises/drawing/drawing_layout.h"
#include "platform/rectangles.h"
#include "services/blocks/drawing/drawing_board.h"
#include "services/blocks/drawing/drawing_tools.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

constexpr TypeScale kType = type::kOrdinary;

// The board's part below its question, in the design's twips moved up by its top, with a column right of the dots
// where the set squares rest. Dot k stands in column k mod 10 and row k div 10.
constexpr QRectF kView{0, 700, 11300, 5345};
constexpr int kColumns = 10;
constexpr int kRows = 6;
constexpr QPointF kFirstDot{510, 1600};
constexpr QSizeF kStep{840, 800};
// Out of these the pupil's stroke is dropped: between dots, and of the line through a point.
constexpr QRectF kDotBand{100, 300, 8440, 5460};
constexpr QRectF kLineBand{30, 30, 9260, 5750};
constexpr QPointF kSetSquares[] = {{9500, 2300}, {9500, 3900}};
constexpr QPointF kRuler{480, 5000};
constexpr int kFirstSetSquarePosition = 4;
constexpr int kSegmentsAsked = 2;
// A point placed this near C, across and down, is put onto C.
constexpr double kOntoC = 100;
// Each end of a segment through C keeps this near to C's column, or row.
constexpr double kAcross = 40;
// How far beyond C, or beyond AB, the robot ends a segment: so far from every point that each letter plainly names
// its own.
constexpr double kBeyond = 600;
constexpr QRectF kNote{300, 5690, 6800, 360};
constexpr TextStyle kNoteText{.Points = kType.Note(), .Colour = colour::kGold, .Typeface = Face::Sans};
constexpr QPointF kLetterOffset{-190, -190};
constexpr double kLineWidth = 40;
constexpr double kPointRadius = 22;
constexpr double kRingRadius = 60;

enum class DrawKind { ThroughPoint = 1, Joining = 2 };

GridPoint GridOf(Whole dot) { return {static_cast<int>(dot % kColumns), static_cast<int>(dot / kColumns)}; }
QPointF PlaceOf(GridPoint point) {
  return kFirstDot + QPointF(point.Column * kStep.width(), point.Row * kStep.height()) - kView.topLeft();
}
QRectF OnBoard(const QRectF& design) { return design.translated(-kView.topLeft()); }

LineRelation RelationOf(const Problem& problem) {
  return problem.ProblemKind == static_cast<Whole>(LineRelation::Parallel) ? LineRelation::Parallel
                                                                           : LineRelation::Perpendicular;
}
DrawKind DrawKindOf(const Problem& problem) {
  return problem.QuestionType == static_cast<Whole>(DrawKind::Joining) ? DrawKind::Joining : DrawKind::ThroughPoint;
}

// The points of a segment through C: A and B begin the first row that C is not in, B one column right of C; D is
// where the hint's segment meets or leaves C's column (perpendicular) or row (parallel).
struct ThroughPointFigure {
  GridPoint A, B, C, D;

  static ThroughPointFigure Of(Whole c_dot, LineRelation relation) {
    ThroughPointFigure figure;
    figure.C = GridOf(std::clamp<Whole>(c_dot, 0, kColumns * (kRows - 1) - 1));
    figure.C.Column = std::min(figure.C.Column, kColumns - 2);
    const int ab_row = figure.C.Row == 0 ? 1 : 0;
    figure.A = {0, ab_row};
    figure.B = {figure.C.Column + 1, ab_row};
    if (relation == LineRelation::Perpendicular) {
      figure.D = {figure.C.Column, figure.C.Row > ab_row ? ab_row : figure.C.Row + 2};
    } else {
      figure.D = {figure.C.Column == 0 ? 1 : 0, figure.C.Row};
    }
    return figure;
  }
};

// The two points that the pupil places on the board, and the line from the first, which follows the pointer until
// the second is placed. Either point placed near C is put onto C, so that a segment may begin or end there. Their
// letters E and F stand above left of them, as the board's: the board places them together with its own, so that
// each keeps clear of the others and of everything drawn.
class PointsAndLine final : public Item {
 public:
  struct Point {
    QPointF At;
    bool IsC = false;
  };

  // `c` is where C stands.
  PointsAndLine(Item* parent, DrawingBoard& board, QPointF c, std::function<bool()> may_draw)
      : Item(parent, parent->Rect()), board_(board), c_(c), may_draw_(std::move(may_draw)) {
    board_.SetDrawnOver([this](LetterPlaces& letters, std::vector<LetterPlaces::Wanted>& wanted) {
      for (const Point& point : points_) letters.AddDot(point.At, kRingRadius);
      if (points_.size() == 2) letters.AddLine(QLineF(points_[0].At, points_[1].At), kLineWidth);
      for (int i = 0; i < std::ssize(points_); ++i) {
        if (!points_[i].IsC) {
          wanted.push_back({.Point = points_[i].At, .Letter = i == 0 ? "E" : "F", .Towards = kLetterOffset});
        }
      }
    });
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::AllButtons);
  }

  const std::vector<Point>& Points() const { return points_; }
  bool IsLineOpen() const { return is_open_; }
  void Clear() {
    points_.clear();
    is_open_ = false;
    setCursor(Qt::ArrowCursor);
    Changed();
  }

 private:
  bool IsOnFirst(QPointF at) const {
    return !points_.empty() && SquareAround(points_.front().At, DrawingBoard::kDotTarget).contains(at);
  }

  void mousePressEvent(QGraphicsSceneMouseEvent* event) override {
    const QPointF at = event->pos();
    if (event->button() != Qt::LeftButton || !may_draw_()) return;
    if (points_.empty()) {
      points_.push_back(Placed(at));
    } else if (points_.size() == 1 && !is_open_) {
      if (!IsOnFirst(at)) return;
      is_open_ = true;
      dragged_ = false;
      pointer_ = at;
      setCursor(Qt::CrossCursor);
    } else if (points_.size() == 1 && !IsOnFirst(at)) {
      Close(at);
    }
    Changed();
  }

  void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override {
    if (is_open_ && !IsOnFirst(event->pos())) dragged_ = true;
    Track(event->pos());
  }

  // A line dragged from the first point ends where it is let go.
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override {
    if (is_open_ && dragged_ && event->button() == Qt::LeftButton && !IsOnFirst(event->pos())) Close(event->pos());
  }

  void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override { Track(event->pos()); }
  void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override {
    Track(QPointF(-1, -1) * kView.width());
    Item::hoverLeaveEvent(event);
  }

  void Track(QPointF at) {
    pointer_ = at;
    if (!is_open_) return;
    if (!OnBoard(kLineBand).contains(at)) {
      is_open_ = false;
      setCursor(Qt::ArrowCursor);
    }
    update();
  }

  // The board writes the letters of the points.
  void Changed() {
    update();
    board_.Refresh();
  }

  Point Placed(QPointF at) const {
    const bool is_c = std::abs(at.x() - c_.x()) <= kOntoC && std::abs(at.y() - c_.y()) <= kOntoC;
    return {is_c ? c_ : at, is_c};
  }

  void Close(QPointF at) {
    points_.push_back(Placed(at));
    is_open_ = false;
    setCursor(Qt::ArrowCursor);
    Changed();
  }

  void Paint(QPainter& painter) override {
    painter.setPen(QPen(InkColour(Ink::Entry), kLineWidth, Qt::SolidLine, Qt::RoundCap));
    if (points_.size() == 2) painter.drawLine(QLineF(points_[0].At, points_[1].At));
    if (is_open_) painter.drawLine(QLineF(points_[0].At, pointer_));
    for (const Point& point : points_) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(colour::kRed);
      painter.drawEllipse(point.At, kPointRadius, kPointRadius);
      painter.setBrush(Qt::NoBrush);
      painter.setPen(QPen(colour::kRed.lighter(130), 18));
      painter.drawEllipse(point.At, kRingRadius, kRingRadius);
    }
  }

  DrawingBoard& board_;
  QPointF c_;
  std::function<bool()> may_draw_;
  std::vector<Point> points_;
  bool is_open_ = false;
  bool dragged_ = false;
  QPointF pointer_;
};

// A segment through C, perpendicular or parallel to AB, between two points that the pupil places. The hint draws one
// from D and stops the drawing. Points A, B, C and D are the board's dots 0 to 3.
class SegmentThroughPoint final : public Answer {
 public:
  SegmentThroughPoint(DrawingBoard& board, LineRelation relation, std::function<bool()> is_locked)
      : board_(board), relation_(relation) {
    board_.SetRules({.Band = {}, .MayStart = [] { return false; }, .OnStroke = {}, .OnMarkClick = {}});
    pupil_ = &board_.Add<PointsAndLine>(board_, C(),
                                        [this, is_locked = std::move(is_locked)] { return !hinted_ && !is_locked(); });
    Clear();
  }

  // The line open still is no answer.
  bool IsEntered() const override { return hinted_ || pupil_->Points().size() == 2; }
  bool Mark() override {
    if (hinted_) return true;
    const QPointF ab = board_.PlaceOf(0);
    return PassesThrough(relation_, pupil_->Points()[0].At, pupil_->Points()[1].At, C(), ab.y(), kAcross);
  }

  void Hint() override {
    if (std::exchange(hinted_, true)) return;
    pupil_->Clear();
    board_.ShowDot(3, true);
    board_.Model().Draw(3, 2, Ink::Solution);
    board_.Refresh();
  }

  void Clear() override {
    hinted_ = false;
    pupil_->Clear();
    board_.Model().Clear();
    board_.Model().Draw(0, 1, Ink::Given);
    board_.ShowDot(3, false);
  }

  // Places the first point on C, opens the line on it, and places the second in C's column on AB (perpendicular),
  // beyond it where AB is below C, or along C's row (parallel): far from every other point, or on one, so that each
  // letter plainly names its own. A spoiled line runs along C's row (perpendicular), or ends off it (parallel).
  void Demonstrate(Hand& hand, Attempt attempt) override {
    const QPointF c = C();
    const double ab_y = board_.PlaceOf(0).y();
    const bool spoiled = attempt == Attempt::Spoiled;
    const QPointF e = c;
    QPointF f;
    if (relation_ == LineRelation::Perpendicular) {
      f = spoiled ? c + QPointF(kBeyond, 0) : QPointF(c.x(), ab_y > c.y() ? ab_y + kBeyond : ab_y);
    } else {
      f = {c.x() + kBeyond, c.y() - (spoiled ? 4 * kAcross : 0)};
    }
    hand.Click(*pupil_, e);
    hand.Click(*pupil_, e);
    std::vector<QPointF> path;
    for (int step = 1; step <= 6; ++step) path.push_back(e + (f - e) * step / 6);
    hand.MoveAlong(*pupil_, path);
    hand.Click(*pupil_, f);
    hand.Note("EF");
  }

 private:
  QPointF C() const { return board_.PlaceOf(2); }

  DrawingBoard& board_;
  LineRelation relation_;
  PointsAndLine* pupil_ = nullptr;
  bool hinted_ = false;
};

// Two segments joined from dots, perpendicular or parallel to each other. A third one is taken off again. The hint
// draws a pair that the check accepts and stops the drawing.
class SegmentPair final : public Answer {
 public:
  SegmentPair(DrawingBoard& board, LineRelation relation, std::function<bool()> is_locked)
      : board_(board), relation_(relation) {
    board_.SetRules({.Band = OnBoard(kDotBand),
                     .MayStart = [this, is_locked = std::move(is_locked)] { return !hinted_ && !is_locked(); },
                     .OnStroke =
                         [this](int) {
                           if (std::ssize(board_.Model().Segments()) > kSegmentsAsked) board_.Model().RemoveLast();
                           board_.Refresh();
                         },
                     .OnMarkClick = {}});
  }

  bool IsEntered() const override { return std::ssize(board_.Model().Segments()) >= kSegmentsAsked; }
  bool Mark() override { return IsEntered() && AreRelated(relation_, Drawn(0), Drawn(1)); }
  bool HasHint() const override { return Found().has_value(); }

  void Hint() override {
    board_.DropStroke();
    if (std::exchange(hinted_, true)) return;
    DotBoard& model = board_.Model();
    model.Clear();
    if (const std::optional<StrokePair> pair = Found()) {
      model.Draw(pair->first.first, pair->first.second, Ink::Solution);
      model.Draw(pair->second.first, pair->second.second, Ink::Solution);
    }
    board_.Refresh();
  }

  void Clear() override {
    hinted_ = false;
    board_.DropStroke();
    board_.Model().Clear();
    board_.Refresh();
  }

  // The pair that the hint would draw, or with its second segment swapped for one that the check refuses.
  void Demonstrate(Hand& hand, Attempt attempt) override {
    const std::optional<StrokePair> found = Found();
    if (!found) return;
    std::pair<int, int> second = found->second;
    if (attempt == Attempt::Spoiled) second = Refused(found->first);
    for (const auto& [from, to] : {found->first, second}) {
      board_.Stroke(hand, from, to);
      hand.Note(board_.Model().Letter(from) + board_.Model().Letter(to));
    }
  }

 private:
  GridSegment Drawn(int index) const {
    const Segment& segment = board_.Model().Segments()[index];
    return {board_.Model().At(segment.From), board_.Model().At(segment.To)};
  }

  std::optional<StrokePair> Found() const {
    std::vector<GridPoint> points;
    for (int i = 0; i < board_.Model().Count(); ++i) points.push_back(board_.Model().At(i));
    return FindRelated(relation_, points);
  }

  // A segment after `first` that the check refuses with it and that may still be drawn.
  std::pair<int, int> Refused(std::pair<int, int> first) const {
    DotBoard trial = board_.Model();
    trial.Draw(first.first, first.second, Ink::Entry);
    const GridSegment drawn{trial.At(first.first), trial.At(first.second)};
    for (int a = 0; a < trial.Count(); ++a) {
      for (int b = a + 1; b < trial.Count(); ++b) {
        if (!trial.AreJoined(a, b) && !AreRelated(relation_, drawn, {trial.At(a), trial.At(b)})) return {a, b};
      }
    }
    return first;
  }

  DrawingBoard& board_;
  LineRelation relation_;
  bool hinted_ = false;
};

// A segment through a point perpendicular or parallel to a segment AB, or two segments joined from dots that are
// perpendicular or parallel to each other, with set squares and, for the first, a ruler at hand.
class LineDrawing final : public ExerciseWindow {
 public:
  explicit LineDrawing(Classroom& classroom)
      : ExerciseWindow(classroom, {.Layout = drawing::kLayoutWithToolColumn,
                                   .Keypad = keypad::kNone,
                                   .Input = InputPanel(TeacherPanel::ParallelOrPerpendicularDrawing),
                                   .Lock = TypingLock::FeedbackAnimation}) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    problem.QuestionType =
        Random().RandomBetween(static_cast<Whole>(DrawKind::ThroughPoint), static_cast<Whole>(DrawKind::Joining));
    DrawPoints(problem);
  }

  // C, never in the bottom row nor the last column; or 10 to 20 dots in reading order.
  void DrawPoints(Problem& problem) {
    if (DrawKindOf(problem) == DrawKind::ThroughPoint) {
      Whole c = 0;
      do {
        c = Random().RandomBetween(0, kColumns * (kRows - 1) - 1);
      } while (c % kColumns == kColumns - 1);
      problem.ItemList = {c};
      return;
    }
    problem.ItemList = RandomPicks(Random(), kColumns * kRows - 1, 0, Random().RandomBetween(10, 20));
    std::ranges::sort(problem.ItemList);
  }

  void OpenTeacherInput() override {
    if (!AskTeacher()) return;
    DrawPoints(Context().CurrentProblem);
    Pose(Context().CurrentProblem);
  }

  void LayOutProblem(const Problem& problem) override {
    const LineRelation relation = RelationOf(problem);
    const bool perpendicular = relation == LineRelation::Perpendicular;
    const DrawKind kind = DrawKindOf(problem);
    std::vector<GridPoint> points;
    std::vector<DrawingBoard::Dot> dots;
    if (kind == DrawKind::ThroughPoint) {
      Frame().SetInstruction(
          QString("Vẽ đoạn thẳng đi qua điểm C và %1 với AB").arg(perpendicular ? "vuông góc" : "song song"));
      const Whole c = problem.ItemList.empty() ? 0 : problem.ItemList.front();
      const ThroughPointFigure figure = ThroughPointFigure::Of(c, relation);
      points = {figure.A, figure.B, figure.C, figure.D};
    } else {
      Frame().SetInstruction(
          QString("Hãy nối các điểm để tạo thành hai đoạn thẳng %1").arg(perpendicular ? "vuông góc" : "song song"));
      for (const Whole dot : problem.ItemList) points.push_back(GridOf(dot));
    }
    for (const GridPoint point : points) dots.push_back({.At = PlaceOf(point), .LetterOffset = kLetterOffset});
    auto& board = Named("Pic", Page().Add<DrawingBoard>(QRectF({}, kView.size()), points, dots));
    board.SetGrid({.Origin = PlaceOf({0, 0}), .Step = kStep, .Columns = kColumns, .Rows = kRows});
    if (kind == DrawKind::ThroughPoint) {
      SetAnswer<SegmentThroughPoint>(board, relation, [this] { return IsTypingLocked(); });
    } else {
      SetAnswer<SegmentPair>(board, relation, [this] { return IsTypingLocked(); });
      Named("lblNote", board.Add<Label>("(Bạn chỉ được phép vẽ đủ 2 đoạn thẳng)", kNoteText, OnBoard(kNote),
                                        Qt::AlignLeft | Qt::AlignVCenter));
    }
    set_square_ = kFirstSetSquarePosition;
    ruler_ = 1;
    for (const QPointF place : kSetSquares) {
      board.Add<DrawingTool>(DrawingTool::Kind::SetSquare, place, kView.topLeft(), set_square_);
    }
    if (kind == DrawKind::ThroughPoint)
      board.Add<DrawingTool>(DrawingTool::Kind::Ruler, kRuler, kView.topLeft(), ruler_);
    drawing::FitIntoRoom(board, BelowInstruction(drawing::kRoomWithToolColumn));
  }

  // The window shows no solution of its own; the hint draws one.
  void ShowCorrectAnswer(bool) override {}

  int set_square_ = kFirstSetSquarePosition;
  int ruler_ = 1;
};

}  // namespace

void AddLineDrawing(ExerciseList& list) { list.Add<LineDrawing>("frmVeDTVuongGocSongSong"); }

}  // namespace quorvia
