#include "core/geometry/added_segments.h"
#include "core/geometry/dot_board.h"
#include "core/numbers/points.h"
#include "exercises/drawing/figure_patterns.h"
#include "support/testing.h"

namespace quorvia {
namespace {

// What judges a board: the figures of a pattern counted, the segments added to a figure, or two segments on the grid.
enum class Judge { Triangles, Squares, Rectangles, Rhombuses, Added, Perpendicular, Parallel };

struct DrawnBoard {
  const char* What;
  Judge By;
  int Variant;        // the pattern, or the figure's layout
  Whole Asked;        // figures asked for, or the question of layout 2
  const char* Drawn;  // strokes by letters ("JE BG"), or on the grid ("0,0-2,2 0,2-2,0")
  bool IsRight;
};

// A grid of 10 by 6 lettered by reading order, for the strokes of two segments.
GridPoint Parse(const QString& point) {
  const QStringList parts = point.split(u',');
  return {parts[0].toInt(), parts[1].toInt()};
}

bool PatternVerdict(FigureKind kind, int pattern_number, Whole asked, const QStringList& strokes) {
  const FigurePattern pattern = PatternOf(kind, pattern_number);
  std::vector<GridPoint> points;
  for (const PatternDot& dot : pattern.Dots) points.push_back(dot.Grid);
  DotBoard board(points);
  for (const QString& stroke : strokes) {
    board.Draw(PointLetters().indexOf(stroke.left(1)), PointLetters().indexOf(stroke.mid(1)), Ink::Entry);
  }
  return board.CountComplete(pattern.Candidates) == asked;
}

bool AddedVerdict(int layout_number, int question, const QStringList& strokes) {
  const AddingLayout& layout = AddingLayoutOf(layout_number, question);
  DotBoard board(GridPointsOf(layout));
  for (int i = 0; i < board.Count(); ++i) board.Draw(i, (i + 1) % board.Count(), Ink::Given);
  const int first_added = static_cast<int>(board.Segments().size());
  for (const QString& stroke : strokes) board.Draw(stroke.left(1).toInt(), stroke.mid(1).toInt(), Ink::Entry);
  return IsRightAddition(board, first_added, layout);
}

bool Verdict(const DrawnBoard& drawn) {
  const QStringList strokes = QString(drawn.Drawn).split(u' ', Qt::SkipEmptyParts);
  switch (drawn.By) {
    case Judge::Triangles:
    case Judge::Squares:
    case Judge::Rectangles:
    case Judge::Rhombuses:
      return PatternVerdict(static_cast<FigureKind>(static_cast<int>(drawn.By) + 1), drawn.Variant, drawn.Asked,
                            strokes);
    case Judge::Added:
      return AddedVerdict(drawn.Variant, static_cast<int>(drawn.Asked), strokes);
    case Judge::Perpendicular:
    case Judge::Parallel:
      break;
  }
  const auto segment = [&](int i) {
    const QStringList ends = strokes[i].split(u'-');
    return GridSegment{Parse(ends[0]), Parse(ends[1])};
  };
  return drawn.By == Judge::Perpendicular ? ArePerpendicular(segment(0), segment(1))
                                          : AreParallel(segment(0), segment(1));
}

TEST(DrawnBoards, AreJudgedFromTheStrokesInGridSteps) {
  const DrawnBoard boards[] = {
      // A stroke through a middle dot joins all three, and two halves join the whole.
      {"lattice, A to C through I", Judge::Triangles, 1, 1, "AB BC AC", true},
      {"lattice, A to I then I to C", Judge::Triangles, 1, 1, "AB BC AI IC", true},
      {"rectangle with both diagonals: all eight triangles", Judge::Triangles, 1, 5, "AB BC CD DA AC BD", false},
      {"the same, asked for eight", Judge::Triangles, 1, 8, "AB BC CD DA AC BD", true},
      {"midpoints alone make one square", Judge::Squares, 1, 1, "EF FG GH HE", true},
      {"the whole lattice makes nine rectangles", Judge::Rectangles, 1, 9, "AD FH BC AB EG DC", true},
      {"the lattice less one line", Judge::Rectangles, 1, 9, "AD FH BC AB DC", false},
      // Straight strokes along the lines of four dots count every rhombus on them.
      {"rhombuses, J to E and B to G", Judge::Rhombuses, 1, 3, "AB BC CD AJ JI IH JE BG", true},
      {"rhombuses, every line drawn", Judge::Rhombuses, 1, 7, "AC AI CL IL JE BG AF KE KG EF GF AD DF AH HF", true},
      // Segments added to a figure: a stroke through a dot counts once and joins both halves.
      {"layout 1, 2-7 and 2-5", Judge::Added, 1, 1, "27 25", true},
      {"layout 1, 7 to 3 and 1 to 5", Judge::Added, 1, 1, "73 15", true},
      {"layout 1, 2-7 and a wrong one", Judge::Added, 1, 1, "27 04", false},
      {"layout 9, 1 to 6", Judge::Added, 9, 1, "16", true},
      {"layout 9, 2-5", Judge::Added, 9, 1, "25", true},
      {"layout 2, two triangles by 1-3", Judge::Added, 2, 1, "13", true},
      {"layout 2, two triangles by 0-2", Judge::Added, 2, 1, "02", true},
      {"layout 2, a triangle and a square by 0-2", Judge::Added, 2, 2, "02", false},
      {"layout 7, 0-2 alone", Judge::Added, 7, 1, "02", true},
      {"layout 7, 0-2 with a wrong one still standing", Judge::Added, 7, 1, "02 14", false},
      {"layout 8, a diagonal", Judge::Added, 8, 1, "03", false},
      // Two segments on the grid, judged in grid steps.
      {"slanted right angle, crossing diagonals", Judge::Perpendicular, 0, 0, "0,0-2,2 0,2-2,0", true},
      {"slanted corner", Judge::Perpendicular, 0, 0, "0,1-1,2 1,2-2,1", true},
      {"about 53 degrees apart, meeting at both right ends", Judge::Perpendicular, 0, 0, "0,0-2,1 0,2-2,1", false},
      {"upright and across, apart", Judge::Perpendicular, 0, 0, "7,0-7,3 1,5-4,5", true},
      {"across and slanting", Judge::Perpendicular, 0, 0, "0,0-3,0 1,1-2,3", false},
      {"two across in different rows", Judge::Parallel, 0, 0, "0,0-3,0 5,4-1,4", true},
      {"mirrored slopes", Judge::Parallel, 0, 0, "0,0-1,1 2,1-3,0", false},
      {"directions 2:1 and 3:1", Judge::Parallel, 0, 0, "0,0-2,1 0,2-3,3", false},
      {"on one line", Judge::Parallel, 0, 0, "0,0-2,0 3,0-5,0", false},
      {"second ending where the first starts", Judge::Parallel, 0, 0, "0,0-2,0 1,2-0,0", false},
      {"slanted, parallel", Judge::Parallel, 0, 0, "0,0-2,1 3,3-1,2", true},
  };
  for (const DrawnBoard& board : boards) EXPECT_EQ(Verdict(board), board.IsRight) << board.What;
}

TEST(DrawnBoards, WorkedAnswersMakeJustTheFiguresAsked) {
  for (const FigureKind kind : {FigureKind::Triangle, FigureKind::Square, FigureKind::Rectangle, FigureKind::Rhombus}) {
    for (const int pattern : kind == FigureKind::Triangle ? std::vector{1, 2} : std::vector{1}) {
      for (const Whole count : FigureCounts(kind)) {
        QStringList strokes;
        const FigurePattern figures = PatternOf(kind, pattern);
        for (const auto& [a, b] : WorkedStrokes(figures, WorkedAnswer(kind, pattern, count))) {
          strokes.append(PointLetters()[a] + PointLetters()[b]);
        }
        EXPECT_TRUE(PatternVerdict(kind, pattern, count, strokes))
            << static_cast<int>(kind) << " pattern " << pattern << " count " << count;
      }
    }
  }
}

TEST(DrawnBoards, ThroughAPointEachEndKeepsToItsColumnOrRow) {
  constexpr QPointF kC{3000, 1600};
  constexpr double kAboveC = 1600;  // AB in C's row would be no line
  constexpr double kBelowC = 3200;
  constexpr double kTolerance = 40;
  const auto perpendicular = [&](QPointF e, QPointF f, double ab) {
    return PassesThrough(LineRelation::Perpendicular, e, f, kC, ab, kTolerance);
  };
  EXPECT_TRUE(perpendicular({3000, 1500}, {3040, 3300}, kBelowC));
  EXPECT_FALSE(perpendicular({3000, 1500}, {3041, 3300}, kBelowC));
  EXPECT_FALSE(perpendicular({2000, 3300}, {3000, 1600}, kBelowC)) << "slanted, ending on C";
  EXPECT_TRUE(perpendicular({3000, 1600}, {3000, 3200}, kBelowC)) << "from C to AB, ends included";
  EXPECT_TRUE(perpendicular({3000, 200}, {3000, 1600}, kAboveC - 1400)) << "C below AB, ending on AB";
  EXPECT_FALSE(perpendicular({3000, 1700}, {3000, 3300}, kBelowC)) << "not reaching C";
  const auto parallel = [&](QPointF e, QPointF f) {
    return PassesThrough(LineRelation::Parallel, e, f, kC, kBelowC, kTolerance);
  };
  EXPECT_TRUE(parallel({1000, 1640}, {5000, 1560}));
  EXPECT_FALSE(parallel({1000, 1600}, {2900, 1600})) << "not reaching C";
  EXPECT_FALSE(parallel({1000, 1600}, {5000, 1700}));
}

TEST(DrawnBoards, ScatteredPointsKeepOffTheLinesOfTwoOthers) {
  const auto grid = [](int dot) { return GridPoint{dot % 10, dot / 10}; };
  const std::vector<GridPoint> placed{grid(8), grid(14)};
  EXPECT_TRUE(IsInLineWithTwo(grid(20), placed)) << "grid step 6";
  EXPECT_FALSE(IsInLineWithTwo(grid(21), placed));
}

TEST(DrawnBoards, ACrossErasesItsSegmentOnceAndThePairStaysJoined) {
  DotBoard board({{0, 0}, {3, 1}, {1, 4}});
  const int segment = *board.Draw(0, 1, Ink::Entry);
  board.Mark(segment);
  board.Mark(segment);
  EXPECT_TRUE(board.EraseMarked(segment));
  EXPECT_FALSE(board.EraseMarked(segment));
  EXPECT_EQ(board.ShownCount(), 0);
  EXPECT_FALSE(board.Draw(1, 0, Ink::Entry).has_value());
}

}  // namespace
}  // namespace quorvia
