#include <cmath>
#include <numbers>
#include <random>

#include "services/blocks/drawing/drawing_tools.h"
#include "services/blocks/drawing/point_letters.h"
#include "services/frame/exercise_window.h"
#include "services/palette.h"
#include "services/windows/tool_tip.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

// A press sets a dot whose tested corner lies this far up and left of the pointer; the board shows the figure's
// twips from this height down.
constexpr QPointF kPointerToCorner{-20, -50};
constexpr double kBoardTop = 1000;

Problem Asked(int figure, int inside, int outside) {
  Problem problem;
  problem.ProblemVariant = figure;
  problem.FirstOperationCode = inside;
  problem.SecondOperationCode = outside;
  return problem;
}

struct Placing {
  const char* What;
  Problem Posed;
  std::vector<QPointF> Corners;  // of the dots pressed, in the figure's twips
  bool IsRight;
};

class PointPlacingWindow : public ExerciseFixture {
 protected:
  void Press(ExerciseWindow& window, robot::Pupil& pupil, QPointF corner) {
    pupil.Click(*window.Find("Pic"), corner - kPointerToCorner - QPointF(0, kBoardTop));
  }
};

TEST_F(PointPlacingWindow, CountsTheDotsOnEachSideAndPlacesNoneNearAnOutline) {
  const std::vector<Placing> cases = {
      {"two inside and three outside for three and two",
       Asked(1, 3, 2),
       {{2400, 3500}, {3000, 3500}, {4500, 2000}, {6000, 2500}, {7000, 2000}},
       false},
      {"three and two", Asked(1, 3, 2), {{2400, 3500}, {3000, 3500}, {2700, 3000}, {6000, 2500}, {7000, 2000}}, true},
      {"a press on the hypotenuse and one at a sine of 0.6 place nothing",
       Asked(1, 1, 1),
       {{2400, 3500}, {3840, 2840}, {5520 - 800, 4040 - 600}, {7000, 2000}},
       true},
      {"a press past the base but within its band", Asked(1, 1, 1), {{2400, 3500}, {3000, 4050}, {7000, 2000}}, true},
      {"presses beside the leg, clear of its band but not by a dot's width, place nothing",
       Asked(1, 1, 1),
       {{2300, 3000}, {1950, 2500}, {2700, 3400}, {7000, 2000}},
       true},
      {"presses 400 and 360 twips from a dot set before each set a dot of their own",
       Asked(1, 2, 2),
       {{2700, 3400}, {3100, 3400}, {7000, 2000}, {6700, 2200}},
       true},
      {"a second press inside 320 twips right of the first",
       Asked(1, 2, 1),
       {{2400, 3500}, {2720, 3500}, {7000, 2000}},
       true},
      {"presses just beside a dot's own area, above, below, left and right of it",
       Asked(2, 5, 1),
       {{3500, 3500}, {3500, 3500 - 200}, {3500, 3500 + 200}, {3500 - 220, 3500}, {3500 + 220, 3500}, {7000, 3000}},
       true},
      {"a press on a dot's own area places nothing", Asked(1, 1, 1), {{2700, 3400}, {2850, 3500}, {7000, 2000}}, true},
      {"the square's sides take no dots",
       Asked(2, 1, 1),
       {{3000, 3000}, {2160, 3000}, {3000, 1640}, {7000, 3000}},
       true},
      {"one too many inside the square", Asked(2, 1, 1), {{3000, 3000}, {4000, 4000}, {7000, 3000}}, false},
      {"the circle's ring takes no dots",
       Asked(3, 2, 1),
       {{3820, 3220}, {3820, 2500}, {3820 + 1500, 3220}, {7000, 5500}},
       true},
      {"a dot in the ring would be the third inside",
       Asked(3, 2, 1),
       {{3820, 3220}, {3820, 2500}, {3820 + 1200, 3220}, {7000, 5500}},
       false},
      {"a press just outside the ring's band but not a dot's width clear of the ring places nothing",
       Asked(3, 2, 1),
       {{3820, 3220}, {3820, 2500}, {3820 - 1810, 3220}, {7000, 5500}},
       true},
  };
  Visit("frmVeDiemTrongNgoai", "1230", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    for (const Placing& placing : cases) {
      window.Pose(placing.Posed);
      for (const QPointF corner : placing.Corners) Press(window, pupil, corner);
      EXPECT_EQ(Verdict(pupil), placing.IsRight) << placing.What;
    }
  });
}

