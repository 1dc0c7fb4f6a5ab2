#include "teacher_input/checks/geometry/geometry.h"

#include <QRegularExpression>

#include "exercises/geometry/geometry_look.h"
#include "exercises/geometry/plane_figure.h"
#include "platform/rectangles.h"
#include "platform/stage/label.h"
#include "services/answers/boxes/box_answer.h"
#include "services/blocks/figures/drawing.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

Problem Plane(Whole figure, Whole question, double a, double b = 0, double h = 0) {
  return {.Operand1Real = a,
          .Operand2Real = b,
          .Operand3Real = h,
          .ProblemKind = figure,
          .ProblemVariant = question,
          .UnitIndex = 1};
}

Problem Circle(Whole variant, Whole option, Whole diameter) {
  return {.ResultReal = diameter / 2.0,
          .OperationCode = diameter,
          .ProblemOption = option,
          .ProblemVariant = variant,
          .UnitIndex = 1};
}

Problem Triangle(Whole variant, Whole option, std::array<Whole, 7> sides, double height = 0) {
  Problem problem{.ResultReal = height, .QuestionType = 3, .ProblemOption = option, .ProblemVariant = variant};
  problem.SmallValues = sides;
  return problem;
}

// A quadrilateral of four sides, its fourth corner `offset` along the first side from above its first.
Problem Quadrilateral(std::array<Whole, 7> sides, double offset) {
  Problem problem = Triangle(1, 0, sides);
  problem.Operand3Real = offset;
  return problem;
}

// A cube of edge `l` (variant 0) or a box; the question is 1 lateral area, 2 total area, 3 volume; form 1 is short.
Problem Solid(Whole variant, Whole option, double l, double w = 0, double h = 0, Whole form = 0) {
  return {.ResultReal = l,
          .Operand1Real = w,
          .Operand2Real = h,
          .ProblemMode = form,
          .ProblemOption = option,
          .ProblemVariant = variant,
          .UnitIndex = 1};
}

Problem BrokenLine(std::vector<Whole> lengths, Whole option = 0, Whole shape = 0) {
  Problem problem{.QuestionType = static_cast<Whole>(lengths.size()),
                  .ProblemOption = option,
                  .ProblemVariant = shape,
                  .UnitIndex = 3};
  std::ranges::copy(lengths, problem.SmallValues.begin() + 1);
  return problem;
}

class Geometry : public ExerciseFixture {
 protected:
  Geometry() { context_.Settings.ShowReward = false; }
};

// "|" is Tab, for an entry shorter than its box.
TEST_F(Geometry, PlaneFiguresTakeTheirTermsInEitherOrderAndNumbersByValue) {
  ExpectVerdicts("frmGeomRectangle", {{Plane(1, 1, 12), "4|x124848"},
                                      {Plane(1, 1, 12), "4x124848"},
                                      {Plane(1, 1, 7), "7x42828"},
                                      {Plane(1, 1, 12), "4|+124848", false},
                                      {Plane(2, 1, 12, 30), "12+30x28484"},
                                      {Plane(2, 1, 12, 30), "30+12*28484"},
                                      {Plane(2, 1, 12, 30), "12+30x28480", false},
                                      {Plane(5, 2, 11, 20, 8), "11+202x815,5x8|124124"},
                                      {Plane(5, 2, 11, 20, 8), "11+202x815.5x8|124124"},
                                      {Plane(5, 2, 11, 20, 8), "20+112x88|x15,5124124"},
                                      {Plane(5, 2, 11, 20, 8), "11+202x815|x8|124124", false},
                                      {Plane(5, 2, 100, 103, 99), "100+1032x99101,5x99|10048,510048,5"},
                                      {Plane(1, 2, 99.5), "99,5x99,59900,259900,25"},
                                      {Plane(4, 2, 12, 30), "30x122180180"},
                                      {Plane(3, 2, 20, 0, 15), "15x20300300"}});
}

