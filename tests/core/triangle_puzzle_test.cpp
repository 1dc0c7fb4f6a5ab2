#include "core/geometry/triangle_puzzle.h"

#include <algorithm>
#include <numeric>
#include <ranges>

#include "core/random.h"
#include "support/testing.h"

namespace quorvia::puzzle {
namespace {

bool IsInside(const Triangle& t, QPointF at) {
  const auto cross = [&](QPointF a, QPointF b) {
    return (b.x() - a.x()) * (at.y() - a.y()) - (b.y() - a.y()) * (at.x() - a.x());
  };
  const double a = cross(t[0], t[1]), b = cross(t[1], t[2]), c = cross(t[2], t[0]);
  return (a > 0 && b > 0 && c > 0) || (a < 0 && b < 0 && c < 0);
}

QPointF Middle(int piece) {
  const Triangle t = PieceTriangle(piece);
  return (t[0] + t[1] + t[2]) / 3;
}

double Perimeter(const Triangle& t) {
  double length = 0;
  for (int i = 0; i < 3; ++i) length += std::hypot(t[i].x() - t[(i + 1) % 3].x(), t[i].y() - t[(i + 1) % 3].y());
  return length;
}

// The pieces of a right board cover no more of one another than a strip of 30 twips along their edges, and leave
// no more uncovered inside the figure's extent than the figure's own outline allows: they tile.
TEST(TrianglePuzzle, EveryFigureTilesWithinThirtyTwips) {
  constexpr double kStep = 15;
  for (const int puzzle : Puzzles()) {
    const std::vector<Triangle> pieces = LaidTriangles(puzzle, Solution(puzzle));
    ASSERT_EQ(pieces.size(), 8u);
    double overlap = 0;
    double covered = 0;
    const QRectF extent = FigureExtent(puzzle);
    for (double x = extent.left() + kStep / 2; x < extent.right(); x += kStep) {
      for (double y = extent.top() + kStep / 2; y < extent.bottom(); y += kStep) {
        const auto on = std::ranges::count_if(pieces, [&](const Triangle& t) { return IsInside(t, {x, y}); });
        overlap += on > 1 ? kStep * kStep : 0;
        covered += on > 0 ? kStep * kStep : 0;
      }
    }
    double edges = 0;
    double area = 0;
    for (const Triangle& t : pieces) {
      edges += Perimeter(t);
      area +=
          std::abs((t[1].x() - t[0].x()) * (t[2].y() - t[0].y()) - (t[1].y() - t[0].y()) * (t[2].x() - t[0].x())) / 2;
    }
    EXPECT_LE(overlap, 30 * edges / 2) << puzzle;
    EXPECT_NEAR(covered, area - overlap, 30 * edges / 2) << puzzle;
    const Layout& layout = LayoutOf(puzzle);
    EXPECT_TRUE(QRectF(QPointF(), layout.Board).contains(QRectF(layout.PieceStart, QSizeF(1920, 1815)))) << puzzle;
  }
}

TEST(TrianglePuzzle, CellsTakeOneAndFiveOrThreeAndSevenInEitherOrder) {
  EXPECT_TRUE(IsRight(3, {1, 1, 5, 1, 5, 1, 5, 5}));
  EXPECT_TRUE(IsRight(3, {5, 7, 3, 3, 7, 5, 1, 1}));
  EXPECT_FALSE(IsRight(3, {2, 2, 2, 2, 2, 2, 2, 2}));
  EXPECT_FALSE(IsRight(3, {1, 1, 1, 1, 5, 1, 5, 5}));
  EXPECT_FALSE(IsRight(3, {1, 1, 5, 1, 5, 1, 5, 0}));
  EXPECT_FALSE(IsRight(3, {1, 3, 5, 1, 5, 1, 5, 5}));
  EXPECT_TRUE(IsRight(6, {3, 5, 1, 7, 1, 7, 3, 7}));
  EXPECT_FALSE(IsRight(6, {3, 5, 1, 1, 7, 7, 3, 7}));
  EXPECT_TRUE(IsRight(2, {6, 8, 2, 2, 6, 8, 4, 4}));
  EXPECT_FALSE(IsRight(2, {8, 6, 2, 2, 6, 8, 4, 4}));
  EXPECT_EQ(PuzzleOfEntry(5), 1);
  EXPECT_EQ(PuzzleOfEntry(12), 1);
  EXPECT_EQ(PuzzleOfEntry(0), 1);
  EXPECT_EQ(PuzzleOfEntry(2), 2);
  EXPECT_EQ(std::ranges::count(DrawnPuzzles(), 2), 0);
}

// A press anywhere on a piece's triangle takes it, the tips of 6 and 8 too; beside it, none does.
TEST(TrianglePuzzle, PiecesTakePressesOnTheirWholeTriangle) {
  EXPECT_TRUE(IsOnPiece(6, {890, 907}));   // by the right angle's tip
  EXPECT_TRUE(IsOnPiece(6, {20, 1780}));   // by the lower sharp tip
  EXPECT_TRUE(IsOnPiece(8, {1900, 8}));    // by the right sharp tip
  EXPECT_TRUE(IsOnPiece(8, {960, 970}));   // by the right angle
  EXPECT_FALSE(IsOnPiece(8, {100, 500}));  // below the left leg
  EXPECT_TRUE(IsOnPiece(1, {10, 1280}));
  EXPECT_FALSE(IsOnPiece(1, {1200, 100}));
  EXPECT_FALSE(IsOnPiece(5, {100, 1200}));
  for (int piece = 1; piece <= kPieces; ++piece) {
    const Triangle t = PieceTriangle(piece);
    EXPECT_TRUE(IsOnPiece(piece, (t[0] + t[1] + t[2]) / 3)) << piece;
  }
}

// Laid near its place in any order, each piece of a right board lands where it makes the figure, even where slots lie
// together.
TEST(TrianglePuzzle, PiecesLaidInAnyOrderNearTheirPlacesMakeTheFigure) {
  RandomSource random(22);
  for (const int puzzle : Puzzles()) {
    for (int round = 0; round < 300; ++round) {
      Board wanted = Solution(puzzle);
      for (int slot = 0; slot < kSlots; ++slot) {
        const std::optional<int> partner = CellPartner(puzzle, slot);
        if (partner && slot < *partner && random.Heads()) std::tie(wanted[slot], wanted[*partner]) = std::pair(3, 7);
        if (partner && slot < *partner && random.Heads()) std::swap(wanted[slot], wanted[*partner]);
      }
      std::vector<int> order(kSlots);
      std::iota(order.begin(), order.end(), 0);
      for (int i = kSlots - 1; i > 0; --i) std::swap(order[i], order[random.RandomBetween(0, i)]);
      const double jitter = round % 2 == 0 ? 0 : 90;
      Board laid{};
      for (const int slot : order) {
        const QPointF at = LayoutOf(puzzle).Slots[slot] +
                           QPointF(random.RandomBetween(-jitter, jitter), random.RandomBetween(-jitter, jitter));
        const std::optional<int> landed = LandingSlot(puzzle, laid, wanted[slot], at);
        ASSERT_TRUE(landed.has_value()) << puzzle;
        laid[*landed] = wanted[slot];
      }
      ASSERT_TRUE(IsRight(puzzle, laid)) << puzzle << " round " << round;
    }
  }
}

// Wherever its middle is on the board, a piece lands in the nearest free slot.
TEST(TrianglePuzzle, TheBoardTakesAPieceWhereverItIsLetGo) {
  const Board empty{};
  const Layout& layout = LayoutOf(1);
  const QPointF slot = layout.Slots[4];  // wants piece 2
  EXPECT_EQ(LandingSlot(1, empty, 2, slot + QPointF(465, -465)), 4);
  EXPECT_EQ(LandingSlot(1, empty, 2, slot + QPointF(300, 300)), 4);
  // Far right on the board, beside the waiting piece, the nearest slot is the right one of the figure.
  EXPECT_EQ(LandingSlot(1, empty, 2, QPointF(layout.Board.width() - 1000, 200)), 4);
  Board taken{};
  taken[4] = 2;
  EXPECT_EQ(LandingSlot(1, taken, 2, slot), 5) << "the nearest free slot";
  // Off the board it lands nowhere.
  EXPECT_EQ(LandingSlot(1, empty, 2, QPointF(layout.Board.width(), 100)), std::nullopt);
  // Exactly in place, piece 8 of puzzle 14 stays in slot 5, though slot 0 lies near.
  EXPECT_EQ(LandingSlot(14, empty, 8, LayoutOf(14).Slots[5]), 5);
  // Slots 0 and 1 of puzzle 2 lie 34 twips apart: each piece goes to the one that wants it.
  const QPointF between = (LayoutOf(2).Slots[0] + LayoutOf(2).Slots[1]) / 2;
  EXPECT_EQ(LandingSlot(2, empty, 6, between + QPointF(8, 8)), 0);
  EXPECT_EQ(LandingSlot(2, empty, 8, between - QPointF(8, 8)), 1);
  // A piece dragged a little out of its slot stays there.
  EXPECT_EQ(LandingSlot(1, taken, 2, slot + QPointF(100, 50), 4), 4);
  // The waiting piece, let go where it waits or over the bin, lands nowhere; dragged away, it lands.
  for (const int puzzle : Puzzles()) {
    for (int piece = 1; piece <= kPieces; ++piece) {
      const QPointF over_bin = LayoutOf(puzzle).Bin + QPointF(kBinSize.width(), kBinSize.height()) / 2 - Middle(piece);
      EXPECT_EQ(LandingSlot(puzzle, empty, piece, over_bin), std::nullopt) << puzzle << " " << piece;
      const QPointF start = LayoutOf(puzzle).PieceStart;
      EXPECT_EQ(LandingSlot(puzzle, empty, piece, start + QPointF(kSlip / 2, 0)), std::nullopt)
          << puzzle << " " << piece;
      EXPECT_NE(LandingSlot(puzzle, empty, piece, start - QPointF(2 * kSlip, 0)), std::nullopt)
          << puzzle << " " << piece;
    }
  }
}

// A piece let go where the same piece lies lands elsewhere, never in the twin slot under it, where it would vanish:
// however pieces are dropped and moved, no two laid ones coincide, so the board counts what the child sees.
TEST(TrianglePuzzle, APieceNeverLandsWhereTheSamePieceLies) {
  Board one{};
  one[0] = 1;  // puzzle 9's slots 0 and 3 lie together
  const std::optional<int> again = LandingSlot(9, one, 1, LayoutOf(9).Slots[0]);
  ASSERT_TRUE(again.has_value());
  EXPECT_NE(*again, 3);
  EXPECT_EQ(LandingSlot(9, one, 5, LayoutOf(9).Slots[0]), 3) << "the other half of the square goes in";
  const auto coincide = [](const Triangle& a, const Triangle& b) {
    return std::ranges::all_of(std::views::iota(0, 3),
                               [&](int i) { return std::hypot(a[i].x() - b[i].x(), a[i].y() - b[i].y()) < 100; });
  };
  RandomSource random(49);
  for (const int puzzle : Puzzles()) {
    const Layout& layout = LayoutOf(puzzle);
    for (int round = 0; round < 200; ++round) {
      Board board{};
      for (int drop = 0; drop < 24; ++drop) {
        const int piece = random.RandomBetween(1, kPieces);
        const QPointF at = layout.Slots[random.RandomBetween(0, kSlots - 1)] +
                           QPointF(random.RandomBetween(-90, 90), random.RandomBetween(-90, 90));
        std::optional<int> from;
        if (random.Heads()) {
          for (int slot = 0; slot < kSlots; ++slot) {
            if (board[slot] == piece) from = slot;
          }
        }
        const std::optional<int> landed = LandingSlot(puzzle, board, piece, at, from);
        if (!landed) continue;
        if (from) board[*from] = 0;
        board[*landed] = piece;
        const std::vector<Triangle> laid = LaidTriangles(puzzle, board);
        for (std::size_t a = 0; a < laid.size(); ++a) {
          for (std::size_t b = a + 1; b < laid.size(); ++b) {
            ASSERT_FALSE(coincide(laid[a], laid[b])) << puzzle << " round " << round << " drop " << drop;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace quorvia::puzzle