// A check turns the pupil's dots green, but the oldest of a class that has one too many, which turns red.
TEST_F(PointPlacingWindow, ACheckColoursTheDotsRightOrTooMany) {
  Visit("frmVeDiemTrongNgoai", "1230", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    const auto ink = [&](QPointF corner) {
      return PaintedColour(window, *window.Find("Pic"), corner - QPointF(0, kBoardTop) + QPointF(37.5, 67.5));
    };
    for (const bool too_many : {false, true}) {
      window.Pose(Asked(2, 1, 1));
      const std::vector<QPointF> corners = too_many ? std::vector<QPointF>{{3000, 3000}, {4000, 4000}, {7000, 3000}}
                                                    : std::vector<QPointF>{{4000, 4000}, {7000, 3000}};
      for (const QPointF corner : corners) Press(window, pupil, corner);
      EXPECT_EQ(ink({4000, 4000}), palette::kEntry.OnBoard) << "not yet judged";
      EXPECT_EQ(Verdict(pupil), !too_many);
      if (too_many) {
        EXPECT_EQ(ink({3000, 3000}), palette::kWrong.OnBoard) << "the first of two inside";
      }
      EXPECT_EQ(ink({4000, 4000}), palette::kRight.OnBoard) << too_many;
      EXPECT_EQ(ink({7000, 3000}), palette::kRight.OnBoard) << too_many;
    }
  });
}

// Where a press sets no dot, or the eraser takes none, the board says why above the pen, until a press does.
TEST_F(PointPlacingWindow, APressThatSetsOrErasesNothingSaysWhy) {
  Visit("frmVeDiemTrongNgoai", "1230", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    const auto told = [&] {
      const QGraphicsItem* tip = window.Find("picUnderTTip");
      return tip->isVisible() ? static_cast<const ToolTip*>(tip)->Text() : QString();
    };
    window.Pose(Asked(1, 1, 1));
    Press(window, pupil, {3840, 2840});
    EXPECT_THAT(told().toStdString(), testing::HasSubstr("đường viền")) << "on the hypotenuse";
    Press(window, pupil, {2400, 3500});
    EXPECT_EQ(told(), "") << "a dot set";
    Press(window, pupil, {2450, 3520});
    EXPECT_THAT(told().toStdString(), testing::HasSubstr("đã có điểm"));
    pupil.Click("OptChon1");
    EXPECT_EQ(told(), "") << "another tool";
    Press(window, pupil, {7000, 2000});
    EXPECT_THAT(told().toStdString(), testing::HasSubstr("bấm vào điểm")) << "the eraser on the bare board";
    Press(window, pupil, {2400, 3500});
    EXPECT_EQ(told(), "") << "a dot erased";
  });
}

// The hint's dots take letters that no dot on the board has, after the pupil's, wherever she erased some.
TEST_F(PointPlacingWindow, EveryDotOnTheBoardHasALetterOfItsOwn) {
  struct Case {
    const char* What;
    Problem Posed;
    std::vector<QPointF> Set;
    std::vector<QPointF> Erased;
    QStringList Letters;  // in the order of placing, the hint's last
  };
  const std::vector<Case> cases = {
      {"A inside and B outside, A erased", Asked(2, 1, 1), {{3000, 3000}, {7000, 3000}}, {{3000, 3000}}, {"B", "C"}},
      {"A and B inside, C outside, B erased, of two and two",
       Asked(2, 2, 2),
       {{3000, 3000}, {3800, 3800}, {7000, 3000}},
       {{3800, 3800}},
       {"A", "C", "D", "E"}},
      {"nothing set", Asked(3, 2, 1), {}, {}, {"A", "B", "C"}},
  };
  Visit("frmVeDiemTrongNgoai", "1230", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    for (const Case& c : cases) {
      window.Pose(c.Posed);
      for (const QPointF corner : c.Set) Press(window, pupil, corner);
      if (!c.Erased.empty()) pupil.Click("OptChon1");
      for (const QPointF corner : c.Erased) Press(window, pupil, corner);
      pupil.Click(Command::Hint);
      const auto& board = dynamic_cast<const LetteredDrawing&>(*window.Find("Pic"));
      QStringList letters;
      for (int i = 0; i < board.Letters().Count(); ++i) letters.append(board.Letters().Letter(i));
      EXPECT_EQ(letters, c.Letters) << c.What;
      EXPECT_EQ(Verdict(pupil), true) << c.What;
    }
  });
}

