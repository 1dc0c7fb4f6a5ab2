#include "core/geometry/triangle_puzzle.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <numeric>

#include "art/shapes/puzzle_pictures.h"
#include "exercises/drawing/drawing_exercises.h"
#include "exercises/drawing/drawing_layout.h"
#include "platform/media/picture.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

using puzzle::Board;

constexpr QColor kBoardColour{0xFF, 0xE0, 0xC0};
// Above the board, the band in which the model stands at its right end, under the question.
constexpr double kModelBand = 1400;
constexpr double kBandGap = 100;
constexpr QSizeF kSceneSize{7900, kModelBand + kBandGap + 4000};
// The room under the question, short of the board's foot.
constexpr QRectF kRoom = drawing::kRoom.adjusted(0, 0, 0, -120);
// The waiting piece lies above the laid ones.
constexpr double kSourceZ = 1e6;

QPainterPath TrianglePath(int piece) {
  const puzzle::Triangle triangle = puzzle::PieceTriangle(piece);
  QPainterPath path;
  path.addPolygon(QPolygonF({triangle[0], triangle[1], triangle[2]}));
  path.closeSubpath();
  return path;
}

QPointF Middle(int piece) {
  const puzzle::Triangle triangle = puzzle::PieceTriangle(piece);
  return (triangle[0] + triangle[1] + triangle[2]) / 3;
}

// A triangle that takes the pointer only on itself, so that a press beside it reaches the piece underneath. It may
// be dragged and, for the piece that waits to be laid, turned by a double-click.
class PieceItem final : public Item {
 public:
  PieceItem(Item* parent, int piece) : Item(parent, QRectF({}, puzzle::PieceSize(piece))) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setCursor(Qt::OpenHandCursor);
    Show(piece);
  }

  int Piece() const { return piece_; }
  void Show(int piece) {
    prepareGeometryChange();
    piece_ = piece;
    SetArea(QRectF(pos(), puzzle::PieceSize(piece)));
    update();
  }

  // Asked at the press; false leaves the piece where it is.
  std::function<bool()> OnPick;
  // With the top left corner where the piece was let go, in the parent's coordinates; the piece is back home by then.
  std::function<void(QPointF)> OnDrop;
  std::function<void()> OnTurn;

  QPainterPath shape() const override { return TrianglePath(piece_); }
  bool contains(const QPointF& point) const override { return puzzle::IsOnPiece(piece_, point); }

 private:
  void Paint(QPainter& painter) override { puzzle_art::PaintKeptPiece(painter, piece_); }

  void mousePressEvent(QGraphicsSceneMouseEvent* event) override {
    if (event->button() != Qt::LeftButton || !puzzle::IsOnPiece(piece_, event->pos()) || (OnPick && !OnPick())) {
      return event->ignore();
    }
    home_ = pos();
    grip_ = InParent(event->scenePos());
    dragging_ = true;
    resting_z_ = zValue();
    setZValue(kDraggedZ);
    setCursor(Qt::ClosedHandCursor);
  }

  void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override {
    if (dragging_) setPos(home_ + InParent(event->scenePos()) - grip_);
  }

  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override {
    if (!std::exchange(dragging_, false) || event->button() != Qt::LeftButton) return;
    setCursor(Qt::OpenHandCursor);
    const QPointF dropped = pos();
    GoHome();
    if (OnDrop) OnDrop(dropped);
  }

  void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override {
    mousePressEvent(event);
    if (dragging_ && OnTurn) OnTurn();
  }

  bool sceneEvent(QEvent* event) override {
    // The release never comes when another window takes the mouse in the middle of a drag.
    if (event->type() == QEvent::UngrabMouse && std::exchange(dragging_, false)) GoHome();
    return Item::sceneEvent(event);
  }

  QPointF InParent(QPointF on_scene) const { return parentItem()->mapFromScene(on_scene); }

  void GoHome() {
    setPos(home_);
    setZValue(resting_z_);
  }

  static constexpr double kDraggedZ = 1e9;
  int piece_ = 1;
  bool dragging_ = false;
  QPointF home_;
  QPointF grip_;
  double resting_z_ = 0;
};