TEST_F(Geometry, CirclesAreJudgedAsWrittenWithTheFactorsOfTheRadiusInEitherOrder) {
  ExpectVerdicts("frmGeomCircle", {{Circle(1, 1, 7), "3,52|21,98"},
                                   {Circle(1, 1, 7), "3,5221,98"},
                                   {Circle(1, 1, 50), "252157"},
                                   {Circle(1, 1, 8), "2425,12"},
                                   {Circle(1, 1, 7), "3,52|21,97", false},
                                   {Circle(1, 2, 100), "100314"},
                                   {Circle(2, 0, 99), "49,549,57693,785"},
                                   {Circle(2, 0, 1), "0,50,50,785"}});
}

TEST_F(Geometry, TrianglePerimetersAreNaturalNumbersAndAreasAreValues) {
  ExpectVerdicts("frmGeomTriangle", {{Triangle(0, 0, {0, 13, 5, 12}), "30"},
                                     {Triangle(0, 0, {0, 13, 5, 12}), "030", false},
                                     {Triangle(0, 0, {0, 13, 5, 12}), "31", false},
                                     {Triangle(1, 0, {0, 999, 998, 997, 996}), "3990"},
                                     {Triangle(0, 1, {0, 5}, 3), "7,5"},
                                     {Triangle(0, 1, {0, 5}, 3), "7.5"},
                                     {Triangle(0, 1, {0, 5}, 3), "8", false},
                                     {Triangle(0, 1, {0, 999}, 999), "499000,5"}});
}

TEST_F(Geometry, SolidsTakeTheirFactorsAndTermsInAnyOrderAndNumbersAsWritten) {
  // 42 x 30 x 31: P = 144, L = 4464, B = 1260, T = 6984.
  ExpectVerdicts("frmGeomCube", {{Solid(0, 1, 25), "25254|25002500"},
                                 {Solid(0, 1, 25), "2525425002500"},
                                 {Solid(0, 1, 5), "455100100"},
                                 {Solid(0, 1, 25), "25254|4|25002500", false},
                                 {Solid(0, 1, 25), "25252525002500", false},
                                 {Solid(1, 3, 12, 5, 3), "125|3|180180"},
                                 {Solid(1, 3, 12, 5, 3), "123|5|180180"},
                                 {Solid(1, 3, 12, 5, 3), "5|123|180180"},
                                 {Solid(1, 3, 12, 5, 3), "5|3|12180180"},
                                 {Solid(1, 3, 12, 5, 3), "3|125|180180"},
                                 {Solid(1, 3, 12, 5, 3), "3|5|12180180"},
                                 {Solid(1, 3, 12, 5, 3), "125|5|180180", false},
                                 {Solid(1, 1, 42, 30, 31), "4230214414431|44644464"},
                                 {Solid(1, 1, 42, 30, 31), "3042214431|14444644464"},
                                 {Solid(1, 1, 42, 30, 31), "4230214414431|44644465", false},
                                 {Solid(1, 2, 42, 30, 31),
                                  "4230214414431|4464304212604464126026984"
                                  "6984"},
                                 {Solid(1, 2, 42, 30, 31),
                                  "4230214414431|4464423012601260446426984"
                                  "6984",
                                  false},
                                 {Solid(0, 3, 12.5, 0, 0, 1), "1953,125"},
                                 {Solid(0, 3, 12.5, 0, 0, 1), "1953,12", false},
                                 {Solid(1, 2, 49.99, 49.99, 49.99, 1), "14994,0006"},
                                 {Solid(0, 3, 3.5), "3,53,53,542,87542,875"},
                                 {Solid(0, 3, 3.5), "3,53,53,542,87542,876", false}});
}

// What the pupil is told to do ends with a full stop or a colon, as a textbook prints it, never with a question mark:
// "Tính độ dài đường gấp khúc … là: 5 cm, 7 cm, 3 cm."
TEST_F(Geometry, InstructionsEndAsTheBooksPrintThem) {
  const QRegularExpression asked_to_do(R"(^(Tính|Tìm|Vẽ|Viết|Đo|Đếm|Đặt|Giải)\b[^.?]*\?$)");
  for (const auto& [window_id, code] :
       {std::pair{"frmGeomLines", "Line2201"}, {"frmGeomLines", "G3102"}, {"frmArea", "M3108"}}) {
    Visit(window_id, code, [&](ExerciseWindow& window, robot::Pupil&) {
      const QStringList texts = Texts(window);
      EXPECT_THAT(texts, testing::Contains(testing::ResultOf(
                             [](const QString& text) { return text.endsWith('.') || text.endsWith(':'); }, true)));
      for (const QString& text : texts) EXPECT_FALSE(asked_to_do.match(text).hasMatch()) << text;
    });
  }
}