constexpr double kInstructionPoints = 19;

// Dots placed close together, near an outline and by the hint's places, keep their letters at the instruction's size
// and clear of the outline and of each other.
TEST_F(PointPlacingWindow, LettersOfCrowdedDotsReadClearOfEachOtherAndTheOutline) {
  const std::vector<QPointF> crowded = {{2400, 3500}, {2780, 3500}, {2400, 3850}, {2780, 3850}, {3160, 3700},
                                        {7000, 2000}, {7380, 2000}, {7000, 2350}, {3840, 2700}, {4300, 3100}};
  Visit("frmVeDiemTrongNgoai", "1230", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    for (const Whole figure : {1, 2, 3}) {
      window.Pose(Asked(figure, 5, 5));
      for (const QPointF corner : crowded) Press(window, pupil, corner);
      const QString what = QString("figure %1").arg(figure);
      ExpectReadableLetters(window, kInstructionPoints, what);
      EXPECT_EQ(Verdict(pupil), false) << what.toStdString();
      ExpectReadableLetters(window, kInstructionPoints, what + " with the hint's dots");
    }
  });
}

TEST_F(PointPlacingWindow, AfterAHintTheVerdictStillFollowsTheCounts) {
  Visit("frmVeDiemTrongNgoai", "1230", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(Asked(2, 2, 1));
    pupil.Click(Command::Hint);
    EXPECT_EQ(Verdict(pupil), true) << "the hint's dots count";

    window.Pose(Asked(2, 1, 1));
    Press(window, pupil, {3000, 3000});
    Press(window, pupil, {6000, 2500});
    Press(window, pupil, {7000, 3500});
    pupil.Click(Command::Hint);
    context_.RightStreak = 3;
    EXPECT_EQ(Verdict(pupil), false) << "a dot that the hint found too many still counts until it is erased";
    EXPECT_EQ(context_.RightStreak, 0);

    window.Pose(Asked(2, 1, 1));
    Press(window, pupil, {3000, 3000});
    Press(window, pupil, {6000, 2500});
    Press(window, pupil, {7000, 3500});
    pupil.Click(Command::Hint);
    Press(window, pupil, {3000, 3000});  // the eraser spares what the hint did not find too many
    Press(window, pupil, {6000, 2500});
    EXPECT_EQ(Verdict(pupil), true);
  });
}

}  // namespace
}  // namespace quorvia

