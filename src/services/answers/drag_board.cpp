/*
 * Lets pictures be dragged from a palette into the cells of boxes, on from cell to cell, and out
 * into a bin. A palette piece is only a source: its drop makes a new piece, which stays in
 * `placed_` until it is removed or the board is emptied. Both kinds of drop look for the box under
 * the pointer and then for the nearest cell open to the picture. Which cells are taken is read
 * from the `Box` and `Cell` of the placed pieces, so these must change together with a piece's
 * position.
 */
#include "services/answers/drag_board.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "platform/look.h"
#include "platform/media/picture.h"
#include "platform/rectangles.h"
#include "platform/stage/shapes.h"
#include "services/blocks/moving/draggable.h"
#include "services/blocks/moving/tray.h"
#include "services/palette.h"

namespace quorvia {
namespace {

constexpr int kPaletteColumns = 2;
constexpr double kCellMargin = 30;
constexpr double kPictureMargin = 30;
constexpr int kMostDemonstratedDrops = 7;

// The square that a picture takes in one of the equal cells of an area, which are numbered in reading order.
QRectF SquareInCell(const QRectF& area, int columns, int rows, int cell) {
  // The shorter side of a cell sets the square. An area 1000 wide and 900 high in 2 columns and 3
  // rows has cells of 500 by 300 and squares of 240; cell 3 is in column 1 of row 1, so its middle
  // is at 750, 450. `cell / columns` must stay a whole-number division, as it gives the row.
  const QSizeF size(area.width() / columns, area.height() / rows);
  const double side = std::min(size.width(), size.height()) - 2 * kCellMargin;
  const QPointF middle((cell % columns + 0.5) * size.width(), (cell / columns + 0.5) * size.height());
  return SquareAround(area.topLeft() + middle, side);
}

}  // namespace

// A box. A faint dot shows the middle of each cell.
class DragBoard::Cells final : public Tray {
 public:
  Cells(Item* parent, const QRectF& area, int columns, int rows) : Tray(parent, area), columns_(columns), rows_(rows) {}

  int CellCount() const { return columns_ * rows_; }
  QRectF Square(int cell) const { return SquareInCell(Rect(), columns_, rows_, cell); }
  // Pieces are children of the board, not of the box, so they are placed by the square in the
  // board's coordinates.
  QRectF SquareOnBoard(int cell) const { return mapRectToParent(Square(cell)); }

 private:
  void Paint(QPainter& painter) override {
    PaintWith(painter, QString("cells %1x%2").arg(columns_).arg(rows_), [this](QPainter& dots) {
      dots.setPen(Qt::NoPen);
      dots.setBrush(QColor(255, 255, 255, 28));
      for (int cell = 0; cell < CellCount(); ++cell) dots.drawEllipse(Square(cell).center(), 30, 30);
    });
  }

  int columns_;
  int rows_;
};

// A picture of the palette or in a box, framed while it is selected or under the pointer.
class DragBoard::Piece final : public Draggable {
 public:
  Piece(Item* parent, const QString& path, const QRectF& area)
      : Draggable(parent, area), picture_(Add<PictureItem>(path, PictureArea(Rect()))) {}

  // Shared by the piece and the fixed picture behind it in the palette, so that the two coincide.
  static QRectF PictureArea(const QRectF& square) { return Inset(square, kPictureMargin); }

  const QString& Path() const { return picture_.Path(); }

  void SetSelected(bool selected) {
    selected_ = selected;
    update();
  }

  // Where a placed piece lies. Palette pieces leave both at 0, but are not in `placed_` and so do
  // not fill cell 0 of box 0.
  int Box = 0;
  int Cell = 0;

 private:
  void Paint(QPainter& painter) override {
    if (!selected_ && !IsHovered()) return;
    painter.setPen(QPen(selected_ ? palette::kCurrent.OnBoard : colour::kSky, 30));
    painter.drawRoundedRect(Rect(), 110, 110);
  }

