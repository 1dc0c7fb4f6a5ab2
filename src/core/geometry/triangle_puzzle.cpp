/*
 * Keeps a fixed table of puzzles and answers questions about them: how a piece is shaped, where a
 * dropped piece lands and whether a board is right. The board is passed in with a puzzle number,
 * which Find turns into a table entry; no state of play is kept here. LandingSlot first rules out
 * drops off the board or over the bin, then ranks the free slots and lets Expects choose among
 * those that lie together. Solution, LaidTriangles and FigureExtent use the same rules and slots
 * to give a finished figure and its bounds.
 */
#include "core/geometry/triangle_puzzle.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace quorvia::puzzle {
namespace {

constexpr QSizeF kBoard{7900, 4000};
constexpr QSizeF kSquareBoard{7900, 3600};
// The piece waits this far inside the board's right and bottom edges, so that every turn of it shows whole.
constexpr double kStartMargin = 60;
// The greatest width and the greatest height, taken from different pieces: 1920 from piece 8 and
// 1815 from pieces 2 and 6.
constexpr QSizeF kLargestPiece{1920, 1815};
// Slots whose corners lie this near each other lie together.
constexpr double kTogether = 60;

// If Pieces is set, it alone decides. Otherwise Fixed and Cells share the slots out, and between
// them must name each slot once, or Solution would leave one empty.
struct Rule {
  std::optional<Board> Pieces;  // one piece for each slot
  std::map<int, int> Fixed;     // slot to piece
  std::vector<std::pair<int, int>> Cells;
};

struct Puzzle {
  int Number;
  Layout Places;
  Rule Wanted;
};

// Only the start is held back. On the usual board it goes no further than 7900 - 1920 - 60 = 5920
// across and 4000 - 1815 - 60 = 2125 down, so puzzle 1's {6030, 2280} becomes {5920, 2125}.
Layout Laid(std::array<QPointF, kSlots> slots, QPointF start, QPointF bin, QSizeF board = kBoard) {
  start.setX(std::min(start.x(), board.width() - kLargestPiece.width() - kStartMargin));
  start.setY(std::min(start.y(), board.height() - kLargestPiece.height() - kStartMargin));
  return {board, slots, start, bin};
}

const std::vector<Puzzle>& All() {
  static const std::vector<Puzzle> puzzles = {
      {1,
       Laid({{{60, 390}, {3135, -15}, {1860, 1260}, {1860, 0}, {5310, 405}, {4410, 390}, {960, 390}, {3120, 1260}}},
            {6030, 2280}, {750, 2670}),
       {.Pieces = Board{6, 7, 3, 1, 2, 6, 2, 5}}},
      {2,
       Laid(
           {{{3915, 975}, {3930, 1005}, {3030, 1005}, {1230, 990}, {2130, 990}, {255, 945}, {330, 1890}, {3930, 1920}}},
           {6000, 450}, {6030, 2610}),
       {.Pieces = Board{6, 8, 2, 2, 6, 8, 4, 4}}},
      {3,
       Laid({{{2160, 1620}, {885, 1635}, {885, 1635}, {885, 360}, {900, 360}, {2160, 375}, {2145, 360}, {2160, 1635}}},
            {4710, 180}, {5460, 2040}, kSquareBoard),
       {.Cells = {{3, 4}, {5, 6}, {0, 7}, {1, 2}}}},
      {4,
       Laid({{{4170, 720}, {2910, 720}, {2910, 705}, {390, 720}, {390, 705}, {1650, 720}, {1650, 705}, {4170, 705}}},
            {6030, 750}, {840, 2520}),
       {.Cells = {{3, 4}, {5, 6}, {1, 2}, {0, 7}}}},
      {6,
       Laid({{{2775, 1770},
              {2115, 510},
              {2115, 510},
              {855, 510},
              {3390, 510},
              {1500, 1770},
              {1500, 1770},
              {2775, 1770}}},
            {5580, 480}, {5700, 2370}),
       {.Fixed = {{3, 7}, {4, 1}}, .Cells = {{1, 2}, {5, 6}, {0, 7}}}},
      {7,
       Laid({{{2835, 735},
              {300, 1980},
              {4110, 1995},
              {2820, 1995},
              {2835, 1995},
              {1560, 1995},
              {1575, 720},
              {1560, 1995}}},
            {5910, 360}, {6090, 2520}),
       {.Fixed = {{1, 7}, {2, 1}, {0, 1}, {6, 7}}, .Cells = {{5, 7}, {3, 4}}}},
      {8,
       Laid(
           {{{1785, 480}, {525, 480}, {1785, 495}, {1785, 1770}, {1785, 1755}, {3060, 1755}, {510, 1755}, {3060, 495}}},
           {5340, 390}, {5460, 2310}),
       {.Fixed = {{1, 7}, {6, 5}, {7, 1}, {5, 3}}, .Cells = {{2, 0}, {3, 4}}}},
      {9,
       Laid(
           {{{1815, 2100}, {540, 840}, {3090, 840}, {1815, 2100}, {3090, 2100}, {1815, 840}, {555, 2100}, {1815, 840}}},
           {5610, 690}, {5790, 2520}),
       {.Fixed = {{1, 5}, {6, 7}, {2, 3}, {4, 1}}, .Cells = {{5, 7}, {0, 3}}}},
      {10,
       Laid(
           {{{3120, 600}, {600, 600}, {3120, 1860}, {1845, 1875}, {1860, 1890}, {1860, 615}, {600, 1875}, {1845, 600}}},
           {5280, 240}, {5580, 2280}),
       {.Fixed = {{0, 1}, {2, 3}, {1, 5}, {6, 7}}, .Cells = {{5, 7}, {3, 4}}}},
      {11,
       Laid({{{495, 1290}, {480, 30}, {1755, 1290}, {3000, 1290}, {1755, 30}, {4275, 1290}, {3000, 15}, {4260, 30}}},
            {5970, 570}, {6120, 2250}),
       {.Pieces = Board{7, 5, 3, 5, 1, 1, 7, 3}}},
      {13,
       Laid(
           {{{2880, 1980}, {4125, 705}, {2880, 720}, {360, 720}, {4110, 1980}, {360, 1980}, {1605, 1980}, {1620, 705}}},
           {5940, 480}, {6060, 2580}),
       {.Pieces = Board{3, 7, 1, 1, 5, 3, 5, 7}}},
      {14,
       Laid({{{2400, 885},
              {1485, 2160},
              {210, 1290},
              {2385, 2160},
              {1110, 900},
              {1455, 1230},
              {3660, 1350},
              {1110, 2160}}},
            {5520, 450}, {5520, 2280}),
       {.Pieces = Board{7, 4, 2, 5, 1, 8, 6, 3}}},
      {15,
       Laid({{{1530, 2025},
              {3660, 1110},
              {1830, 1050},
              {1530, 765},
              {255, 2025},
              {2760, 1125},
              {1890, 2040},
              {270, 750}}},
            {5520, 300}, {5460, 1920}),
       {.Pieces = Board{3, 6, 8, 1, 5, 2, 4, 7}}},
  };
  return puzzles;
}

// An unknown number gives the first puzzle instead of failing. The table is static, so the
// reference stays good after the call.
const Puzzle& Find(int number) {
  const auto found = std::ranges::find(All(), number, &Puzzle::Number);
  return found == All().end() ? All().front() : *found;
}

// The piece that fills a square cell with the other.
int CellComplement(int piece) {
  // The even pieces have no complement and give 0, which is also the mark of an empty slot.
  // Callers must therefore rule out 0 before they compare the result with what a slot holds.
  switch (piece) {
    case 1:
      return 5;
    case 5:
      return 1;
    case 3:
      return 7;
    case 7:
      return 3;
    default:
      return 0;
  }
}

// The sign tells on which side of the line from a to b the point c lies; 0 means on the line.
double Cross(QPointF a, QPointF b, QPointF c) {
  return (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
}

}  // namespace

QSizeF PieceSize(int piece) {
  switch (piece) {
    case 1:
    case 5:
      return {1305, 1290};
    case 3:
    case 7:
      return {1290, 1305};
    case 2:
    case 6:
      return {930, 1815};
    case 4:
      return {1815, 930};
    default:
      return {1920, 990};
  }
}

Triangle PieceTriangle(int piece) {
  const double w = PieceSize(piece).width();
  const double h = PieceSize(piece).height();
  switch (piece) {
    case 1:  // the right angle at the bottom left
      return {{{0, 0}, {0, h}, {w, h}}};
    case 2:  // at the middle of the left edge
      return {{{w, 0}, {0, h / 2}, {w, h}}};
    case 3:  // at the top left
      return {{{0, 0}, {w, 0}, {0, h}}};
    case 4:  // at the middle of the top edge
      return {{{0, h}, {w / 2, 0}, {w, h}}};
    case 5:  // at the top right
      return {{{0, 0}, {w, 0}, {w, h}}};
    case 6:  // at the middle of the right edge
      return {{{0, 0}, {w, h / 2}, {0, h}}};
    case 7:  // at the bottom right
      return {{{w, 0}, {w, h}, {0, h}}};
    default:  // at the middle of the bottom edge
      return {{{0, 0}, {w, 0}, {w / 2, h}}};
  }
}

bool IsOnPiece(int piece, QPointF at) {
  const Triangle t = PieceTriangle(piece);
  const double a = Cross(t[0], t[1], at);
  const double b = Cross(t[1], t[2], at);
  const double c = Cross(t[2], t[0], at);
  // Both signs are accepted because the corner lists do not all run the same way round: piece 1
  // gives negative products for an inner point and piece 3 positive ones. A zero is a point on an
  // edge line.
  return (a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0);
}

int NextPiece(int piece) { return piece % kPieces + 1; }

const std::vector<int>& Puzzles() {
  static const std::vector<int> numbers = [] {
    std::vector<int> all;
    for (const Puzzle& puzzle : All()) all.push_back(puzzle.Number);
    return all;
  }();
  return numbers;
}

const std::vector<int>& DrawnPuzzles() {
  static const std::vector<int> numbers{1, 3, 4, 6, 7, 8, 9, 10, 11, 13, 14, 15};
  return numbers;
}

// The search compares in the wider type, so a number beyond the range of int is not cut down to
// one that happens to be a puzzle.
bool IsPuzzle(long long number) { return std::ranges::find(Puzzles(), number) != Puzzles().end(); }

int PuzzleOfEntry(int entry) { return IsPuzzle(entry) ? entry : 1; }

const Layout& LayoutOf(int puzzle) { return Find(puzzle).Places; }

bool IsRight(int puzzle, const Board& board) {
  // This must come before the cells are compared: two empty slots would otherwise pass as a pair,
  // since the complement of 0 is 0.
  if (std::ranges::find(board, 0) != board.end()) return false;
  const Rule& rule = Find(puzzle).Wanted;
  if (rule.Pieces) return board == *rule.Pieces;
  for (const auto& [slot, piece] : rule.Fixed) {
    if (board[slot] != piece) return false;
  }
  return std::ranges::all_of(rule.Cells, [&](const std::pair<int, int>& cell) {
    return CellComplement(board[cell.first]) == board[cell.second];
  });
}

std::optional<int> CellPartner(int puzzle, int slot) {
  for (const auto& [a, b] : Find(puzzle).Wanted.Cells) {
    if (a == slot) return b;
    if (b == slot) return a;
  }
  return std::nullopt;
}

// What the slot itself holds is not looked at. In puzzle 3, slots 3 and 4 form a cell: with slot 4
// empty, slot 3 expects 1, 3, 5 or 7; with a 5 in slot 4 it expects only 1; with a 2 there it
// expects nothing.
bool Expects(int puzzle, const Board& board, int slot, int piece) {
  const Rule& rule = Find(puzzle).Wanted;
  if (rule.Pieces) return (*rule.Pieces)[slot] == piece;
  if (const auto fixed = rule.Fixed.find(slot); fixed != rule.Fixed.end()) return fixed->second == piece;
  const std::optional<int> partner = CellPartner(puzzle, slot);
  if (!partner || CellComplement(piece) == 0) return false;
  return board[*partner] == 0 || board[*partner] == CellComplement(piece);
}

Board Solution(int puzzle) {
  const Rule& rule = Find(puzzle).Wanted;
  if (rule.Pieces) return *rule.Pieces;
  Board board{};
  for (const auto& [slot, piece] : rule.Fixed) board[slot] = piece;
  for (const auto& [a, b] : rule.Cells) {
    board[a] = 1;
    board[b] = 5;
  }
  return board;
}

namespace {

// The mean of the three corners, which is not the middle of the picture: for piece 1 it is {435,
// 860} in a picture of 1305 by 1290.
QPointF Middle(int piece) {
  const Triangle triangle = PieceTriangle(piece);
  return (triangle[0] + triangle[1] + triangle[2]) / 3;
}

}  // namespace

// The corner test reaches 750 across and 660 down on each side of the bin's corner, so it also
// catches pieces whose middle has not reached the bin.
bool IsOverBin(int puzzle, int piece, QPointF top_left) {
  const QPointF bin = LayoutOf(puzzle).Bin;
  const QPointF off_bin = top_left - bin;
  return (std::abs(off_bin.x()) <= std::floor(kBinSize.width() / 2) &&
          std::abs(off_bin.y()) <= std::floor(kBinSize.height() / 2)) ||
         QRectF(bin, kBinSize).contains(top_left + Middle(piece));
}

std::optional<int> LandingSlot(int puzzle, const Board& board, int piece, QPointF top_left, std::optional<int> from) {
  const Layout& layout = LayoutOf(puzzle);
  const auto distance = [&](QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); };
  if (!QRectF({}, layout.Board).contains(top_left + Middle(piece)) || IsOverBin(puzzle, piece, top_left)) {
    return std::nullopt;
  }
  // Applies only to the waiting piece; a laid piece dragged near the start is still given a slot.
  if (!from && distance(top_left, layout.PieceStart) <= kSlip) return std::nullopt;
  // A place where the same piece lies already is taken for it: laid on that piece, it would hide under it.
  const auto covers_its_twin = [&](int slot) {
    for (int other = 0; other < kSlots; ++other) {
      // The slot being dragged out of is passed over, as the board may still show the piece there.
      // Without a `from` the comparison holds for every slot, and none is passed over.
      if (other != slot && other != from && board[other] == piece &&
          distance(layout.Slots[other], layout.Slots[slot]) <= kTogether) {
        return true;
      }
    }
    return false;
  };
  std::vector<int> free;
  for (int slot = 0; slot < kSlots; ++slot) {
    if ((board[slot] == 0 || slot == from) && !covers_its_twin(slot)) free.push_back(slot);
  }
  if (free.empty()) return std::nullopt;
  // The stable sort keeps slots at equal distance in slot order: slots 1 and 2 of puzzle 3 share
  // one corner, so 1 comes before 2.
  std::ranges::stable_sort(free, {}, [&](int slot) { return distance(layout.Slots[slot], top_left); });
  const QPointF nearest = layout.Slots[free.front()];
  for (const int slot : free) {
    // Nearness is measured from the nearest slot, not from the drop. The list is ordered by
    // distance from the drop, so a slot elsewhere may stand between two that lie together; hence
    // the loop goes on instead of stopping.
    if (distance(layout.Slots[slot], nearest) > kTogether) continue;
    // A dragged piece may stay where it was even if the slot does not expect it, unless a slot
    // earlier in the list does.
    if (slot == from) return slot;
    if (Expects(puzzle, board, slot, piece)) return slot;
  }
  // No slot here expects the piece, so it lands on the nearest one all the same; a wrong piece can
  // be laid.
  return free.front();
}

// Empty slots add nothing, so a triangle's index in the result is its slot number only on a full
// board.
std::vector<Triangle> LaidTriangles(int puzzle, const Board& board) {
  std::vector<Triangle> triangles;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (board[slot] == 0) continue;
    Triangle triangle = PieceTriangle(board[slot]);
    for (QPointF& corner : triangle) corner += LayoutOf(puzzle).Slots[slot];
    triangles.push_back(triangle);
  }
  return triangles;
}

// Measured on the board that Solution gives. Pieces 3 and 7 are 15 twips narrower and taller than
// 1 and 5, so a right board with other cells may differ slightly from this extent.
QRectF FigureExtent(int puzzle) {
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
  for (const Triangle& triangle : LaidTriangles(puzzle, Solution(puzzle))) {
    for (const QPointF corner : triangle) {
      left = std::min(left, corner.x());
      top = std::min(top, corner.y());
      right = std::max(right, corner.x());
      bottom = std::max(bottom, corner.y());
    }
  }
  return QRectF(QPointF(left, top), QPointF(right, bottom));
}

}  // namespace quorvia::puzzle
