#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <cmath>

#include "core/numbers/points.h"
#include "exercises/drawing/drawing_exercises.h"
#include "exercises/drawing/drawing_layout.h"
#include "exercises/drawing/midpoint_marking.h"
#include "platform/rectangles.h"
#include "services/blocks/drawing/drawing_tools.h"
#include "services/blocks/drawing/line_sketch.h"
#include "services/blocks/drawing/point_letters.h"
#include "services/blocks/drawing/ruler_board.h"
#include "services/frame/exercise_list.h"
#include "services/frame/keypads.h"
#include "services/palette.h"
#include "services/windows/button.h"

namespace quorvia {
namespace {

constexpr QPointF kRulerStart{480, 2950};
constexpr double kLineWidth = 36;
// The eraser takes the mark in a square of this side around it.
constexpr double kMarkTarget = 375;
// A judged mark has a ring of its verdict's colour round its dot.
constexpr double kVerdictRing = 2.2 * kPointDotRadius;
constexpr double kVerdictRingWidth = 30;
// The letters of the end points, for each placement: start, end.
constexpr int kEndLetters[3][2] = {{1, 0}, {4, 5}, {2, 3}};
// A pupil's press that the robot spoils lands this far along the segment from its midpoint.
constexpr double kSpoiledBy = 300;

// The unit normal of the segment that points up the board.
QPointF Upward(QPointF from, QPointF to) {
  const QLineF line(from, to);
  const QPointF along = (to - from) / line.length();
  return along.x() > 0 ? QPointF(along.y(), -along.x()) : QPointF(-along.y(), along.x());
}

// The segment and its ends in chalk; a press with the pen marks a point, which snaps onto the midpoint when near.
class MidpointBoard final : public Item, public LetteredDrawing {
 public:
  MidpointBoard(Item* parent, const QRectF& area, const MidpointFigure& figure, std::function<bool()> may_mark,
                std::function<bool()> is_erasing)
      : Item(parent, area), figure_(figure), may_mark_(std::move(may_mark)), is_erasing_(std::move(is_erasing)) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setCursor(Qt::CrossCursor);
    PlaceLetters();
  }

  const MidpointFigure& Figure() const { return figure_; }
  std::optional<QPointF> Mark() const { return mark_; }
  bool ShowsMidpoint() const { return midpoint_shown_; }
  bool IsHinted() const { return hinted_; }

  void Hint() {
    if (hinted_) return;
    hinted_ = true;
    mark_ = figure_.Junction;
    midpoint_shown_ = true;
    update();
  }
  void ShowSolution(bool shown) {
    midpoint_shown_ = shown || hinted_;
    update();
  }
  // A check turns the mark green where it is right and red where it is wrong, as it does a box.
  void Judge(std::optional<bool> right) {
    verdict_ = right;
    update();
  }
  void Clear() {
    mark_.reset();
    verdict_.reset();
    midpoint_shown_ = hinted_ = false;
    update();
  }

