#include "core/geometry/counting_pictures.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

using CountingWindows = ExerciseFixture;

Problem Drawing(Whole kind, Whole drawing) {
  Problem problem;
  problem.FractionDenominator = kind;
  problem.ProblemVariant = drawing;
  return problem;
}

Problem Picture(Whole points, Whole version) {
  Problem problem;
  problem.NumberLimit = points;
  problem.QuestionType = version;
  return problem;
}

bool IsShown(const ExerciseWindow& window, const QString& name) {
  const QList<QGraphicsItem*> items = window.scene()->items();
  return std::ranges::any_of(items, [&](const QGraphicsItem* item) {
    const auto* object = item->toGraphicsObject();
    return object && object->objectName() == name && item->isVisible();
  });
}

// Squares are not rectangles; a zero before a count changes nothing.
TEST_F(CountingWindows, JudgeTheCountOfTheAskedFigures) {
  ExpectVerdicts("frmDemHinhYC", {
                                     {Drawing(1, 2), "13"},
                                     {Drawing(1, 2), "18", false},
                                     {Drawing(2, 2), "05"},
                                     {Drawing(3, 4), "8"},
                                     {Drawing(3, 4), "7", false},
                                     {Drawing(1, 18), "9"},
                                     {Drawing(4, 18), "8"},
                                     {Drawing(4, 3), "3", false},
                                 });
}

// An empty box counts as none.
TEST_F(CountingWindows, JudgeThePointsAndTheSegmentsBoxByBox) {
  ExpectVerdicts("frmDemDiemDT", {
                                     {Picture(5, 3), "5|8"},
                                     {Picture(5, 3), "5|12", false},
                                     {Picture(8, 1), "8|14"},
                                     {Picture(6, 3), "6|11"},
                                     {Picture(7, 2), "7|", false},
                                     {Picture(3, 1), "|3", false},
                                 });
}

// The letters of every drawing stand clear of its lines and of each other, as large as the question beside them.
TEST_F(CountingWindows, LettersOfEveryDrawingReadClearOfItsLines) {
  Visit("frmDemHinhYC", "1132", [&](ExerciseWindow& window, robot::Pupil&) {
    for (Whole drawing = 1; drawing <= kCountingDrawings; ++drawing) {
      window.Pose(Drawing(1, drawing));
      ExpectReadableLetters(window, DrawnPoints(window, "LblYc"), QString("drawing %1").arg(drawing));
    }
  });
  Visit("frmDemDiemDT", "1232", [&](ExerciseWindow& window, robot::Pupil&) {
    for (Whole points = 3; points <= 8; ++points) {
      for (Whole version = 1; version <= PictureVersions(static_cast<int>(points)); ++version) {
        window.Pose(Picture(points, version));
        ExpectReadableLetters(window, DrawnPoints(window, "Label3(2)"),
                              QString("%1 points, version %2").arg(points).arg(version));
      }
    }
  });
}

TEST_F(CountingWindows, HintListsTheFiguresOrWritesTheirCount) {
  Visit("frmDemHinhYC", "1132", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(Drawing(1, 2));
    pupil.Click(Command::Hint);
    EXPECT_TRUE(IsShown(window, "Shape1"));
    EXPECT_EQ(Boxes(window), QString());
    EXPECT_TRUE(Check(pupil, "13"));

    window.Pose(Drawing(1, 18));
    pupil.Click(Command::Hint);
    EXPECT_FALSE(IsShown(window, "Shape1"));
    EXPECT_EQ(Boxes(window), "9");

    // A wrong check shows the list and the count; redo takes both away.
    window.Pose(Drawing(3, 1));
    EXPECT_FALSE(Check(pupil, "5"));
    EXPECT_TRUE(IsShown(window, "Shape1"));
    EXPECT_TRUE(IsShown(window, "lbldaCheck"));
    pupil.Click(Command::Redo);
    EXPECT_FALSE(IsShown(window, "Shape1"));
    EXPECT_EQ(Boxes(window), QString());
  });
}

