#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "platform/rectangles.h"
#include "services/answers/boxes/answer_box.h"
#include "services/blocks/drawing/point_letters.h"
#include "services/blocks/lines/unit_label.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

// Paints what a case draws, on the stage's own twips.
class Sketch final : public Item {
 public:
  Sketch(Item* parent, std::function<void(QPainter&)> paint)
      : Item(parent, StageWindow::kStage), paint_(std::move(paint)) {}

 private:
  void Paint(QPainter& painter) override { paint_(painter); }

  std::function<void(QPainter&)> paint_;
};

constexpr TextStyle kLetter{.Points = 20, .Typeface = Face::Sans};  // 400 twips

void Letter(QPainter& painter, QPointF middle, const QString& text) {
  DrawLine(painter, QRectF(middle - QPointF(500, 300), QSizeF(1000, 600)), text, kLetter);
}

void Line(QPainter& painter, QLineF line, double width = 36) {
  painter.setPen(QPen(colour::kWhite, width));
  painter.drawLine(line);
}

class LayoutCheck : public ExerciseFixture {};

// What the check says of texts and lines painted anywhere, as in a figure that draws its own letters.
TEST_F(LayoutCheck, FaultsTextsThatRunTogetherAndLinesThroughTexts) {
  struct Drawn {
    const char* What;
    std::function<void(QPainter&)> Paint;
    const char* Fault;  // the start of the one fault expected, or nothing
  };
  const QPointF at(4000, 4000);
  const std::vector<Drawn> cases{
      {"the numbers of a dial, side by side a little higher",
       [&](QPainter& p) {
         Letter(p, at, "11");
         Letter(p, at + QPointF(480, -80), "12");
       },
       "overlap: text \"11\" and text \"12\""},
      {"the letter of a point just over another's",
       [&](QPainter& p) {
         Letter(p, at, "A");
         Letter(p, at + QPointF(0, 320), "X");
       },
       "overlap: text \"A\" and text \"X\""},
      {"a unit on a figure of a scale",
       [&](QPainter& p) {
         Letter(p, at, "mm");
         Letter(p, at + QPointF(480, 0), "10");
       },
       "overlap: text \"mm\" and text \"10\""},
      {"a line through a name",
       [&](QPainter& p) {
         Letter(p, at, "d1");
         Line(p, QLineF(at - QPointF(600, 300), at + QPointF(600, 300)));
       },
       "a line through text \"d1\""},
      {"letters a space apart",
       [&](QPainter& p) {
         Letter(p, at, "A");
         Letter(p, at + QPointF(0, 480), "X");
       },
       nullptr},
      {"figures of a number written one by one",
       [&](QPainter& p) {
         Letter(p, at, "7");
         Letter(p, at + QPointF(222, 0), "3");
       },
       nullptr},
      {"an exponent by its unit",
       [&](QPainter& p) {
         Letter(p, at, "cm");
         DrawLine(p, QRectF(at + QPointF(-90, -420), QSizeF(1000, 600)), "2", kLetter.Resized(12));
       },
       nullptr},
      {"a line that ends beside a letter",
       [&](QPainter& p) {
         Letter(p, at, "A");
         Line(p, QLineF(at + QPointF(300, 0), at + QPointF(1500, 0)));
       },
       nullptr},
      {"a hairline of squared paper under a letter",
       [&](QPainter& p) {
         Line(p, QLineF(at - QPointF(1000, 0), at + QPointF(1000, 0)), 6);
         Letter(p, at, "A");
       },
       nullptr},
      {"a line that a disc hides under its number",
       [&](QPainter& p) {
         Line(p, QLineF(at - QPointF(1000, 0), at + QPointF(1000, 0)));
         p.setPen(Qt::NoPen);
         p.setBrush(colour::kGold);
         p.drawEllipse(at, 400, 400);
         Letter(p, at, "5");
       },
       nullptr},
      {"a sign that the face has no glyph for, which another font would paint",
       [&](QPainter& p) { Letter(p, at, QString::fromUtf16(u"x\u232B")); },
       "no glyph for U+232B in its font: text \"x\u232B\""},
      {"a joiner, which moves the line as another font's metrics do",
       [&](QPainter& p) { Letter(p, at, QString::fromUtf16(u"ki-\u2060lô")); }, "no glyph for U+2060"},
      {"a face that the machine lacks",
       [&](QPainter& p) {
         p.setFont(QFont("Quorvia No Such Face"));
         p.drawText(at, "A");
       },
       "another font: "},
      {"Vietnamese, signs and blanks of the program's faces",
       [&](QPainter& p) { Letter(p, at, QString::fromUtf16(u"Đủ 5\u00A0kg × ÷ − ≥ →")); }, nullptr},
      {"the hands of a clock over its numbers",
       [&](QPainter& p) {
         Letter(p, at, "3");
         const TextListening::Aside hands;
         Line(p, QLineF(at - QPointF(1000, 0), at + QPointF(1000, 0)));
       },
       nullptr},
  };
  Visit("frmClockDisplay", "T2201", [&](ExerciseWindow& window, robot::Pupil&) {
    const QStringList before = robot::LayoutFaults(window);
    for (const Drawn& drawn : cases) {
      auto& sketch = window.Stage().Add<Sketch>(drawn.Paint);
      QStringList faults = robot::LayoutFaults(window);
      for (const QString& fault : before) faults.removeOne(fault);
      if (drawn.Fault) {
        ASSERT_EQ(faults.size(), 1) << drawn.What << ": " << faults.join("; ").toStdString();
        EXPECT_TRUE(faults.front().startsWith(drawn.Fault)) << drawn.What << ": " << faults.front().toStdString();
      } else {
        EXPECT_THAT(faults, testing::IsEmpty()) << drawn.What;
      }
      delete &sketch;
    }
  });
}

