#pragma once

#include <QPointF>
#include <QRectF>

#include <array>
#include <optional>
#include <vector>

// A figure laid of eight triangles on a board of twips, y growing downwards. There is one right isosceles triangle in
// eight orientations, the pieces 1 to 8, each turned 45 degrees clockwise from the one before; each puzzle has eight
// slots, places where a piece may lie, and a rule that says which pieces make its figure.
namespace quorvia::puzzle {

inline constexpr int kPieces = 8;
inline constexpr int kSlots = 8;
// The puzzle boards, of which 5 and 12 are not used.
inline constexpr int kBoards = 15;

// What lies in each slot: a piece from 1 to 8, or 0 for none.
using Board = std::array<int, kSlots>;
using Triangle = std::array<QPointF, 3>;

// The size of the picture of a piece, and the piece's triangle in it.
QSizeF PieceSize(int piece);
Triangle PieceTriangle(int piece);
// Within the triangle of a piece whose picture's top left corner is at the origin, its edges included.
bool IsOnPiece(int piece, QPointF at);
// The piece after `piece`, turned on by one step; 8 is followed by 1.
int NextPiece(int piece);

// Where the parts of a puzzle lie on its board, from the board's top left corner.
struct Layout {
  QSizeF Board;
  std::array<QPointF, kSlots> Slots;  // the top left corners of the pieces that lie there
  QPointF PieceStart;                 // of the piece that waits to be laid
  QPointF Bin;                        // the bin's top left corner
};

inline constexpr QSizeF kBinSize{1500, 1320};

// The puzzles in use, in order, and those that are drawn for the pupil (2 only comes from the teacher).
const std::vector<int>& Puzzles();
const std::vector<int>& DrawnPuzzles();
bool IsPuzzle(long long number);
// The puzzle that the teacher's list gives for its entry, counted from 1: entries 5 and 12, and none, give puzzle 1.
int PuzzleOfEntry(int entry);

const Layout& LayoutOf(int puzzle);

// Whether the board makes the puzzle's figure. For some puzzles each slot wants one piece; the others are built of
// square cells, pairs of slots at one place that hold 1 and 5 or 3 and 7 in either order, and may also want a
// given piece in some slots.
bool IsRight(int puzzle, const Board& board);
// Whether a piece in the slot could belong to a right board, given what the board's other slots hold.
bool Expects(int puzzle, const Board& board, int slot, int piece);
// One right board: each cell holds 1 and 5.
Board Solution(int puzzle);
// The other slot of the slot's square cell, if it is in one.
std::optional<int> CellPartner(int puzzle, int slot);

// Whether a piece let go with its top left corner there is over the bin: its middle is on the bin, or its corner lies
// within half the bin's width and height of the bin's corner.
bool IsOverBin(int puzzle, int piece, QPointF top_left);

// The slot that a piece let go with its top left corner there lands in, wherever on the board its middle is but over
// the bin: the
// nearest free one, corner to corner, and of the slots that lie together there the one that expects the piece; a slot
// that lies together with one holding the same piece is not free for it, since the piece would vanish there. `from`
// is the slot that a laid piece is dragged out of, which it may stay in. The waiting piece, let go within a slip of
// where it waits, was only clicked or turned, and lands nowhere.
std::optional<int> LandingSlot(int puzzle, const Board& board, int piece, QPointF top_left,
                               std::optional<int> from = {});
inline constexpr double kSlip = 200;

// The triangles of a board's pieces, in the board's twips.
std::vector<Triangle> LaidTriangles(int puzzle, const Board& board);
// The extent of the figure of a right board.
QRectF FigureExtent(int puzzle);

}  // namespace quorvia::puzzle