namespace quorvia {
namespace {

// Points 15, 19, 0, 1 and 4 as A to E, and whether each statement names the inside (1) or the outside (2).
Problem Statements(int figure) {
  Problem problem;
  problem.ProblemVariant = figure;
  problem.ItemList = {15, 19, 0, 1, 4};
  problem.NumberList = {1, 1, 2, 2, 1};
  return problem;
}

using PointJudgingWindow = ExerciseFixture;
constexpr Whole kPoints = 5;

TEST_F(PointJudgingWindow, TakesTheWordsInAnyCaseAndNoneWithoutTheirMarks) {
  // Point 15 is inside the triangle only, point 19 inside the square only.
  ExpectVerdicts("frmDiemTrongNgoaiDS", {
                                            {Statements(1), "DDungs|Sai|Sai|DDungs|Sai"},
                                            {Statements(1), "ddungs|sai|sai|ddungs|sai"},
                                            {Statements(1), "DDUNGS|SAI|SAI|DDUNGS|SAI"},
                                            {Statements(1), "DDung|Sai|Sai|DDungs|Sai", false},
                                            {Statements(1), "Sai|Sai|Sai|DDungs|Sai", false},
                                            {Statements(1), "DDungs|S1a2i|Sai|DDungs|Sai"},
                                            {Statements(1), "DDungs|Sai0|Sai|DDungs|Sai", false},
                                            {Statements(1), "DDungs|Sai|Sai|DDungs", false},
                                            {Statements(2), "Sai|DDungs|Sai|DDungs|DDungs"},
                                            {Statements(3), "Sai|DDungs|Sai|DDungs|DDungs"},
                                            {Statements(2), "DDungs|Sai|Sai|DDungs|Sai", false},
                                        });
}

// Each figure beside its longest statements and their answers reads from the back of the class: the figure gives way
// before the statements shrink.
TEST_F(PointJudgingWindow, ShowsTheStatementsWholeBesideEachFigure) {
  Visit("frmDiemTrongNgoaiDS", "1230", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    for (const int figure : {1, 2, 3}) {
      Problem problem = Statements(figure);
      problem.NumberList = {2, 2, 2, 2, 2};  // "ngoài" is the longer word
      window.Pose(problem);
      Check(pupil, "DDungs|DDungs|DDungs|DDungs|DDungs");
      EXPECT_GE(robot::SmallestTextScale(window), 0.8) << figure;
    }
  });
}

// Every five of the fixed points in a row, beside each figure, keep their letters clear of the outline and of each
// other, and at least as large as the statements about them.
TEST_F(PointJudgingWindow, LettersReadClearOfTheFigureAndEachOther) {
  Visit("frmDiemTrongNgoaiDS", "1230", [&](ExerciseWindow& window, robot::Pupil&) {
    for (const int figure : {1, 2, 3}) {
      for (Whole first = 0; first + kPoints <= 24; ++first) {
        Problem problem = Statements(figure);
        problem.ItemList.clear();
        for (Whole point = first; point < first + kPoints; ++point) problem.ItemList.push_back(point);
        window.Pose(problem);
        ExpectReadableLetters(window, DrawnPoints(window, "LblYc0"), QString("%1 from %2").arg(figure).arg(first));
      }
    }
  });
}

// Wherever the pupil sets the dots, close together or far apart, and with the hint's dots after a wrong answer, each
// letter stands nearer its own dot than any other, so that it names no other, and over no other letter, also where
// the letters placed before a crowded dot's had taken the only clear places about it; plainly nearer, as the layout
// check asks, where the dots leave room for it, as they do over the whole board.
TEST_F(PointPlacingWindow, EveryLetterStandsNearerItsOwnDotThanAnyOther) {
  const auto expect_own_dots = [](ExerciseWindow& window, const QString& what, bool plainly) {
    int letters = 0;
    for (const QGraphicsItem* item : window.scene()->items()) {
      const auto* drawing = dynamic_cast<const LetteredDrawing*>(item);
      if (!drawing || !item->isVisible()) continue;
      const LetterPlaces& places = drawing->Letters();
      for (int i = 0; i < places.Count(); ++i, ++letters) {
        EXPECT_FALSE(places.NearerAnotherPoint(i)) << what.toStdString() << ": " << places.Letter(i).toStdString();
      }
    }
    EXPECT_GT(letters, 0) << what.toStdString();
    QStringList faults = robot::LayoutFaults(window);
    if (!plainly) faults = faults.filter(QRegularExpression("^(?!letter .* not plainly nearer its own point)"));
    EXPECT_EQ(faults, QStringList()) << what.toStdString();
  };
  Visit("frmVeDiemTrongNgoai", "1230", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    std::mt19937 random(81);
    for (int round = 0; round < 40; ++round) {
      const int figure = 1 + round % 3;
      window.Pose(Asked(figure, 4, 5));
      // Dots anywhere on the board, and every other round in one crowded corner of it.
      const QRectF area = round % 2 == 0 ? QRectF(1500, 1200, 6500, 3800) : QRectF(2000, 2000, 1400, 1200);
      std::uniform_real_distribution<double> across(area.left(), area.right());
      std::uniform_real_distribution<double> down(area.top(), area.bottom());
      for (int dot = 0; dot < 9; ++dot) Press(window, pupil, {across(random), down(random)});
      const QString what = QString("round %1, figure %2").arg(round).arg(figure);
      expect_own_dots(window, what, round % 2 == 0);
      Verdict(pupil);
      expect_own_dots(window, what + " after the check", round % 2 == 0);
    }
  });
}