// The puzzle's board: its eight slots, the piece that waits to be laid, turned by a double-click and laid by a drag,
// and the bin into which a laid piece is thrown to take it off.
class PuzzleBoard final : public Item {
 public:
  PuzzleBoard(Item* parent, QPointF top_left, int puzzle, std::function<bool()> is_locked)
      : Item(parent, QRectF(top_left, puzzle::LayoutOf(puzzle).Board)),
        puzzle_(puzzle),
        layout_(puzzle::LayoutOf(puzzle)),
        is_locked_(std::move(is_locked)) {
    setFlag(ItemClipsChildrenToShape);
    auto& bin =
        Named("Imgthungrac", Add<PictureItem>("Khac/XepHinh/thungrac.gif", QRectF(layout_.Bin, puzzle::kBinSize)));
    bin.setZValue(-1);
    for (int slot = 0; slot < puzzle::kSlots; ++slot) {
      PieceItem& piece = Named(QString("imgvo%1").arg(slot), Add<PieceItem>(1));
      piece.setPos(layout_.Slots[slot]);
      piece.OnPick = [this] { return !is_locked_(); };
      piece.OnDrop = [this, slot](QPointF dropped) { Move(slot, dropped); };
      slots_[slot] = &piece;
    }
    source_ = &Named("imgDrag", Add<PieceItem>(1));
    source_->setPos(layout_.PieceStart);
    source_->setZValue(kSourceZ);
    source_->OnPick = [this] {
      if (OnSourcePressed) OnSourcePressed();
      return true;
    };
    source_->OnTurn = [this] { source_->Show(puzzle::NextPiece(source_->Piece())); };
    source_->OnDrop = [this](QPointF dropped) { Lay(dropped); };
    Clear();
  }

  // When the eighth piece is laid, and when the waiting piece is pressed.
  std::function<void()> OnFull;
  std::function<void()> OnSourcePressed;
  // When a piece thrown away brings the waiting piece back.
  std::function<void()> OnReopened;

  int Puzzle() const { return puzzle_; }
  const Board& Pieces() const { return board_; }
  int Laid() const {
    return static_cast<int>(std::ranges::count_if(board_, [](int piece) { return piece != 0; }));
  }
  const PieceItem& Source() const { return *source_; }
  const PieceItem& Slot(int slot) const { return *slots_[slot]; }
  void HideSource() { source_->hide(); }

  void Clear() {
    board_.fill(0);
    for (PieceItem* slot : slots_) slot->hide();
    source_->Show(1);
    source_->show();
  }

  // The pointer's way from the waiting piece's middle to where it lays the piece with its corner at `top_left`.
  std::vector<QPointF> PathTo(QPointF top_left) const {
    const QPointF from = layout_.PieceStart + Middle(source_->Piece());
    const QPointF to = top_left + Middle(source_->Piece());
    std::vector<QPointF> path;
    for (int step = 0; step <= 5; ++step) path.push_back(from + (to - from) * step / 5.0);
    return path;
  }