TEST_F(Geometry, BrokenLinesAddTheGivenLengthsInAnyOrderAsNaturalNumbers) {
  ExpectVerdicts("frmGeomLines", {{BrokenLine({5, 7, 3}), "5731515"},
                                  {BrokenLine({5, 7, 3}), "3571515"},
                                  {BrokenLine({5, 7, 3}), "5531515", false},
                                  {BrokenLine({5, 7, 3}), "5731516", false},
                                  {BrokenLine({5, 5, 8}, 0, 1), "8551818"},
                                  {BrokenLine({12, 5, 8}), "125|8|2525"},
                                  {BrokenLine({12, 5, 8}), "12058|2525", false},
                                  {BrokenLine({12, 5, 8}, 1), "25"},
                                  {BrokenLine({12, 5, 8}, 1), "24", false},
                                  {BrokenLine({400, 300, 299}, 1, 1), "999"},
                                  {BrokenLine({1, 998}, 0, 1), "1|998999999"}});
}

// Down leads under a fraction's bar, and from the line of a sum to its answer; the other arrows go to the next or
// the previous box.
TEST_F(Geometry, ArrowsFollowTheLinesOfTheSolution) {
  ExpectMoves({
      // (a + b) over 2, x h = half x h: a, +, b, then 2 under the bar.
      {"frmGeomRectangle", Plane(5, 2, 11, 20, 8), 0, Qt::Key_Down, 3},
      {"frmGeomRectangle", Plane(5, 2, 11, 20, 8), 1, Qt::Key_Down, 3},
      {"frmGeomRectangle", Plane(5, 2, 11, 20, 8), 2, Qt::Key_Down, 3},
      {"frmGeomRectangle", Plane(5, 2, 11, 20, 8), 3, Qt::Key_Up, 2},
      {"frmGeomRectangle", Plane(5, 2, 11, 20, 8), 3, Qt::Key_Down, 4},
      {"frmGeomRectangle", Plane(4, 2, 12, 30), 0, Qt::Key_Down, 3},
      {"frmGeomRectangle", Plane(2, 1, 12, 30), 0, Qt::Key_Down, 1},
      // a + b + c = sum, and the answer below.
      {"frmGeomLines", BrokenLine({5, 7, 3}), 0, Qt::Key_Down, 4},
      {"frmGeomLines", BrokenLine({5, 7, 3}), 3, Qt::Key_Down, 4},
      {"frmGeomLines", BrokenLine({5, 7, 3}), 4, Qt::Key_Up, 3},
      {"frmGeomLines", BrokenLine({5, 7, 3}), 1, Qt::Key_Up, 0},
  });
}

// What belongs in a wrong box shows as large as the box's own text, beside it or under it.
TEST_F(Geometry, SolutionsShowAsLargeAsTheirBoxes) {
  const auto expect_full_size = [&](const QString& window_id, const Problem& problem, const QString& wrong) {
    Visit(window_id, "", [&](ExerciseWindow& window, robot::Pupil& pupil) {
      window.Pose(problem);
      EXPECT_FALSE(Check(pupil, wrong)) << window_id;
      int shown = 0;
      for (const QGraphicsItem* graphics_item : window.scene()->items()) {
        const auto* box = dynamic_cast<const AnswerBox*>(static_cast<const Item*>(graphics_item));
        if (!box || !box->isVisible()) continue;
        for (const QGraphicsItem* child : box->childItems()) {
          const auto* label = dynamic_cast<const Label*>(static_cast<const Item*>(child));
          if (!label || !label->isVisible()) continue;
          ++shown;
          EXPECT_GE(label->Style().Points, box->Style().Text.Points) << window_id << " " << label->Text();
          EXPECT_DOUBLE_EQ(label->Occupies()->Shrink, 1) << window_id << " " << label->Text();
        }
      }
      EXPECT_GT(shown, 0) << window_id;
    });
  };
  expect_full_size("frmGeomRectangle", Plane(5, 2, 11, 20, 8), "11+202x815,5x8|124125");
  expect_full_size("frmGeomRectangle", Plane(1, 1, 12), "4|+124848");
  expect_full_size("frmGeomTriangle", Triangle(0, 1, {0, 5}, 3), "8");
  expect_full_size("frmGeomCube", Solid(1, 2, 42, 30, 31),
                   "4230214414431|4464304212604464126026984"
                   "6985");
  expect_full_size("frmVolume", {.QuestionType = 9, .MeasureUnitSymbol = "cm"}, "8");
  expect_full_size("frmArea", {.QuestionType = 14, .MeasureUnitSymbol = "m"}, "15");
}