// A text is small below seven tenths of the board's ordinary text, and below six tenths of an instruction however
// small the board's own text: a dense board shrunk to fit would otherwise write its story at half the size that reads.
TEST(SmallTexts, AreMeasuredAgainstTheBoardAndTheScreen) {
  const QString story(200, u'a');  // most letters are the story's, the board's ordinary text
  const struct {
    double Story;
    double Other;
    bool IsSmall;
  } cases[] = {
      {19, 13.5, false},   // 0.71 of the board's, and of an instruction
      {19, 13, true},      // 0.68 of the board's
      {12, 9, true},       // 0.75 of the board's, but 0.47 of an instruction
      {12, 11.6, false},   // 0.61 of an instruction
      {12, 11.38, false},  // six tenths but for the rounding of zooms
      {12, 11, true},      // 0.58 of an instruction, though 0.92 of the board's
      {11, 11, true},      // the story itself, 0.58 of an instruction
  };
  for (const auto& [story_points, other_points, is_small] : cases) {
    const std::vector<robot::PaintedText> texts{{story, story_points}, {"45", other_points}};
    const std::vector<robot::PaintedText> small = robot::SmallTexts(texts);
    EXPECT_EQ(std::ranges::count(small, QString("45"), &robot::PaintedText::Text), is_small ? 1 : 0)
        << story_points << " " << other_points;
  }
}

// The raised 2 of "m²" is set smaller than its unit and reads with it; the same 2 standing alone is a text of its own.
TEST_F(LayoutCheck, MeasuresARaisedPowerWithItsUnit) {
  Visit("frmClockDisplay", "T2201", [&](ExerciseWindow& window, robot::Pupil&) {
    constexpr TextStyle kUnit{.Points = 15};  // its power at 11,25 points, below six tenths of an instruction
    auto& unit = window.Stage().Add<UnitLabel>("m", 2, kUnit);
    unit.setPos(3000, 3000);
    // The clock paints a 2 of its own.
    const auto twos = [](const std::vector<robot::PaintedText>& texts) {
      return std::ranges::count(texts, QString("2"), &robot::PaintedText::Text);
    };
    EXPECT_EQ(twos(robot::TextsToRead(window)), twos(robot::PaintedTexts(window)) - 1);
    auto& alone = window.Stage().Add<Label>("2", kUnit.Resized(11.25));
    alone.setPos(6000, 3000);
    unit.hide();
    EXPECT_EQ(twos(robot::TextsToRead(window)), twos(robot::PaintedTexts(window)));
    delete &unit;
    delete &alone;
  });
}