// Some fives of the fixed points crowd into a corner of a figure, where the letter placed first took the only clear
// place of a later one: A stood by E (15, 4, 17, 14 and 5 beside the triangle).
TEST_F(PointJudgingWindow, LettersOfCrowdedPointsStandClearInSomeOrder) {
  Visit("frmDiemTrongNgoaiDS", "G2104", [&](ExerciseWindow& window, robot::Pupil&) {
    for (const int figure : {1, 2, 3}) {
      Problem problem = Statements(figure);
      problem.ItemList = {15, 4, 17, 14, 5};
      window.Pose(problem);
      EXPECT_EQ(robot::LayoutFaults(window), QStringList()) << figure;
      const auto* picture = dynamic_cast<const LetteredDrawing*>(window.Find("Pic"));
      ASSERT_NE(picture, nullptr);
      for (int i = 0; i < picture->Letters().Count(); ++i) EXPECT_TRUE(picture->Letters().IsClear(i)) << figure << i;
    }
  });
}

// The window draws its five points from the fixed places that stand clear of the figure's outline by a dot's width and
// of one another, so that from the back of the class each dot is plainly inside or outside and each letter plainly
// names its own dot, on its side of the outline: no longer point 3, on the triangle's hypotenuse, nor points 14 and
// 22, a letter apart.
TEST_F(PointJudgingWindow, DrawsPointsClearOfTheOutlineAndOfEachOther) {
  constexpr double kDotRadius = 55;
  constexpr double kLineWidth = 36;
  Visit("frmDiemTrongNgoaiDS", "1230", [&](ExerciseWindow& window, robot::Pupil&) {
    for (const int figure : {1, 2, 3}) {
      for (int draw = 0; draw < 60; ++draw) {
        Problem problem;
        problem.ProblemVariant = figure;
        window.Pose(problem);
        const QString what = QString("figure %1, draw %2").arg(figure).arg(draw);
        EXPECT_EQ(robot::LayoutFaults(window), QStringList()) << what.toStdString();
        const LetterPlaces& letters = dynamic_cast<const LetteredDrawing&>(*window.Find("Pic")).Letters();
        const std::vector<PointDot> dots = letters.Dots();
        ASSERT_EQ(dots.size(), 5U);
        for (std::size_t i = 0; i < dots.size(); ++i) {
          EXPECT_GE(letters.Boundaries().front().Distance(dots[i].Centre), 3 * kDotRadius + kLineWidth / 2)
              << what.toStdString();
          for (std::size_t j = 0; j < i; ++j) {
            EXPECT_GE(QLineF(dots[i].Centre, dots[j].Centre).length(), 550) << what.toStdString();
          }
        }
      }
    }
  });
}

TEST_F(PointJudgingWindow, AFullBoxSendsTheNextLetterOnAndTheLastBoxKeepsTheHint) {
  Visit("frmDiemTrongNgoaiDS", "1230", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(Statements(1));
    pupil.Type("DDungsSai");  // the "S" finds the first box full and goes on into the second
    EXPECT_EQ(Boxes(window), "Đúng|Sai|||");
    for (int i = 0; i < 7; ++i) pupil.Click(Command::Hint);
    EXPECT_EQ(Boxes(window), "Đúng|Sai|Sai|Đúng|Sai");
    EXPECT_EQ(CurrentBox(window), 4);
    EXPECT_EQ(Verdict(pupil), true);
  });
}

}  // namespace
}  // namespace quorvia