// The hint gives each length that no other box holds, a repeated one as often as it is given, then the total.
TEST_F(Geometry, BrokenLineHintsGiveEveryLengthOnce) {
  Visit("frmGeomLines", "", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(BrokenLine({5, 5, 8}));
    for (int i = 0; i < 5; ++i) pupil.Click(Command::Hint);
    EXPECT_EQ(Boxes(window), "5|5|8|18|18");
    window.Pose(BrokenLine({5, 7, 3}));
    pupil.Type("7");
    pupil.Click(Command::Hint);
    pupil.Click(Command::Hint);
    EXPECT_EQ(Boxes(window), "7|5|3||");
  });
}

// A caption that starts beside the figure wraps short of it rather than running under its panel.
TEST_F(Geometry, CaptionsStandClearOfTheFigure) {
  const auto on_scene = [](const Item& item) { return item.mapRectToScene(item.Rect()); };
  Visit("frmGeomCube", "", [&](ExerciseWindow& window, robot::Pupil&) {
    for (const Problem& problem : {Solid(0, 1, 49.99), Solid(0, 2, 5), Solid(1, 1, 12, 5, 3), Solid(1, 3, 12, 5, 3)}) {
      window.Pose(problem);
      EXPECT_FALSE(on_scene(*window.Find("lblCTraLoi")).intersects(on_scene(*window.Find("Picnen"))))
          << problem.ProblemVariant << " " << problem.ProblemOption;
    }
  });
}

// A long solution goes on in a second column or beside a figure that gives way as far as it stays readable, its
// captions wrapping and its long rows going on in a second line, rather than shrinking its text: the largest lateral
// areas that are drawn, the largest volumes that the teacher may type, and every short form.
TEST_F(Geometry, LongSolutionsMakeRoomBeforeTheirTextShrinks) {
  Visit("frmGeomCube", "", [&](ExerciseWindow& window, robot::Pupil&) {
    for (const Problem& problem :
         {Solid(1, 1, 38, 30, 28), Solid(1, 1, 45, 34, 35), Solid(1, 1, 12, 5, 3), Solid(1, 1, 47.8, 33.2, 32.6),
          Solid(1, 1, 31.1, 23.9, 21.9), Solid(1, 3, 49.99, 49.99, 49.99), Solid(0, 1, 49.99), Solid(0, 2, 49.99),
          Solid(0, 3, 49.99), Solid(1, 2, 49.99, 49.99, 49.99, 1), Solid(1, 1, 49.99, 49.99, 49.99, 1)}) {
      window.Pose(problem);
      EXPECT_GE(robot::SmallestTextScale(window), 0.65) << problem.ResultReal << " " << problem.ProblemOption;
      EXPECT_EQ(robot::LayoutFaults(window), QStringList()) << problem.ResultReal;
    }
    // The full total area of a box, fifteen boxes on nine lines, would be drawn at about half its size beside the keys:
    // they go to the head of the board, clear of the instruction and of the question, and its lines are set close over
    // the board's width. The next page has its keys beside it again. With its figure and the figure's sizes, the page
    // is drawn a little smaller, the largest sizes that the teacher may type, with results of eight figures, smaller
    // still.
    const auto keys = [&] {
      const Item& keypad = *window.Find("swfdayso");
      return keypad.mapRectToScene(keypad.Rect());
    };
    const QRectF beside = keys();
    for (const Problem& problem : {Solid(1, 2, 46.5, 32.2, 32.2), Solid(1, 2, 38.5, 30.5, 28.5),
                                   Solid(1, 2, 47.8, 33.2, 32.6), Solid(1, 2, 49.99, 49.99, 49.99)}) {
      window.Pose(problem);
      const Item& question = *window.Find("lblCauHoi(1)");
      EXPECT_LT(keys().bottom(), question.mapRectToScene(question.Rect()).top()) << problem.ResultReal;
      EXPECT_GE(robot::SmallestTextScale(window), problem.ResultReal < 49 ? 0.65 : 0.63) << problem.ResultReal;
      EXPECT_EQ(robot::LayoutFaults(window), QStringList()) << problem.ResultReal;
      window.Pose(Solid(1, 2, 46.5, 32.2, 32.2, 1));
      EXPECT_EQ(keys(), beside);
    }
  });
}