// A correction under a box, or beside it, keeps a clear gap from every box, its own among them: under a box of the
// row below that it touches it reads as that box's text, and hugging its own box as part of it.
TEST_F(LayoutCheck, FaultsACorrectionThatTouchesABox) {
  constexpr QRectF kBox{600, 600, 700, 540};
  constexpr BoxStyle kStyle{.Text{.Points = 20}};
  struct Placed {
    const char* What;
    QPointF Next;         // where the other box stands, from the first
    double Raised;        // how far the correction is moved up towards its own box
    const char* Touched;  // the box that the correction touches, or nothing
  };
  const std::vector<Placed> cases{
      {"a box of the next row close under the correction", {0, 960}, 0, "box for \"2\""},
      {"a box of the next row a clear gap under it", {0, 1100}, 0, nullptr},
      {"the correction hugging its own box", {0, 1400}, 160, "box for \"1\""},
      {"a box beside the correction's row", {900, 540}, 0, nullptr},
  };
  Visit("frmClockDisplay", "T2201", [&](ExerciseWindow& window, robot::Pupil&) {
    for (const Placed& placed : cases) {
      auto& first = window.Stage().Add<AnswerBox>(kBox, BoxRules{.Expected = "1"}, kStyle);
      first.AddSolution().moveBy(0, -placed.Raised);
      auto& next = window.Stage().Add<AnswerBox>(kBox.translated(placed.Next), BoxRules{.Expected = "2"}, kStyle);
      // Of what the window shows there, only the corrections matter here.
      const QStringList faults = robot::LayoutFaults(window).filter(QRegularExpression("^a correction"));
      if (placed.Touched) {
        ASSERT_EQ(faults.size(), 1) << placed.What << ": " << faults.join("; ").toStdString();
        EXPECT_EQ(faults.front(), QString("a correction touches a box: text \"1\" and ") + placed.Touched)
            << placed.What;
      } else {
        EXPECT_THAT(faults, testing::IsEmpty()) << placed.What;
      }
      delete &first;
      delete &next;
    }
  });
}

