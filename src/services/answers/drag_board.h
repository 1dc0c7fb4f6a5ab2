#pragma once

#include <QStringList>

#include <optional>
#include <vector>

#include "platform/stage/item.h"
#include "services/answers/answer.h"

namespace quorvia {

// A palette of pictures, and boxes into whose cells they are dragged, one to a cell. A picture in a box is selected
// by pressing it, and can be dragged on to a free cell or into the bin. Coordinates are the parent's.
class DragBoard : public Item {
 public:
  struct Rules {
    bool CrossesBoxes = false;    // a picture may be dragged from one box into another
    bool KeepsSelection = false;  // taking a picture from the palette leaves the selected one selected
    const Item* Bin = nullptr;
    // While it holds, no picture comes from the palette or from another box.
    std::function<bool()> IsLocked;
    std::function<bool()> IsBinLocked;
    // Hears of every drop into a box, also one that was refused.
    std::function<void(int box)> OnDrop;
    std::function<void()> OnRemove;
    // Where it is given, it alone says whether a picture in one box may be dragged into a free cell of another, or of
    // the same one.
    std::function<bool(int from, int to)> MayMove;
  };

  DragBoard(Item* parent, Rules rules) : Item(parent), rules_(std::move(rules)) {}

  // Two pictures to a row.
  void AddPalette(const QRectF& area, const QStringList& pictures);
  void AddBox(const QRectF& area, int columns, int rows);

  // Puts a picture into a free cell of a box, as if it had been dragged there.
  void Put(const QString& picture, int box, int cell);
  // Takes every picture out of the boxes.
  void Empty();

  int Count(int box) const;
  int CellCount(int box) const;
  // The pictures of a box, cell by cell; an empty text for a free cell.
  QStringList PicturesIn(int box) const;
  // For the robot pupil: the picture in a cell, null for a free cell, and the box with the middle of a cell in its
  // own coordinates.
  const Item* PieceAt(int box, int cell) const;
  const Item& BoxItem(int box) const;
  QPointF CellMiddle(int box, int cell) const;
  // Takes the selected picture out of its box; where none is selected, nothing.
  void RemoveSelectedPicture();

  // For the robot pupil: drags a few more pictures into every box, and notes how many each then holds.
  void Demonstrate(Hand& hand);

 private:
  class Cells;
  class Piece;

  void PlaceNewPiece(const QString& picture, int box, int cell);
  void DropFromPalette(const Piece& piece, QPointF pointer);
  void DropFromBox(Piece& piece, QPointF pointer);
  std::optional<int> BoxAt(QPointF on_stage) const;
  // The cell that a picture let go with the pointer over the box takes: the free one nearest the pointer, or the one
  // that the moving picture leaves. None when the box is full.
  std::optional<int> CellFor(int box, QPointF pointer, const Piece* moving) const;
  bool IsFree(int box, int cell) const;
  void Select(Piece* piece);

  Rules rules_;
  std::vector<Cells*> boxes_;
  std::vector<Piece*> palette_;
  std::vector<Piece*> placed_;
  Piece* selected_ = nullptr;
};

}  // namespace quorvia