TEST_F(CountingWindows, ACountIsCorrectedWithBackspaceOrTheEraseKey) {
  Visit("frmDemHinhYC", "1132", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(Drawing(1, 2));
    pupil.Type("123");
    EXPECT_EQ(Boxes(window), "12");
    // The first Backspace takes back the 3 that the full box kept out, the next erases a digit.
    pupil.Press(Qt::Key_Backspace);
    EXPECT_EQ(Boxes(window), "12");
    pupil.Press(Qt::Key_Backspace);
    EXPECT_EQ(Boxes(window), "1");
    pupil.Press(Qt::Key_Backspace);
    EXPECT_EQ(Boxes(window), QString());
    pupil.ClickKeypad("1");
    pupil.ClickKeypad("2");
    pupil.ClickKeypad("3");
    EXPECT_EQ(Boxes(window), "12");
    pupil.ClickKeypad(kEraseKey);
    EXPECT_EQ(Boxes(window), "12");
    pupil.ClickKeypad(kEraseKey);
    EXPECT_EQ(Boxes(window), "1");
  });
  Visit("frmDemDiemDT", "1232", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(Picture(5, 4));
    // The hint fills the current box and moves on; only the wrong box shows its count after a check.
    pupil.Click(Command::Hint);
    EXPECT_EQ(Boxes(window), "5|");
    pupil.Type("10");
    EXPECT_FALSE(Check(pupil));
    EXPECT_FALSE(IsShown(window, "lblDAdiem"));
    EXPECT_TRUE(IsShown(window, "lblDAdoanthang"));
  });
}

Problem Colouring(Whole kind, const char* colour, std::vector<Whole> sizes) {
  Problem problem;
  problem.ProblemOption = kind;
  problem.ProblemData = QString(colour);
  problem.NumberList = std::move(sizes);
  return problem;
}

// The asked paint sits on one figure at a time; other paints may sit anywhere.
TEST_F(CountingWindows, ColouringIsRightWithTheAskedPaintOnTheAskedFigureAlone) {
  context_.Settings.ShowSolution = true;
  Visit("frmToMau", "G1112", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    const auto colour = [&](const QString& paint, const QStringList& figures) {
      pupil.Click(paint);
      for (const QString& figure : figures) pupil.Click(figure);
    };
    // The lowest of five lamp posts is post 1.
    const Problem lowest = Colouring(6, "đỏ", {6, 2, 4, 3, 5});
    window.Pose(lowest);
    EXPECT_FALSE(Check(pupil)) << "nothing coloured";
    window.Pose(lowest);
    colour("Imgmaudo", {"Imgcotden(1)"});
    colour("Imgmauxanh", {"Imgcotden(0)", "Imgcotden(3)"});
    EXPECT_TRUE(Check(pupil));

    // Red given to another post moves there.
    window.Pose(lowest);
    colour("Imgmaudo", {"Imgcotden(1)", "Imgcotden(2)"});
    EXPECT_FALSE(Check(pupil));
    // The cross stands on the post that took the red wrongly; the asked one is framed as the solution.
    const auto marks = [&] {
      QStringList marks;
      for (const MarkedChoice& choice : window.CurrentAnswer()->MarkedChoices()) {
        marks << (choice.Mark == ChoiceMark::Wrong ? "x" : choice.Mark == ChoiceMark::Correction ? "o" : ".");
      }
      return marks.join("");
    };
    EXPECT_EQ(marks(), ".ox..");
    // After a check nothing is coloured until the redo.
    pupil.Click("Imgcotden(1)");
    EXPECT_FALSE(window.CurrentAnswer()->Mark());
    pupil.Click(Command::Redo);
    EXPECT_EQ(marks(), ".....");
    pupil.Click("Imgcotden(1)");
    EXPECT_TRUE(window.CurrentAnswer()->Mark()) << "the paint stays on the brush";

    // The longer of two pencils; a new problem starts with no paint on the brush, so a click leaves it white.
    window.Pose(Colouring(3, "vàng", {4, 9}));
    EXPECT_FALSE(IsShown(window, "PicColorSelect"));
    pupil.Click("imgbutchi(1)");
    EXPECT_FALSE(window.CurrentAnswer()->Mark());
    pupil.Click(Command::Hint);
    EXPECT_TRUE(Check(pupil));
  });
}

