#include <QLabel>
#include <QPainter>
#include <QPushButton>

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