// Every page shows its solid with its three sizes, readable between them, whole and decimal sizes alike, from the
// smallest to the largest that are drawn or that the teacher may type; the long pages of a box's total area too.
TEST_F(Geometry, EverySolidIsDrawnReadablyWithItsSizes) {
  Visit("frmGeomCube", "", [&](ExerciseWindow& window, robot::Pupil&) {
    const std::vector<std::array<double, 3>> boxes{
        {33, 25, 23},       {34, 23, 23},       {25, 18, 19},       {35, 27, 23},         {20, 14, 16},
        {50, 38, 33},       {43.2, 32, 31.3},   {31.6, 21.6, 21.9}, {30.4, 20.5, 23.6},   {46.9, 33.2, 35.7},
        {40.1, 27.7, 27.5}, {47.9, 37.1, 34.6}, {0.5, 0.5, 0.5},    {49.99, 49.99, 49.99}};
    for (const Whole form : {0, 1}) {
      for (const Whole measure : {1, 2, 3}) {
        for (const auto& [l, w, h] : boxes) {
          for (const Problem& problem : {Solid(1, measure, l, w, h, form), Solid(0, measure, l, 0, 0, form)}) {
            window.Pose(problem);
            const QString what =
                QString("%1 %2 %3 %4 %5 %6").arg(problem.ProblemVariant).arg(measure).arg(form).arg(l).arg(w).arg(h);
            const auto* drawing = dynamic_cast<const Drawing*>(window.Find("Picnen"));
            ASSERT_NE(drawing, nullptr) << what;
            EXPECT_TRUE(drawing->isVisible() && drawing->Readable()) << what;
            EXPECT_EQ(drawing->LetterAreas().size(), problem.ProblemVariant == 1 ? 3U : 1U) << what;
            EXPECT_GE(robot::SmallestTextScale(window), 0.63) << what;
            EXPECT_EQ(robot::LayoutFaults(window), QStringList()) << what;
          }
        }
      }
    }
  });
}

// Over a long solution the figure gives way, to half its panel at the least, with its letters clear of its lines.
TEST_F(Geometry, FiguresGiveWayNoFurtherThanTheirLettersLet) {
  Visit("frmGeomCube", "", [&](ExerciseWindow& window, robot::Pupil&) {
    for (const Problem& problem :
         {Solid(1, 1, 46.5, 32.2, 32.2), Solid(1, 1, 38.5, 30.5, 28.5), Solid(1, 1, 47.8, 33.2, 32.6)}) {
      window.Pose(problem);
      const auto* drawing = dynamic_cast<const Drawing*>(window.Find("Picnen"));
      ASSERT_NE(drawing, nullptr) << problem.ResultReal;
      EXPECT_GE(drawing->Rect().width(), geometry::kDrawingArea.width() / 2) << problem.ResultReal;
      EXPECT_GE(drawing->Rect().height(), geometry::kDrawingArea.height() / 2 * 8 / 9) << problem.ResultReal;
      EXPECT_TRUE(drawing->LettersStandClear()) << problem.ResultReal;
      EXPECT_EQ(robot::LayoutFaults(window), QStringList()) << problem.ResultReal;
    }
  });
}