 private:
  void Paint(QPainter& painter) override {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBoardColour);
    painter.drawRect(Rect());
  }

  void Fill(int slot, int piece) {
    board_[slot] = piece;
    slots_[slot]->Show(piece);
    slots_[slot]->setPos(layout_.Slots[slot]);
    slots_[slot]->setZValue(++front_);
    slots_[slot]->show();
  }

  void Empty(int slot) {
    board_[slot] = 0;
    slots_[slot]->hide();
  }

  // The waiting piece let go over the bin lands nowhere, as LandingSlot says.
  void Lay(QPointF dropped) {
    const int piece = source_->Piece();
    const std::optional<int> slot = puzzle::LandingSlot(puzzle_, board_, piece, dropped);
    if (!slot) return;
    Fill(*slot, piece);
    if (Laid() < puzzle::kSlots) return;
    source_->hide();
    if (OnFull) OnFull();
  }

  // A laid piece let go over the bin is thrown away; over the board it moves to the nearest free slot, or stays where
  // its own is nearer; off the board it stays.
  void Move(int from, QPointF dropped) {
    const int piece = board_[from];
    if (puzzle::IsOverBin(puzzle_, piece, dropped)) {
      Empty(from);
      source_->show();
      if (OnReopened) OnReopened();
      return;
    }
    if (const auto to = puzzle::LandingSlot(puzzle_, board_, piece, dropped, from); to && *to != from) {
      Empty(from);
      Fill(*to, piece);
    }
  }

  int puzzle_;
  const puzzle::Layout& layout_;
  std::function<bool()> is_locked_;
  Board board_{};
  std::array<PieceItem*, puzzle::kSlots> slots_{};
  PieceItem* source_ = nullptr;
  double front_ = 0;
};

// The board is the answer; the frame owns answers, so it holds this stand-in.
class PuzzleAnswer final : public Answer {
 public:
  PuzzleAnswer(PuzzleBoard& board, PictureItem& model) : board_(board), model_(model) {}

  bool IsEntered() const override { return board_.Laid() > 0; }
  bool IsPartial() const { return board_.Laid() < puzzle::kSlots; }
  bool Mark() override { return puzzle::IsRight(board_.Puzzle(), board_.Pieces()); }
  void Hint() override { ShowSolution(true); }
  void Clear() override {
    board_.Clear();
    ShowSolution(false);
  }
  void ShowSolution(bool shown) {
    model_.Load(QString("Khac/XepHinh/%1%2.gif").arg(shown ? "help" : "mau").arg(board_.Puzzle()));
  }

  // Lays the pieces of a right board in an order of the hand's choice, each cell of two pieces either way round; a
  // spoiled board has one piece that does not belong.
  void Demonstrate(Hand& hand, Attempt attempt) override {
    const int puzzle = board_.Puzzle();
    Board wanted = puzzle::Solution(puzzle);
    for (int slot = 0; slot < puzzle::kSlots; ++slot) {
      const std::optional<int> partner = puzzle::CellPartner(puzzle, slot);
      if (partner && slot < *partner && hand.Choose(2) == 1) std::tie(wanted[slot], wanted[*partner]) = std::pair(3, 7);
      if (partner && slot < *partner && hand.Choose(2) == 1) std::swap(wanted[slot], wanted[*partner]);
    }
    std::vector<int> order(puzzle::kSlots);
    std::iota(order.begin(), order.end(), 0);
    for (int i = puzzle::kSlots - 1; i > 0; --i) std::swap(order[i], order[hand.Choose(i + 1)]);
    if (attempt == Attempt::Spoiled) Spoil(hand, wanted, order);
    for (const int slot : order) {
      while (board_.Source().Piece() != wanted[slot]) {
        hand.DoubleClick(board_.Source(), Middle(board_.Source().Piece()));
      }
      hand.DragAlong(board_, board_.PathTo(AimedAt(puzzle, slot)));
      hand.Note(QString("%1:%2").arg(slot).arg(wanted[slot]));
    }
  }

 private:
  // Where the robot lets a piece go for a slot, as a child does: a little off the place.
  static QPointF AimedAt(int puzzle, int slot) {
    static constexpr QPointF kOff[] = {{90, -60}, {-70, 80}, {60, 90}, {-90, -50}};
    return puzzle::LayoutOf(puzzle).Slots[slot] + kOff[slot % 4];
  }

  // Changes one piece so that the board that the drops would make is wrong.
  void Spoil(Hand& hand, Board& wanted, const std::vector<int>& order) const {
    const int puzzle = board_.Puzzle();
    for (int tries = 0; tries < 64; ++tries) {
      Board trial = wanted;
      const int slot = hand.Choose(puzzle::kSlots);
      trial[slot] = puzzle::NextPiece(trial[slot] + hand.Choose(puzzle::kPieces - 1));
      Board laid{};
      for (const int next : order) {
        const int piece = trial[next];
        if (const auto landed = puzzle::LandingSlot(puzzle, laid, piece, AimedAt(puzzle, next))) {
          laid[*landed] = piece;
        }
      }
      if (!puzzle::IsRight(puzzle, laid)) {
        wanted = trial;
        return;
      }
    }
  }