namespace quorvia {
namespace {

// Line 0, whose own points are 0 to 5, among others.
Problem PointsAround(int line_kind, int asked, std::vector<Whole> points) {
  Problem problem;
  problem.ProblemVariant = line_kind;
  problem.ProblemKind = asked;
  problem.Operand1 = 0;
  problem.QuestionType = std::ssize(points);
  problem.ItemList = std::move(points);
  return problem;
}

class PointsOnLine : public ExerciseFixture {};

TEST_F(PointsOnLine, CountThePointsOfTheLineOrTheOthers) {
  std::vector<Whole> thirty = {0, 2, 3, 5};
  for (Whole point = 20; std::ssize(thirty) < 30; ++point) thirty.push_back(point);
  ExpectVerdicts("frmDiemTrenDuongDoan", {
                                             {PointsAround(1, 2, thirty), "26"},
                                             {PointsAround(2, 2, thirty), "4", false},
                                             {PointsAround(2, 1, thirty), "4"},
                                             {PointsAround(1, 1, {7, 12, 40}), "0"},
                                             {PointsAround(1, 1, {0, 1, 2, 3, 4, 5, 40}), "06"},
                                             {PointsAround(1, 1, {0, 1, 2, 3, 4, 5, 40}), "7", false},
                                             {PointsAround(1, 1, {0, 1, 2, 3, 4, 5, 40}), "678", false},
                                         });
}

}  // namespace
}  // namespace quorvia