// The letters and sizes written on a figure stand clear of each other and of every line, however small, long or
// flat the figure, beside a short question and a long one.
TEST_F(Geometry, SizeLettersStandClearOfEachOtherAndOfTheLines) {
  const auto expect_clear = [](ExerciseWindow& window, const QString& what) {
    const auto* drawing = dynamic_cast<const Drawing*>(window.Find("Picnen"));
    ASSERT_NE(drawing, nullptr);
    const std::vector<QRectF> letters = drawing->LetterAreas();
    for (std::size_t i = 0; i < letters.size(); ++i) {
      EXPECT_FALSE(drawing->CrossesStroke(letters[i])) << what << " letter " << i;
      EXPECT_TRUE(Inset(drawing->Rect(), 30).contains(letters[i])) << what << " letter " << i;
      for (std::size_t j = 0; j < i; ++j) {
        EXPECT_FALSE(letters[i].intersects(letters[j])) << what << " " << j << i;
      }
    }
    EXPECT_EQ(robot::LayoutFaults(window), QStringList()) << what;
  };
  Visit("frmGeomCube", "", [&](ExerciseWindow& window, robot::Pupil&) {
    const std::vector<Problem> solids{Solid(0, 1, 0.5),
                                      Solid(0, 2, 1),
                                      Solid(0, 3, 49.99),
                                      Solid(1, 1, 0.5, 0.5, 0.5),
                                      Solid(1, 2, 49.99, 0.5, 0.5, 1),
                                      Solid(1, 2, 0.5, 49.99, 0.5, 1),
                                      Solid(1, 3, 0.5, 0.5, 49.99),
                                      Solid(1, 2, 12, 5, 3, 1),
                                      Solid(1, 1, 40, 10, 45),
                                      Solid(1, 2, 49.99, 49.99, 1, 1),
                                      Solid(1, 3, 1, 49.99, 49.99),
                                      Solid(1, 2, 3, 4, 2, 1)};
    for (const Problem& problem : solids) {
      window.Pose(problem);
      expect_clear(window, QString("solid %1 %2 %3 %4")
                               .arg(problem.ProblemVariant)
                               .arg(problem.ResultReal)
                               .arg(problem.Operand1Real)
                               .arg(problem.Operand2Real));
    }
  });
  const auto expect_all_clear = [&](const QString& window_name, const std::vector<Problem>& problems) {
    Visit(window_name, "", [&](ExerciseWindow& window, robot::Pupil&) {
      for (std::size_t i = 0; i < problems.size(); ++i) {
        window.Pose(problems[i]);
        expect_clear(window, QString("%1 %2").arg(window_name).arg(i));
      }
    });
  };
  // The height of a trapezoid close to its slanted side, of a flat or a tall triangle, and the short segments of a
  // broken line between long ones.
  expect_all_clear("frmGeomRectangle",
                   {Plane(1, 1, 12), Plane(2, 1, 12, 30), Plane(3, 1, 100, 130), Plane(3, 2, 20, 0, 15),
                    Plane(3, 2, 10, 0, 100), Plane(4, 2, 12, 30), Plane(5, 2, 11, 20, 8), Plane(5, 2, 50, 53, 41),
                    Plane(5, 2, 10, 100, 99), Plane(5, 2, 30, 90, 7)});
  expect_all_clear("frmGeomTriangle",
                   {Triangle(0, 1, {0, 176}, 45), Triangle(0, 1, {0, 100}, 10), Triangle(0, 1, {0, 11}, 100),
                    Triangle(0, 1, {0, 20}, 20), Triangle(0, 0, {0, 13, 5, 12}), Triangle(1, 0, {0, 12, 6, 10, 11}),
                    Triangle(1, 0, {0, 999, 998, 997, 996}), Quadrilateral({0, 19, 1, 4, 17}, 0.5),
                    Quadrilateral({0, 19, 1, 4, 17}, -0.5)});
  expect_all_clear("frmGeomLines", {BrokenLine({142, 124, 151, 42, 44}, 0, 1), BrokenLine({5, 7, 3}),
                                    BrokenLine({400, 300, 299}, 1, 1), BrokenLine({1, 998}, 0, 1), BrokenLine({1, 998}),
                                    BrokenLine({300, 5, 300, 5, 300}, 0, 1), BrokenLine({300, 5, 300, 5, 300})});
  Visit("frmGeomCircle", "", [&](ExerciseWindow& window, robot::Pupil&) {
    for (const Whole variant : {1, 2}) {
      for (const Whole option : {1, 2}) {
        for (const Whole diameter : {1, 2, 4, 7, 15, 40, 99, 100}) {
          window.Pose(Circle(variant, option, diameter));
          expect_clear(window, QString("circle %1 %2 %3").arg(variant).arg(option).arg(diameter));
        }
      }
    }
  });
}