  PuzzleBoard& board_;
  PictureItem& model_;
};

// Eight triangles laid on a board to make the figure that a small model shows. The eighth piece checks the board.
class TrianglePuzzle final : public ExerciseWindow {
 public:
  explicit TrianglePuzzle(Classroom& classroom)
      : ExerciseWindow(classroom, {.Background = 2,
                                   .Layout = drawing::kLayout,
                                   .Instruction = "Xếp 8 hình tam giác để được hình:",
                                   .Keypad = keypad::kNone,
                                   .Input = InputPanel(TeacherPanel::TrianglePuzzle),
                                   .MakesOwnProblems = true}) {
    puzzle_art::PrepareModels();
  }

 private:
  void MakeFormProblem(Problem& problem) override {
    problem.QuestionType = Random().RandomItem(puzzle::DrawnPuzzles());
  }

  void LayOutProblem(const Problem& problem) override {
    const int puzzle = puzzle::IsPuzzle(problem.QuestionType) ? static_cast<int>(problem.QuestionType) : 1;
    auto& scene = Page().Add<Item>(QRectF({}, kSceneSize));
    const Picture picture = puzzle_art::Model(puzzle);
    auto& model = Named("ImgDe", scene.Add<PictureItem>("", QRectF(QPointF(kSceneSize.width() - picture.Size().width(),
                                                                           (kModelBand - picture.Size().height()) / 2),
                                                                   picture.Size())));
    board_ = &Named(QString("PicHinh%1").arg(puzzle), scene.Add<PuzzleBoard>(QPointF(0, kModelBand + kBandGap), puzzle,
                                                                             [this] { return IsTypingLocked(); }));
    answer_ = &SetAnswer<PuzzleAnswer>(*board_, model);
    answer_->ShowSolution(false);
    board_->OnFull = [this] { CheckAnswer(); };
    board_->OnSourcePressed = [this] { answer_->ShowSolution(false); };
    board_->OnReopened = [this] { Frame().SetButtonsDisabled(false); };
    drawing::FitIntoRoom(scene, BelowInstruction(kRoom));
    was_right_ = false;
  }

  // A board with a piece missing is wrong without breaking the run of right answers.
  std::optional<bool> CheckAnswer() override {
    const Whole streak = Context().RightStreak;
    const bool partial = answer_->IsPartial();
    const std::optional<bool> verdict = ExerciseWindow::CheckAnswer();
    if (!verdict) return verdict;
    if (partial) Context().RightStreak = streak;
    if (*verdict) was_right_ = true;
    board_->HideSource();
    return verdict;
  }

  void NextProblem() override {
    if (Context().CheckCount == 0 && answer_->IsEntered() && answer_->IsPartial()) {
      ++Context().CheckCount;  // graded now, as wrong, and only once
      Context().LastCheckResult = false;
    }
    ExerciseWindow::NextProblem();
  }

  // The puzzle is laid out afresh. A puzzle that was laid wrong may score when it is laid right after the redo; one
  // that was laid right has had its points.
  void RedoProblem() override {
    ExerciseWindow::RedoProblem();
    if (!was_right_) Context().CheckCount = 0;
    Frame().SetButtonsDisabled(false);
  }

  void ShowCorrectAnswer(bool shown) override { answer_->ShowSolution(shown); }

  PuzzleBoard* board_ = nullptr;
  PuzzleAnswer* answer_ = nullptr;
  bool was_right_ = false;  // laid right at a check of this problem
};

}  // namespace

void AddTrianglePuzzle(ExerciseList& list) { list.Add<TrianglePuzzle>("frmXepHinh"); }

}  // namespace quorvia