namespace quorvia {
namespace {

// Angles of set 1 by figure, lettered from the list of point letters in turn: A B C, D E F, G H I.
Problem Angles(int option, std::vector<Whole> figures) {
  Problem problem;
  problem.ProblemOption = option;
  problem.ProblemVariant = 1;
  problem.QuestionType = std::ssize(figures);
  problem.ItemList = std::move(figures);
  for (Whole letter = 0; letter < 3 * problem.QuestionType; ++letter) problem.NumberList.push_back(letter);
  return problem;
}

class AngleKinds : public ExerciseFixture {};

// Figures of set 1: 1 right, 2 acute, 0 obtuse; 5 right, 3 acute, 4 straight; 7 right, 8 acute, 6 obtuse.
TEST_F(AngleKinds, JudgeTheWordsAndTheNamesOfTheAngles) {
  ExpectVerdicts("frmNhanBietGoc", {
                                       {Angles(1, {1, 3, 6}), "Cos|Khoong|Khoong"},
                                       {Angles(1, {1, 3, 6}), "cos|KHOONG|khoong."},
                                       {Angles(1, {1, 3, 6}), "Cos|Khoong", false},
                                       {Angles(1, {2}), "Cos", false},
                                       {Angles(1, {2}), "K1hoong"},
                                       {Angles(3, {0, 4, 8}), "Tuf|BeStj|Nhonj"},
                                       {Angles(3, {0, 4, 8}), "tuf|bejt|NHOJN"},
                                       {Angles(3, {0, 5, 8}), "Tuf|Vuoong|Tuf", false},
                                       // Right angles ABC and GHI, and DEF that is not.
                                       {Angles(2, {1, 3, 7}), "CBA|GHI||DEF||"},
                                       {Angles(2, {1, 3, 7}), "ihg|abc||edf||", false},
                                       {Angles(2, {1, 3, 7}), "ihg|abc||fed||"},
                                       {Angles(2, {1, 3, 7}), "ABC|CBA||DEF||", false},
                                       {Angles(2, {1, 3, 7}), "ABC|||DEF|GHI|", false},
                                       {Angles(2, {1, 3, 7}), "ABC|GHI|DEF|DEF||", false},
                                       {Angles(2, {2, 3}), "||ABC|DEF"},
                                       {Angles(2, {2, 3}), "ABC||DEF|", false},
                                   });
}

// Three angles give two rows of three name boxes; Up and Down lead to the box above or below.
TEST_F(AngleKinds, ArrowsLeadBetweenTheRowsOfNames) {
  const std::pair<Qt::Key, int> moves[] = {{Qt::Key_Down, 3}, {Qt::Key_Down, 3}, {Qt::Key_Right, 4},
                                           {Qt::Key_Up, 1},   {Qt::Key_Up, 1},   {Qt::Key_Right, 2},
                                           {Qt::Key_Down, 5}, {Qt::Key_Left, 4}};
  Visit("frmNhanBietGoc", "G4102", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(Angles(2, {1, 3, 7}));
    for (const auto& [key, box] : moves) {
      pupil.Press(key);
      EXPECT_EQ(CurrentBox(window), box);
    }
  });
}

// Every choice of angles of both sets, under each question: the questions read at the instruction's size, and the
// letters of the points as large and clear of the arms and of each other.
TEST_F(AngleKinds, QuestionsAndLettersReadAtTheInstructionsSize) {
  Visit("frmNhanBietGoc", "G4102", [&](ExerciseWindow& window, robot::Pupil&) {
    for (const Whole set : {1, 2}) {
      for (int choice = 0; choice < 27; ++choice) {
        const std::vector<Whole> figures{choice % 3, 3 + choice / 3 % 3, 6 + choice / 9};
        for (const int option : {1, 2, 3}) {
          Problem problem = Angles(option, figures);
          problem.ProblemVariant = set;
          window.Pose(problem);
          const QString what = QString("set %1 choice %2 question %3").arg(set).arg(choice).arg(option);
          EXPECT_GE(DrawnPoints(window, option == 2 ? "LblHoi31" : "LblYc2"), kInstructionPoints - 0.05)
              << what.toStdString();
          ExpectReadableLetters(window, kInstructionPoints, what);
        }
      }
    }
  });
}

TEST_F(AngleKinds, ButtonsWriteTheWordAndTheHintFillsTheRest) {
  Visit("frmNhanBietGoc", "G4102", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(Angles(3, {0, 4, 8}));
    pupil.Click("CmdGoc2");
    EXPECT_EQ(Boxes(window), "Tù||");
    pupil.Click(Command::Hint);
    pupil.Click(Command::Hint);
    EXPECT_EQ(Boxes(window), "Tù|bẹt|nhọn");
    EXPECT_EQ(Verdict(pupil), true);
    EXPECT_TRUE(window.Find("ImgEke1")->isVisible()) << "a straight angle brings the second set square";
    window.Pose(Angles(2, {1, 3, 7}));
    pupil.Click(Command::Hint);
    EXPECT_EQ(Boxes(window), "ABC|GHI||DEF||");
    EXPECT_FALSE(window.Find("ImgEke1")->isVisible());
  });
}

// The directions of a set square's legs from its right angle, in degrees clockwise from the right.
std::pair<double, double> Legs(const DrawingTool& tool) {
  const QPolygonF outline = tool.shape().toSubpathPolygons().front();
  const auto direction = [&](QPointF end) {
    return std::atan2(end.y() - outline[0].y(), end.x() - outline[0].x()) * 180 / std::numbers::pi;
  };
  return {direction(outline[1]), direction(outline[2])};
}

TEST_F(AngleKinds, EveryRightAngleOfTheBoardsFitsAPositionOfTheSetSquare) {
  // The arms of the right angles of both sets, in degrees clockwise from the right: B of set 1 figure 1 and of set 2
  // figure 5 opens downwards, set 2 figure 7 to the right and down.
  const std::pair<double, double> arms[] = {{54, 144}, {180, 270}, {0, 270}, {0, 90}};
  Visit("frmNhanBietGoc", "G4102", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(Angles(1, {1, 3, 6}));
    const auto& tool = dynamic_cast<const DrawingTool&>(*window.Find("ImgEke0"));
    std::vector<std::pair<double, double>> positions;
    for (int i = 0; i < DrawingTool::kSetSquarePositions; ++i) {
      const QPolygonF outline = tool.shape().toSubpathPolygons().front();
      pupil.DoubleClick(tool, outline[0] + (outline[1] + outline[2] - 2 * outline[0]) * 0.05);
      positions.push_back(Legs(tool));
    }
    const auto along = [](double leg, double arm) { return std::abs(std::remainder(leg - arm, 360.0)) <= 2; };
    for (const auto& [first, second] : arms) {
      EXPECT_TRUE(std::ranges::any_of(positions,
                                      [&](const auto& legs) {
                                        return (along(legs.first, first) && along(legs.second, second)) ||
                                               (along(legs.first, second) && along(legs.second, first));
                                      }))
          << first << " and " << second;
    }
  });
}