// What is true of every figure that the window draws from its built-in ranges: the first size in its range, the
// sides of a rectangle or parallelogram unequal and at most three times apart, a parallelogram's height between a
// third and five quarters of its base (and one over, as the draw rounds), a trapezoid's height below its shorter base.
TEST(PlaneSizes, EveryDrawnFigureCanBeDrawnAndItsHeightKeepsToItsBase) {
  RandomSource random(1);
  for (const Whole figure : {1, 2, 3, 4, 5}) {
    for (const Whole question : {1, 2}) {
      Problem problem = Plane(figure, question, 0);
      const auto [low, high] = BuiltInRange(FigureOf(problem), MeasureOf(problem));
      for (int draw = 0; draw < 2000; ++draw) {
        DrawPlaneSizes(problem, random, low, high);
        const auto a = static_cast<Whole>(problem.Operand1Real);
        const auto b = static_cast<Whole>(problem.Operand2Real);
        const auto h = static_cast<Whole>(problem.Operand3Real);
        const std::string drawn = "figure " + std::to_string(figure) + ", question " + std::to_string(question) + ": " +
                                  std::to_string(a) + ", " + std::to_string(b) + ", " + std::to_string(h);
        ASSERT_GE(a, low) << drawn;
        ASSERT_LE(a, high) << drawn;
        if (figure == 3 && MeasureOf(problem) == PlaneMeasure::Area) {
          ASSERT_EQ(b, 0) << drawn;
          ASSERT_GT(3 * h, a) << drawn;
          ASSERT_LE(4 * h, 5 * a + 4) << drawn;
        } else if (figure == 2 || figure == 3 || figure == 5) {
          ASSERT_LT(a, b) << drawn;
          ASSERT_LE(b, 3 * a + 3) << drawn;
        }
        if (figure == 5) {
          ASSERT_GE(h, 1) << drawn;
          ASSERT_LT(h, a) << drawn;
        }
      }
    }
  }
}