// A letter names the point that it stands plainly nearest; where the question is which dots lie inside a figure, it
// stands on its dot's side of the outline, and no dot stands on the outline.
TEST(LetterFaults, FaultsALetterThatNamesNoPointPlainlyOrCrossesAnOutline) {
  constexpr QSizeF kInk{280, 300};  // a capital's, half of it 150 high
  constexpr double kDot = 55;
  const auto letter = [&](const char* name, QPointF point, QPointF middle) {
    return robot::PointLetter{name, point, RectAround(middle, kInk)};
  };
  const Boundary triangle{.Corners = QPolygonF({{0, 0}, {0, 2400}, {3360, 2400}}), .Width = 36};
  const Boundary circle{.Centre = {0, 0}, .Radius = 1600, .Width = 36};
  // A point 103 twips in from the hypotenuse, and one 133 in: a dot's edge 30 and 60 from the line's.
  const QPointF hypotenuse_foot(1680, 1200);
  const QPointF inward = QPointF(-2400, 3360) / QLineF({}, {-2400, 3360}).length();
  struct Drawn {
    const char* What;
    std::vector<robot::PointLetter> Letters;
    std::vector<QPointF> Dots;
    std::vector<Boundary> Boundaries;
    const char* Fault;  // the one fault expected, or nothing
  };
  const std::vector<Drawn> cases{
      {"a letter beside its dot", {letter("A", {0, 0}, {250, 0})}, {{0, 0}}, {}, nullptr},
      {"dots a letter apart in a column, the letter between them",
       {letter("A", {0, 0}, {200, 150}), letter("B", {0, 300}, {0, 560})},
       {{0, 0}, {0, 300}},
       {},
       "letter \"A\" not plainly nearer its own point than \"B\""},
      {"another dot more than half a letter farther", {letter("A", {0, 0}, {250, 0})}, {{0, 0}, {700, 0}}, {}, nullptr},
      {"another dot less than half a letter farther",
       {letter("A", {0, 0}, {250, 0})},
       {{0, 0}, {560, 0}},
       {},
       "letter \"A\" not plainly nearer its own point than at 560, 0"},
      {"a dot inside the triangle, its letter outside",
       {letter("H", {300, 1800}, {-250, 1800})},
       {{300, 1800}},
       {triangle},
       "letter \"H\" across an outline from its point"},
      {"a letter on the outline",
       {letter("H", {300, 1800}, {50, 1800})},
       {{300, 1800}},
       {triangle},
       "letter \"H\" across an outline from its point"},
      {"a dot inside the circle and its letter too", {letter("C", {500, 0}, {750, 0})}, {{500, 0}}, {circle}, nullptr},
      {"a dot inside the circle, its letter outside",
       {letter("C", {1400, 0}, {1800, 0})},
       {{1400, 0}},
       {circle},
       "letter \"C\" across an outline from its point"},
      {"a dot a little in from the hypotenuse",
       {letter("A", hypotenuse_foot + 103 * inward, hypotenuse_foot + 500 * inward)},
       {hypotenuse_foot + 103 * inward},
       {triangle},
       "a dot on an outline: \"A\""},
      {"a dot clear of the hypotenuse by its radius",
       {letter("A", hypotenuse_foot + 133 * inward, hypotenuse_foot + 500 * inward)},
       {hypotenuse_foot + 133 * inward},
       {triangle},
       nullptr},
  };
  for (const Drawn& drawn : cases) {
    std::vector<PointDot> dots;
    for (const QPointF dot : drawn.Dots) dots.push_back({dot, kDot});
    const QStringList faults = robot::LetterFaults(drawn.Letters, dots, drawn.Boundaries);
    EXPECT_EQ(faults, drawn.Fault ? QStringList{drawn.Fault} : QStringList()) << drawn.What;
  }
}

// The check finds the letters of the drawings that a window shows: a point of the fixed places 103 twips in from the
// hypotenuse, which the window no longer draws, and two that stand a letter apart.
TEST_F(LayoutCheck, FindsTheLettersOfAWindowsDrawing) {
  Visit("frmDiemTrongNgoaiDS", "1230", [&](ExerciseWindow& window, robot::Pupil&) {
    Problem problem;
    problem.ProblemVariant = 1;
    problem.ItemList = {3, 9, 12, 16, 20};
    problem.NumberList = {1, 1, 1, 1, 1};
    window.Pose(problem);
    EXPECT_EQ(robot::LayoutFaults(window), QStringList{"a dot on an outline: \"A\""});
    problem.ItemList = {14, 22, 9, 12, 16};
    window.Pose(problem);
    EXPECT_THAT(robot::LayoutFaults(window).join(";").toStdString(),
                testing::HasSubstr("not plainly nearer its own point than"));
  });
}

// A form's texts are painted in the form's font alone, so each of their characters must have a glyph there.
TEST_F(LayoutCheck, FaultsAFormTextWithoutAGlyph) {
  QWidget form;
  form.setFont(FontOf(Face::Sans));
  form.setWindowTitle("Nhập dữ liệu đầu vào");
  new QLabel("Số thứ nhất (số bị chia): 12,5 − 3 × 4 ≥ 0", &form);
  auto* bad = new QPushButton(QString::fromUtf16(u"Xoá \u232B"), &form);
  bad->setObjectName("CmdErase");
  EXPECT_EQ(robot::FormGlyphFaults(form),
            QStringList{QString::fromUtf16(u"no glyph for U+232B in the font of CmdErase: \"Xoá \u232B\"")});
}

}  // namespace
}  // namespace quorvia
