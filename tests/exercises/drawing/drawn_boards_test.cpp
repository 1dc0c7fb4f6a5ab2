#include "core/geometry/added_segments.h"
#include "core/geometry/dot_board.h"
#include "core/numbers/points.h"
#include "core/numbers/random_lists.h"
#include "exercises/drawing/figure_patterns.h"
#include "services/blocks/drawing/drawing_board.h"
#include "services/blocks/drawing/drawing_tools.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

// What judges a board: the figures of a pattern counted, the segments added to a figure, or two segments on the grid.
enum class Judge {
  Triangles,
  Squares,
  Rectangles,
  Rhombuses,
  Added,
  Perpendicular,
  Parallel,
  PerpendicularThroughC,
  ParallelThroughC
};

// C of the boards with a segment through it, in twips; AB runs across at the height that such a board asks.
constexpr QPointF kC{3000, 1600};
constexpr double kAcross = 40;

struct DrawnBoard {
  const char* What;
  Judge By;
  int Variant;        // the pattern, or the figure's layout
  Whole Asked;        // figures asked for, the question of layout 2, or the height of AB
  const char* Drawn;  // strokes by letters ("JE BG"), on the grid ("0,0-2,2 0,2-2,0"), or in twips
  bool IsRight;
};

// A grid of 10 by 6 lettered by reading order, for the strokes of two segments.
GridPoint Parse(const QString& point) {
  const QStringList parts = point.split(u',');
  return {parts[0].toInt(), parts[1].toInt()};
}

bool PatternVerdict(JoinedFigure kind, int pattern_number, Whole asked, const QStringList& strokes) {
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
      return PatternVerdict(static_cast<JoinedFigure>(static_cast<int>(drawn.By) + 1), drawn.Variant, drawn.Asked,
                            strokes);
    case Judge::Added:
      return AddedVerdict(drawn.Variant, static_cast<int>(drawn.Asked), strokes);
    case Judge::PerpendicularThroughC:
    case Judge::ParallelThroughC: {
      const QStringList ends = strokes[0].split(u'-');
      const auto twips = [&](int end) { return QPointF(Parse(ends[end]).Column, Parse(ends[end]).Row); };
      const LineRelation relation =
          drawn.By == Judge::PerpendicularThroughC ? LineRelation::Perpendicular : LineRelation::Parallel;
      return PassesThrough(relation, twips(0), twips(1), kC, static_cast<double>(drawn.Asked), kAcross);
    }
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
      {"a corner of one-step diagonals", Judge::Perpendicular, 0, 0, "0,1-1,2 1,2-2,1", true},
      {"the same corner drawn the other way round", Judge::Perpendicular, 0, 0, "1,2-2,1 0,1-1,2", true},
      {"two across drawn against each other", Judge::Parallel, 0, 0, "0,1-4,1 6,3-2,3", true},
      {"upright pair", Judge::Parallel, 0, 0, "2,0-2,3 5,5-5,1", true},
      // A segment through C, pressed in twips: each end within 40 of C's column (row), reaching C and AB.
      {"through C to AB, the second end 40 aside", Judge::PerpendicularThroughC, 0, 3200, "3000,1500-3040,3300", true},
      {"the second end 41 aside", Judge::PerpendicularThroughC, 0, 3200, "3000,1500-3041,3300", false},
      {"the first end 41 aside", Judge::PerpendicularThroughC, 0, 3200, "2959,1500-3000,3300", false},
      {"slanted, ending on C", Judge::PerpendicularThroughC, 0, 3200, "2000,3300-3000,1600", false},
      {"from C to AB, ends included", Judge::PerpendicularThroughC, 0, 3200, "3000,1600-3000,3200", true},
      {"C below AB, ending on AB", Judge::PerpendicularThroughC, 0, 800, "3000,800-3000,1600", true},
      {"C above AB, ending on AB", Judge::PerpendicularThroughC, 0, 2400, "3020,1600-2980,2400", true},
      {"not reaching C", Judge::PerpendicularThroughC, 0, 3200, "3000,1700-3000,3300", false},
      {"not reaching AB", Judge::PerpendicularThroughC, 0, 3200, "3000,1400-3000,3100", false},
      // An end pressed on C or on AB may stand as far short of it as it may stand aside.
      {"40 short of AB", Judge::PerpendicularThroughC, 0, 3200, "3000,1400-3000,3160", true},
      {"41 short of AB", Judge::PerpendicularThroughC, 0, 3200, "3000,1400-3000,3159", false},
      {"40 short of C", Judge::PerpendicularThroughC, 0, 3200, "3000,3200-3000,1640", true},
      {"41 short of C", Judge::PerpendicularThroughC, 0, 3200, "3000,3200-3000,1641", false},
      {"a point, not a segment", Judge::PerpendicularThroughC, 0, 1600, "3000,1600-3000,1600", false},
      {"along C's row", Judge::ParallelThroughC, 0, 3200, "1000,1640-5000,1560", true},
      {"along C's row, ending on C", Judge::ParallelThroughC, 0, 3200, "1000,1600-3000,1600", true},
      {"not reaching C across", Judge::ParallelThroughC, 0, 3200, "1000,1600-2900,1600", false},
      {"one end 41 off the row", Judge::ParallelThroughC, 0, 3200, "1000,1641-5000,1600", false},
      {"slanted through C", Judge::ParallelThroughC, 0, 3200, "1000,1500-5000,1700", false},
  };
  for (const DrawnBoard& board : boards) EXPECT_EQ(Verdict(board), board.IsRight) << board.What;
}