TEST(AngleSetSquares, ComeBackIntoSightWhereverTheyAreLetGo) {
  const std::pair<QPointF, QPointF> releases[] = {
      {{100, -2000}, {8020, 0}},      {{3000, -2000}, {3000, 0}},     {{-5000, -2000}, {-3000, 0}},
      {{9000, 6000}, {7900, 4500}},   {{-2000, 6000}, {300, 4500}},   {{3000, 6000}, {3000, 4500}},
      {{9000, 1000}, {7900, 1000}},   {{1000, -1000}, {1000, -1000}}, {{-2000, 1000}, {-600, 1000}},
      {{-1000, 1000}, {-1000, 1000}},
  };
  for (const auto& [let_go, ends] : releases) {
    EXPECT_EQ(AngleSetSquareRelease(let_go), ends) << let_go.x() << ", " << let_go.y();
  }
}

}  // namespace
}  // namespace quorvia

namespace quorvia {
namespace {

using SetSquareBoards = ExerciseFixture;

// Whether a set square at rest covers any text, box or button of the window.
void ExpectSetSquaresClearOfTexts(const ExerciseWindow& window, const QString& what) {
  const QList<QGraphicsItem*> items = window.scene()->items();
  for (const QGraphicsItem* item : items) {
    const auto* tool = dynamic_cast<const DrawingTool*>(item);
    if (!tool || !tool->isVisible()) continue;
    const QPainterPath outline = tool->mapToScene(tool->shape());
    for (const QGraphicsItem* other : items) {
      const auto* placed = static_cast<const Item*>(other);
      const std::optional<Footprint> footprint = placed->Occupies();
      if (other == item || !other->isVisible() || !footprint || footprint->Area.isEmpty()) continue;
      EXPECT_FALSE(outline.intersects(placed->mapRectToScene(footprint->Area)))
          << what.toStdString() << ": " << footprint->Description.toStdString();
    }
  }
}

// The set squares rest where they hide no question, box or button, whichever figures and questions are shown.
TEST_F(SetSquareBoards, RestClearOfEveryTextBoxAndButton) {
  Visit("frmsongsong_vuonggoc", "G4103", [&](ExerciseWindow& window, robot::Pupil&) {
    for (const Whole kind : {0, 1}) {
      for (const Whole pairs : {1, 2}) {
        for (const auto& [left, right] : {std::pair<Whole, Whole>{1, 19}, {16, 34}, {0, 8}, {7, 15}}) {
          Problem problem;
          problem.ProblemKind = kind;
          problem.ProblemVariant = pairs;
          problem.Operand1 = left;
          problem.Operand2 = right;
          window.Pose(problem);
          ExpectSetSquaresClearOfTexts(window, QString("lines %1 %2 %3 %4").arg(kind).arg(pairs).arg(left).arg(right));
        }
      }
    }
  });
  Visit("frmNhanBietGoc", "G4102", [&](ExerciseWindow& window, robot::Pupil&) {
    for (const int option : {1, 2, 3}) {
      for (const Whole set : {1, 2}) {
        Problem problem = Angles(option, {2, 4, 8});  // the straight angle brings the second set square
        problem.ProblemVariant = set;
        window.Pose(problem);
        ExpectSetSquaresClearOfTexts(window, QString("angles %1 %2").arg(option).arg(set));
      }
    }
  });
}

}  // namespace
}  // namespace quorvia