  PictureItem& picture_;
  bool selected_ = false;
};

void DragBoard::AddPalette(const QRectF& area, const QStringList& pictures) {
  Add<Plate>(area, colour::kBoardShade, 150);
  const int count = static_cast<int>(pictures.size());
  for (int i = 0; i < count; ++i) {
    const QRectF square = SquareInCell(area, kPaletteColumns, count / kPaletteColumns, i);
    Add<PictureItem>(pictures[i], Piece::PictureArea(square));  // stays behind during a drag
    Piece& piece = Named(QString("ImgSelect(%1)").arg(i), Add<Piece>(pictures[i], square));
    // The selection is dropped even when the lock then refuses the picture. `IsLocked` must be
    // given, as it is called here without a test, while `IsBinLocked` may be left out.
    piece.OnPick = [this] {
      if (!rules_.KeepsSelection) Select(nullptr);
      return !rules_.IsLocked();
    };
    piece.OnDrop = [this, &piece](const Draggable::Drop& drop) { DropFromPalette(piece, drop.Pointer); };
    palette_.push_back(&piece);
  }
}

void DragBoard::AddBox(const QRectF& area, int columns, int rows) {
  boxes_.push_back(&Named(QString("picDem(%1)").arg(boxes_.size()), Add<Cells>(area, columns, rows)));
}

int DragBoard::Count(int box) const { return static_cast<int>(std::ranges::count(placed_, box, &Piece::Box)); }

// A taken cell leaves the board as it is. Neither the lock nor `OnDrop` is consulted.
void DragBoard::Put(const QString& picture, int box, int cell) {
  if (IsFree(box, cell)) PlaceNewPiece(picture, box, cell);
}

void DragBoard::Empty() {
  // The selected piece is one of those deleted below, and `Select` still touches it, so this has
  // to come first.
  Select(nullptr);
  for (Piece* piece : std::exchange(placed_, {})) delete piece;
}

int DragBoard::CellCount(int box) const { return boxes_[box]->CellCount(); }

QStringList DragBoard::PicturesIn(int box) const {
  QStringList pictures(CellCount(box));
  for (const Piece* piece : placed_) {
    if (piece->Box == box) pictures[piece->Cell] = piece->Path();
  }
  return pictures;
}

const Item* DragBoard::PieceAt(int box, int cell) const {
  const auto found = std::ranges::find_if(placed_, [&](const Piece* p) { return p->Box == box && p->Cell == cell; });
  return found == placed_.end() ? nullptr : *found;
}

const Item& DragBoard::BoxItem(int box) const { return *boxes_[box]; }

QPointF DragBoard::CellMiddle(int box, int cell) const { return boxes_[box]->Square(cell).center(); }

void DragBoard::RemoveSelectedPicture() {
  if (!selected_ || (rules_.IsBinLocked && rules_.IsBinLocked())) return;
  // The piece leaves the list and the selection before `OnRemove` runs, so that a count made there
  // no longer includes it.
  std::erase(placed_, selected_);
  delete std::exchange(selected_, nullptr);
  if (rules_.OnRemove) rules_.OnRemove();
}

void DragBoard::Demonstrate(Hand& hand) {
  for (int box = 0; box < std::ssize(boxes_); ++box) {
    const Cells& cells = *boxes_[box];
    for (int drops = 1 + hand.Choose(kMostDemonstratedDrops); drops > 0; --drops) {
      const Piece& piece = *palette_[hand.Choose(static_cast<int>(palette_.size()))];
      hand.Drag(piece, cells, cells.Square(hand.Choose(cells.CellCount())).center());
    }
    // The count can be lower than the number of drops, since a full box takes no more.
    hand.Note(QString::number(Count(box)));
  }
}

// Does not test the cell: `Put` asks `IsFree` first, and `DropFromPalette` takes its cell from
// `CellFor`.
void DragBoard::PlaceNewPiece(const QString& picture, int box, int cell) {
  Piece& piece = Add<Piece>(picture, boxes_[box]->SquareOnBoard(cell));
  piece.Box = box;
  piece.Cell = cell;
  piece.OnPick = [this, &piece] {
    Select(&piece);
    return true;
  };
  piece.OnDrop = [this, &piece](const Draggable::Drop& drop) { DropFromBox(piece, drop.Pointer); };
  placed_.push_back(&piece);
}

void DragBoard::DropFromPalette(const Piece& piece, QPointF pointer) {
  const std::optional<int> box = BoxAt(pointer);
  if (!box) return;
  // With no moving piece, only free cells qualify; a full box adds nothing, yet `OnDrop` still
  // hears of the drop.
  if (const std::optional<int> cell = CellFor(*box, pointer, nullptr)) PlaceNewPiece(piece.Path(), *box, *cell);
  if (rules_.OnDrop) rules_.OnDrop(*box);
}

void DragBoard::DropFromBox(Piece& piece, QPointF pointer) {
  // Picking the piece has selected it, so the selected picture is the one let go here. It may be
  // deleted by this call and must not be used afterwards.
  if (rules_.Bin && rules_.Bin->contains(rules_.Bin->mapFromScene(pointer))) return RemoveSelectedPicture();
  const std::optional<int> box = BoxAt(pointer);
  // A pointer still on the piece's own square means a press that only selects: nothing moves and
  // `OnDrop` is not told.
  const bool was_only_clicked = piece.contains(piece.mapFromScene(pointer));
  if (!box || was_only_clicked) return;

  const std::optional<int> cell = CellFor(*box, pointer, &piece);
  // Without `MayMove`, a move within the box is allowed even while locked; a move to another box
  // needs `CrossesBoxes` and no lock.
  const bool may_enter = rules_.MayMove ? rules_.MayMove(piece.Box, *box)
                                        : *box == piece.Box || (rules_.CrossesBoxes && !rules_.IsLocked());
  if (may_enter && cell) {
    piece.Box = *box;
    piece.Cell = *cell;
    piece.setPos(boxes_[*box]->SquareOnBoard(*cell).topLeft());
  }
  if (rules_.OnDrop) rules_.OnDrop(*box);
}

std::optional<int> DragBoard::BoxAt(QPointF on_stage) const {
  for (int box = 0; box < std::ssize(boxes_); ++box) {
    if (boxes_[box]->contains(boxes_[box]->mapFromScene(on_stage))) return box;
  }
  return std::nullopt;
}

std::optional<int> DragBoard::CellFor(int box, QPointF pointer, const Piece* moving) const {
  const Cells& cells = *boxes_[box];
  const QPointF point = cells.mapFromScene(pointer);
  std::optional<int> nearest;
  double nearest_distance = 0;
  for (int cell = 0; cell < cells.CellCount(); ++cell) {
    // The moving piece's own cell counts as open, so it can stay where it is when that is nearest,
    // even in a full box.
    const bool own = moving && moving->Box == box && moving->Cell == cell;
    if (!own && !IsFree(box, cell)) continue;
    const QPointF apart = cells.Square(cell).center() - point;
    const double distance = std::hypot(apart.x(), apart.y());
    // Of cells equally far away the lowest number wins: with middles at 100 and 300 and the
    // pointer at 200, cell 0 is kept.
    if (nearest && distance >= nearest_distance) continue;
    nearest = cell;
    nearest_distance = distance;
  }
  return nearest;
}

bool DragBoard::IsFree(int box, int cell) const {
  return std::ranges::none_of(placed_, [&](const Piece* piece) { return piece->Box == box && piece->Cell == cell; });
}

// Null only clears the selection. The piece selected before must still exist, as its frame is
// taken off first.
void DragBoard::Select(Piece* piece) {
  if (selected_) selected_->SetSelected(false);
  selected_ = piece;
  if (selected_) selected_->SetSelected(true);
}

}  // namespace quorvia