TEST(DrawnBoards, WorkedAnswersMakeJustTheFiguresAsked) {
  for (const JoinedFigure kind :
       {JoinedFigure::Triangle, JoinedFigure::Square, JoinedFigure::Rectangle, JoinedFigure::Rhombus}) {
    for (const int pattern : kind == JoinedFigure::Triangle ? std::vector{1, 2} : std::vector{1}) {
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

// A dot that lies on the grid between two others lies on the straight line between them, on the board and in the
// worked answer, so that a side drawn through it, hidden or shown, does not bend there.
TEST(DrawnBoards, DotsInLineOnTheGridAreInLineWhereTheyAreDrawn) {
  const auto off_line = [](QPointF m, QPointF a, QPointF b) {
    const QPointF d = b - a;
    return std::abs(d.x() * (m.y() - a.y()) - d.y() * (m.x() - a.x())) / std::hypot(d.x(), d.y());
  };
  for (const auto& [kind, pattern_number] :
       {std::pair(JoinedFigure::Triangle, 1), std::pair(JoinedFigure::Triangle, 2), std::pair(JoinedFigure::Square, 1),
        std::pair(JoinedFigure::Rectangle, 1), std::pair(JoinedFigure::Rhombus, 1)}) {
    const std::vector<PatternDot> dots = PatternOf(kind, pattern_number).Dots;
    for (const PatternDot& a : dots) {
      for (const PatternDot& b : dots) {
        for (const PatternDot& m : dots) {
          if (&m == &a || &m == &b || &a == &b || !LiesOn(m.Grid, a.Grid, b.Grid)) continue;
          EXPECT_LT(off_line(m.Point, a.Point, b.Point), 1) << static_cast<int>(kind) << " " << pattern_number;
          EXPECT_LT(off_line(m.AnswerPoint, a.AnswerPoint, b.AnswerPoint), 1)
              << static_cast<int>(kind) << " " << pattern_number;
        }
      }
    }
  }
}

TEST(DrawnBoards, EveryDotSetHasAPairThatTheHintFindsAndTheCheckAccepts) {
  RandomSource random(21);
  for (int set = 0; set < 5000; ++set) {
    std::vector<GridPoint> points;
    for (const Whole dot : RandomPicks(random, 59, 0, random.RandomBetween(10, 20))) {
      points.push_back({static_cast<int>(dot % 10), static_cast<int>(dot / 10)});
    }
    for (const LineRelation relation : {LineRelation::Perpendicular, LineRelation::Parallel}) {
      const std::optional<StrokePair> found = FindRelated(relation, points);
      ASSERT_TRUE(found.has_value()) << "set " << set;
      const auto segment = [&](std::pair<int, int> ends) {
        return GridSegment{points[ends.first], points[ends.second]};
      };
      EXPECT_TRUE(AreRelated(relation, segment(found->first), segment(found->second))) << "set " << set;
    }
  }
}

struct Release {
  DrawingTool::Kind Tool;
  QPointF LetGo;
  QPointF Ends;
};

TEST(DrawingTools, EndWithinTheBoardWhereverTheyAreLetGo) {
  using enum DrawingTool::Kind;
  const Release releases[] = {
      {SetSquare, {4000, -500}, {4000, -350}},
      {SetSquare, {-200, -500}, {30, -400}},
      {SetSquare, {9000, 3500}, {8000, 3200}},
      {SetSquare, {9000, -500}, {8000, -350}},  // above the top right it would stay out of sight
      {SetSquare, {0, -500}, {0, -350}},
      {SetSquare, {4000, -465}, {4000, -465}},
      {SetSquare, {-10, 1000}, {30, 1000}},
      {SetSquare, {8400, 3200}, {8400, 3200}},
      {Ruler, {-7000, 300}, {-6300, 1000}},
      {Ruler, {-6450, 3000}, {-6450, 3000}},
      {Ruler, {-6600, 3000}, {-6300, 3000}},
      {Ruler, {100, 6000}, {100, 5500}},
      {Ruler, {9000, 300}, {7900, 1000}},
      {Ruler, {-3000, 100}, {-3000, 1000}},
      {Ruler, {9000, 3000}, {7900, 3000}},
      {Ruler, {9000, 6000}, {7900, 5500}},
      {Ruler, {-7000, 6000}, {-6300, 5500}},
      {Ruler, {2000, 600}, {2000, 600}},  // bounds match neither side
      {Ruler, {2000, 5700}, {2000, 5700}},
      {Ruler, {8100, 300}, {8100, 300}},
  };
  for (const Release& release : releases) {
    const QPointF ends = release.Tool == SetSquare ? SetSquareRelease(release.LetGo) : RulerRelease(release.LetGo);
    EXPECT_EQ(ends, release.Ends) << (release.Tool == SetSquare ? "set square " : "ruler ") << release.LetGo.x() << ", "
                                  << release.LetGo.y();
  }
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

using SegmentThroughC = ExerciseFixture;

// The pupil places E, then drags the line from E to where F is let go; either end placed near C is put onto C. The
// letters of E and F stand clear of the line, of C and of C's letter, at the instruction's size, also where C stands in
// the board's top left corner and E just left of it, where C's letter took E's room when it was placed first.
TEST_F(SegmentThroughC, IsJudgedAlikeWhicheverEndStandsOnC) {
  const struct {
    Whole Relation;  // 1 perpendicular, 2 parallel
    QPointF E, F;    // from C
    bool IsRight;
    Whole C = 23;  // C's dot
  } segments[] = {
      {1, {0, -1600}, {0, -10}, true},  // from AB to just short of C's middle
      {1, {10, -1600}, {30, 60}, true},     {1, {20, 50}, {0, -1650}, true},
      {1, {0, -1600}, {0, -200}, false},                                        // short of C
      {1, {0, -1600}, {80, 200}, false},    {1, {0, -1600}, {-30, 300}, true},  // beyond C
      {2, {-2000, 20}, {-50, -30}, true},   {2, {-50, 30}, {2000, 0}, true},
      {2, {-2000, 20}, {-300, 0}, false},   {2, {-150, 20}, {500, -20}, true, 0},
      {2, {-260, 20}, {500, -20}, true, 0}, {2, {-400, 20}, {500, -20}, true, 0},
  };
  Visit("frmVeDTVuongGocSongSong", "G4106", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    for (const auto& s : segments) {
      window.Pose({.QuestionType = 1, .ProblemKind = s.Relation, .ItemList = {s.C}});
      const auto& board = dynamic_cast<const DrawingBoard&>(*window.Find("Pic"));
      const QPointF c = board.PlaceOf(2);
      pupil.Click(board, c + s.E);
      pupil.DragAlong(board, {c + s.E, c + (s.E + s.F) / 2, c + s.F});
      const QString what = QString("%1, C at %6: %2, %3 to %4, %5")
                               .arg(s.Relation)
                               .arg(s.E.x())
                               .arg(s.E.y())
                               .arg(s.F.x())
                               .arg(s.F.y())
                               .arg(s.C);
      EXPECT_EQ(Verdict(pupil), s.IsRight) << what.toStdString();
      ExpectReadableLetters(window, 19, what);
    }
  });
}

}  // namespace
}  // namespace quorvia

namespace quorvia {
namespace {

using FigureJoining = ExerciseFixture;

// Every pattern with the worked answer of every count asked of it, shown by the hint: the letters of the dots and of
// the worked answer stand clear of its lines and of each other, as large as the instruction.
TEST_F(FigureJoining, LettersOfTheWorkedAnswerReadClearOfItsLines) {
  Visit("frmNoiHinhYC", "G2107", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    for (const Whole kind : {1, 2, 3, 4}) {
      for (const Whole choice : {1, 2}) {
        if (choice == 2 && kind != 1) continue;
        for (const Whole count : FigureCounts(static_cast<JoinedFigure>(kind))) {
          window.Pose({.QuestionType = count, .ProblemOption = choice, .ProblemVariant = kind});
          pupil.Click(Command::Hint);
          ExpectReadableLetters(window, 19,
                                QString("kind %1, pattern %2, %3 figures").arg(kind).arg(choice).arg(count));
        }
      }
    }
  });
}

using PointJoining = ExerciseFixture;

// A on the bottom row of the grid, B the next dot along it and D the dot above it, A joined to all three and to E far
// off to the left, and the segment to D crossed out: between the segments, the cross and B, every letter still names
// its own dot plainly.
TEST_F(PointJoining, LettersOfACrowdedBottomRowReadAsTheirOwn) {
  Visit("frmNoiDiemDT", "G2106", [&](ExerciseWindow& window, robot::Pupil&) {
    window.Pose({.ProblemVariant = 3, .ItemList = {56, 57, 21, 46, 41, 15}});
    auto& board = dynamic_cast<DrawingBoard&>(*window.Find("Pic"));
    for (const auto& [from, to] : {std::pair{2, 3}, {0, 4}, {0, 1}, {0, 3}}) board.Model().Draw(from, to, Ink::Entry);
    board.Model().Mark(3);
    board.Refresh();
    EXPECT_THAT(robot::LayoutFaults(window).filter(QRegularExpression("^letter")), testing::IsEmpty());
  });
}

}  // namespace
}  // namespace quorvia