TEST(GeometryInput, PanelsAcceptAndRefuseAsTheFiguresAllow) {
  RandomSource random(3);
  const auto triangle = [&](Whole shape, Whole problem, const QStringList& entries) -> QString {
    Problem draft;
    try {
      input::CheckTriangle(shape, problem, entries, draft, random);
    } catch (const input::Refusal& refusal) {
      return refusal.Reason;
    }
    return "accepted";
  };
  EXPECT_EQ(triangle(0, 0, {"3", "4", "5"}), "accepted");
  EXPECT_EQ(triangle(0, 0, {"2", "3", "5"}), "Bộ dữ liệu không tạo thành các cạnh của tam giác!");
  EXPECT_EQ(triangle(1, 0, {"10", "2", "3", "4"}), "Bộ dữ liệu không tạo thành các cạnh của tứ giác!");
  // Sides that no offset can draw are refused, once and for all.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(triangle(1, 0, {"7", "5", "1", "5"}), "Bạn nên nhập lại dữ liệu hợp lý!");
  EXPECT_EQ(triangle(1, 0, {"5", "4", "4", "4"}), "accepted");
  EXPECT_EQ(triangle(0, 1, {"5", "100"}), "Bộ dữ liệu không tạo thành các cạnh của tam giác. Bạn cần nhập lại!");
  EXPECT_EQ(triangle(0, 1, {"2", "20"}), "accepted");
  EXPECT_EQ(input::LargestSideFirst({4, 5, 3}), (std::vector<Whole>{5, 3, 4}));

  const auto circle = [](Whole question, Whole given, const QString& value) -> QString {
    Problem draft;
    try {
      input::CheckCircle(question, given, value, draft);
    } catch (const input::Refusal& refusal) {
      return refusal.Reason;
    }
    return QString::number(draft.OperationCode);
  };
  EXPECT_EQ(circle(1, 1, "50"), "100");
  EXPECT_EQ(circle(1, 1, "51"), "Độ dài bán kính không lớn hơn 50!");
  EXPECT_EQ(circle(1, 2, "20"), "20");
  EXPECT_EQ(circle(2, 2, "20"), "40");  // the area is asked from the radius
  // A refusal names what was asked.
  EXPECT_EQ(circle(1, 1, "0"), "Bán kính phải lớn hơn 0, vì hình tròn có bán kính bằng 0 chỉ là một điểm!");
  EXPECT_EQ(circle(1, 2, "0"), "Đường kính phải lớn hơn 0, vì hình tròn có đường kính bằng 0 chỉ là một điểm!");
  EXPECT_EQ(circle(2, 2, "0"), "Bán kính phải lớn hơn 0, vì hình tròn có bán kính bằng 0 chỉ là một điểm!");
  // A radius is half of a whole diameter, as the window draws them.
  EXPECT_EQ(circle(1, 1, "12,5"), "25");
  EXPECT_EQ(circle(2, 1, "0.5"), "1");
  EXPECT_EQ(circle(1, 1, "50,5"), "Độ dài bán kính không lớn hơn 50!");
  EXPECT_EQ(circle(1, 1, "12,25"), "Bán kính phải là một số nguyên, hoặc một số nguyên và một nửa như 12,5!");
  EXPECT_EQ(circle(1, 2, "12.5"), "Đường kính phải là một số nguyên!");

  const auto solid = [](Whole shape, const QStringList& entries) -> QString {
    Problem draft;
    try {
      input::CheckCuboid(shape, entries, draft);
    } catch (const input::Refusal& refusal) {
      return refusal.Reason;
    }
    return QString("%1 %2 %3").arg(draft.ResultReal).arg(draft.Operand1Real).arg(draft.Operand2Real);
  };
  EXPECT_EQ(solid(0, {"50"}), "50 0 0");
  EXPECT_EQ(solid(0, {"37.5"}), "37.5 0 0");
  EXPECT_EQ(solid(0, {"50.5"}), "Dữ liệu nhập không cho phép lớn hơn 50!");
  EXPECT_EQ(solid(0, {""}), "Bạn chưa nhập đủ dữ liệu!");
  EXPECT_EQ(solid(0, {"0"}), "Dữ liệu chưa hợp lệ hoặc chưa nhập đủ!");
  EXPECT_EQ(solid(1, {"49,99", "49.99", "1"}), "49.99 49.99 1");
  EXPECT_EQ(solid(1, {"12", "0", "5"}), "Dữ liệu chưa hợp lệ hoặc chưa nhập đủ!");
  EXPECT_EQ(solid(1, {"1.2.3", "4", "5"}), "Dữ liệu chưa hợp lệ hoặc chưa nhập đủ!");
  EXPECT_EQ(solid(1, {"12", "51", "5"}), "Nhập dữ liệu không vượt quá 50!");

  const auto line = [](const QStringList& lengths, Whole shape) -> QString {
    Problem draft;
    try {
      input::CheckBrokenLine(lengths, shape, draft);
    } catch (const input::Refusal& refusal) {
      return refusal.Reason;
    }
    return QString::number(draft.QuestionType);
  };
  EXPECT_EQ(line({"400", "300", "299"}, 1), "3");
  EXPECT_EQ(line({"400", "300", "300"}, 0), "Tổng độ dài đường gấp khúc phải nhỏ hơn 1000");
  EXPECT_EQ(line({"400", "300", "300"}, -1), "Bạn chưa chọn kiểu đường gấp khúc!");
  EXPECT_EQ(line({"4", "", "3"}, 0), "Bạn chưa nhập đủ dữ liệu hoặc dữ liệu nhập chưa hợp lệ!");
  EXPECT_EQ(line({"1", "998"}, 1), "2");
}

}  // namespace
}  // namespace quorvia