Problem Scene(Whole scene, Whole kind) {
  Problem problem;
  problem.QuestionType = scene;
  problem.Operand1 = kind;
  return problem;
}

TEST_F(CountingWindows, CountTheFiguresOfAScene) {
  ExpectVerdicts("frmGroupIMG", {
                                    {Scene(1, 3), "8"},
                                    {Scene(1, 3), "7", false},
                                    {Scene(3, 3), "1"},
                                    {Scene(3, 2), "06"},
                                    {Scene(5, 1), "4"},
                                    {Scene(2, 0), "a2"},
                                });
  // A key of the keypad is the whole count, in place of the one before.
  Visit("frmGroupIMG", "1131", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(Scene(1, 3));
    pupil.ClickKeypad("7");
    pupil.ClickKeypad("8");
    EXPECT_EQ(Boxes(window), "8");
    pupil.ClickKeypad(kEraseKey);
    EXPECT_EQ(Boxes(window), "");
    pupil.ClickKeypad("8");
    EXPECT_TRUE(Check(pupil));
  });
}

Problem Segments(Whole question, Whole layout, std::vector<Whole> lengths) {
  Problem problem = Colouring(question, "xanh", std::move(lengths));
  problem.ProblemVariant = layout;
  return problem;
}

// A name may be read either way and in any case; a full box passes on to the next, and digits never reach the
// boxes; a wrong box shows its name anyway.
TEST_F(CountingWindows, NameTheLongerAndTheShorterSegment) {
  ExpectVerdicts("frmToMauDT", {
                                   {Segments(3, 1, {5, 2}), "ABCDCDAB"},
                                   {Segments(3, 1, {5, 2}), "baDccdaB"},
                                   {Segments(3, 2, {1, 4}), "CDABABCD"},
                                   {Segments(3, 2, {1, 4}), "ABCDCDAB", false},
                                   {Segments(3, 1, {5, 2}), "A1BCDCDAB"},
                               });
  context_.Settings.ShowSolution = false;
  Visit("frmToMauDT", "1231", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(Segments(3, 1, {2, 6}));
    pupil.Click("cmdAB(1)");
    pupil.Click("cmdAB(0)");
    pupil.Click("cmdAB(0)");
    pupil.Click("cmdAB(0)");
    EXPECT_EQ(Boxes(window), "CD|AB|AB|AB");
    EXPECT_FALSE(Check(pupil));
    EXPECT_TRUE(IsShown(window, "txtDA(3)") && Texts(window).contains("CD"));

    // Up and Down lead to the box above or below, and nowhere from the row at the top or the bottom.
    const std::pair<Qt::Key, int> moves[] = {{Qt::Key_Down, 2}, {Qt::Key_Down, 2}, {Qt::Key_Right, 3},
                                             {Qt::Key_Up, 1},   {Qt::Key_Up, 1},   {Qt::Key_Left, 0}};
    window.Pose(Segments(3, 1, {2, 6}));
    for (const auto& [key, box] : moves) {
      pupil.Press(key);
      EXPECT_EQ(CurrentBox(window), box);
    }

    // Colouring wants some paint before it is checked; the other segment loses the asked paint.
    window.Pose(Segments(2, 1, {2, 6}));
    EXPECT_EQ(Verdict(pupil), std::nullopt);
    pupil.Click("Imgmauxanh");
    pupil.Click("Image1(0)");
    pupil.Click("Image1(1)");
    EXPECT_FALSE(window.CurrentAnswer()->Mark());
    pupil.Click("Image1(0)");
    EXPECT_TRUE(Check(pupil));
  });
}

}  // namespace
}  // namespace quorvia