  void Paint(QPainter& painter) override {
    painter.setPen(QPen(palette::kGiven.OnBoard, kLineWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QLineF(figure_.Start, figure_.End));
    PaintPoint(painter, figure_.Start, colour::kRed);
    PaintPoint(painter, figure_.End, colour::kRed);
    letters_.Draw(painter, 0, kPointLetterText.Colour);
    letters_.Draw(painter, 1, kPointLetterText.Colour);
  }

  // The midpoint, hinted with its letter O or shown as the solution with I, and the pupil's mark H, over the ruler.
  void PaintMarks(QPainter& painter) const {
    int letter = 2;
    if (midpoint_shown_) {
      PaintPoint(painter, figure_.Junction, palette::kSolution.OnBoard);
      letters_.Draw(painter, letter++, palette::kSolution.OnBoard);
    }
    if (mark_ && !hinted_) {
      if (verdict_) {
        const QColor ink = *verdict_ ? palette::kRight.OnBoard : palette::kWrong.OnBoard;
        PaintPoint(painter, *mark_, ink);
        painter.setPen(QPen(ink, kVerdictRingWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(*mark_, kVerdictRing, kVerdictRing);
        letters_.Draw(painter, letter, ink);
      } else {
        PaintPoint(painter, *mark_, colour::kRed);
        letters_.Draw(painter, letter, palette::kEntry.OnBoard);
      }
    }
  }

  const LetterPlaces& Letters() const override { return letters_; }

  void SetOverlay(Item* overlay) { overlay_ = overlay; }
  // Where the ruler rests, which the letters keep clear of.
  void SetRulerRest(const QRectF& rest) {
    ruler_rest_ = rest;
    update();
  }

  // For the robot: a press by the pen on the midpoint, or beside it along the segment.
  void Press(Hand& hand, Attempt attempt) const {
    const QPointF along = (figure_.End - figure_.Start) / QLineF(figure_.Start, figure_.End).length();
    const QPointF at =
        figure_.Junction + (attempt == Attempt::Spoiled ? along * (hand.Choose(2) ? 1 : -1) * kSpoiledBy : QPointF());
    hand.Click(*this, at);
    hand.Note(QString("%1,%2").arg(std::round(at.x())).arg(std::round(at.y())));
  }

 private:
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override {
    if (!may_mark_() || hinted_) return;
    const QPointF at = event->pos();
    if (is_erasing_()) {
      if (mark_ && RectAround(*mark_, {kMarkTarget, kMarkTarget}).contains(at)) {
        mark_.reset();
        midpoint_shown_ = false;
        update();
      }
      return;
    }
    mark_ = figure_.MarkFor(at);
    verdict_.reset();
    update();
  }

  // The end letters stand beyond the ends and above the segment, the others above it where they keep clear.
  void PlaceLetters() {
    letters_.Clear(Rect().adjusted(0, drawing::kRoom.top(), 0, 0));  // under the instruction
    letters_.AddArea(ruler_rest_);
    letters_.AddLine(QLineF(figure_.Start, figure_.End), kLineWidth);
    for (const QPointF dot : {figure_.Start, figure_.End}) letters_.AddDot(dot, kPointDotRadius);
    if (midpoint_shown_) letters_.AddDot(figure_.Junction, kPointDotRadius);
    if (mark_ && !hinted_) letters_.AddDot(*mark_, verdict_ ? kVerdictRing + kVerdictRingWidth / 2 : kPointDotRadius);
    const QPointF up = Upward(figure_.Start, figure_.End);
    const QPointF along = (figure_.End - figure_.Start) / QLineF(figure_.Start, figure_.End).length();
    const auto* letters = kEndLetters[static_cast<int>(figure_.Placement)];
    letters_.Place(figure_.Start, PointLetters()[letters[0]], up - along);
    letters_.Place(figure_.End, PointLetters()[letters[1]], up + along);
    if (midpoint_shown_) letters_.Place(figure_.Junction, hinted_ ? "O" : "I", up);
    if (mark_ && !hinted_) letters_.Place(*mark_, "H", up);
  }

  void update() {
    PlaceLetters();
    Item::update();
    if (overlay_) overlay_->update();
  }

  MidpointFigure figure_;
  LetterPlaces letters_;
  QRectF ruler_rest_;
  Item* overlay_ = nullptr;
  std::function<bool()> may_mark_;
  std::function<bool()> is_erasing_;
  std::optional<QPointF> mark_;
  std::optional<bool> verdict_;
  bool midpoint_shown_ = false;
  bool hinted_ = false;
};

// Where the board's marks are painted, above the ruler; it takes no presses.
class MarkOverlay final : public Item {
 public:
  MarkOverlay(Item* parent, const QRectF& area, const MidpointBoard& board) : Item(parent, area), board_(board) {
    setAcceptedMouseButtons(Qt::NoButton);
  }

 private:
  void Paint(QPainter& painter) override { board_.PaintMarks(painter); }

  const MidpointBoard& board_;
};

// The board is the answer: a mark on the midpoint, or the hint's.
class MidpointAnswer final : public Answer {
 public:
  MidpointAnswer(MidpointBoard& board, PenAndEraser& tools) : board_(board), tools_(tools) {}

  bool IsEntered() const override { return board_.Mark().has_value() || board_.ShowsMidpoint(); }
  bool Mark() override {
    tools_.PutAway(true);
    const bool right = board_.Mark() && board_.Figure().IsOnMidpoint(*board_.Mark());
    board_.Judge(right);
    return right;
  }
  void Hint() override {
    board_.Hint();
    tools_.Choose(false);
  }
  void Clear() override {
    board_.Clear();
    tools_.PutAway(false);
  }
  void Demonstrate(Hand& hand, Attempt attempt) override { board_.Press(hand, attempt); }

 private:
  MidpointBoard& board_;
  PenAndEraser& tools_;
};

// The pupil finds the midpoint of a segment with a ruler of its unit, which turns by a double-click, and marks it.
class MidpointWindow final : public ExerciseWindow {
 public:
  explicit MidpointWindow(Classroom& classroom)
      : ExerciseWindow(classroom, {.Background = 0,
                                   .Layout = kRulerBoard,
                                   .Instruction = "Bạn hãy tìm trung điểm của đoạn thẳng sau",
                                   .Keypad = keypad::kNone,
                                   .Row{.DesignWidth = 705},
                                   .Pictures = FeedbackPictures::Exact,
                                   .Input = InputPanel(TeacherPanel::Midpoint),
                                   .MakesOwnProblems = true,
                                   .Lock = TypingLock::HiddenKeypad}),
        tools_(Stage(), Frame().Tips(), kPenButton, kEraserButton, {}) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    problem.MeasureUnitSymbol = Random().RandomItem({QString("cm"), QString("dm"), QString("mm")});
    // The board, at true size, holds a segment of up to ten centimetres, on which one of two would be lost: a segment
    // to halve is six centimetres long or more, or two or four decimetres.
    const bool in_decimetres = problem.MeasureUnitSymbol == "dm";
    problem.QuestionType = Random().RandomBetween(in_decimetres ? 1 : 3, in_decimetres ? 2 : 5);
    problem.ProblemKind = Random().RandomBetween(0, 2);
  }

  void OpenTeacherInput() override {
    if (!AskTeacher()) return;
    Problem& problem = Context().CurrentProblem;
    problem.ProblemKind = Random().RandomBetween(0, 2);
    Pose(problem);
  }

  void LayOutProblem(const Problem& problem) override {
    const RulerUnit unit = RulerUnitOf(problem.MeasureUnitSymbol).value_or(RulerUnit::Centimetre);
    const auto placement = static_cast<SegmentPlacement>(std::clamp<Whole>(problem.ProblemKind, 0, 2));
    auto& pic = Named("Pic", Page().Add<Item>(Page().Rect()));
    pic.setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    board_ = &pic.Add<MidpointBoard>(
        pic.Rect(), MidpointFigure::Of(placement, unit, problem.QuestionType), [this] { return !IsTypingLocked(); },
        [this] { return tools_.IsErasing(); });
    tools_.PutAway(false);
    ruler_turns_ = 1;
    auto& ruler = Named("ImgRulers", pic.Add<DrawingTool>(DrawingTool::Kind::MeasuringRuler, unit, kRulerStart,
                                                          QPointF(), ruler_turns_));
    ruler.KeepBehind();
    ruler.setZValue(1);
    board_->SetRulerRest(ruler.mapToItem(board_, ruler.shape()).boundingRect());
    auto& overlay = pic.Add<MarkOverlay>(pic.Rect(), *board_);
    overlay.setZValue(2);
    board_->SetOverlay(&overlay);
    SetAnswer<MidpointAnswer>(*board_, tools_);
  }

  void ShowCorrectAnswer(bool shown) override { board_->ShowSolution(shown); }

  // A redo lets the pupil check and ask for the hint again.
  void RedoProblem() override {
    ExerciseWindow::RedoProblem();
    Frame().SetButtonsDisabled(false);
  }

  PenAndEraser tools_;
  MidpointBoard* board_ = nullptr;
  int ruler_turns_ = 1;
};

}  // namespace

void AddMidpointWindow(ExerciseList& list) { list.Add<MidpointWindow>("frmDoveTrungDiem"); }

}  // namespace quorvia
