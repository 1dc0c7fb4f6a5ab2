#include "core/number_text.h"
#include "core/numbers/signs.h"
#include "platform/stage/label.h"
#include "services/answers/boxes/sign_box.h"
#include "services/answers/boxes/worked_solution.h"
#include "support/testing.h"

namespace quorvia {
namespace {

constexpr QRectF kBoxArea{0, 0, 600, 600};
const BoxStyle kStyle{.Text{.Points = 19, .Typeface = Face::Sans}};

// The solution that a box shows under it, or none.
const Label* ShownSolution(const AnswerBox& box) {
  const Label* shown = nullptr;
  for (QGraphicsItem* child : box.childItems()) {
    if (const auto* label = dynamic_cast<const Label*>(child); label && label->isVisible()) shown = label;
  }
  return shown;
}

// One entry of a worked solution, typed, marked and shown with its solution.
struct MarkedEntry {
  MarkedEntry(const QString& expected, Judged judged, const QString& accepts, int length, const QString& typed)
      : Box(Answer.AddEntry(Root, kBoxArea, expected, judged, accepts, length, kStyle)) {
    for (const QChar key : typed) Answer.Type(key);
    Answer.Mark();
    Answer.ShowSolution(true);
  }

  Item Root{nullptr};
  WorkedSolution Answer;
  AnswerBox& Box;
};

// The ink of a sign as `box` prints it.
QSizeF InkInBox(const AnswerBox& box, const QString& sign) {
  return LineInk(box.Rect(), box.Printed(sign), box.Style().Text).size();
}

// A sign corrected under a wrong one reads from as far as the wrong one in its box, and a minus a size larger than
// the box prints it, since at the digits' size it is a short thin dash: as wide as a plus and a times sign, never a
// hyphen. It stands clear of its box, on the line of the digits that a number's correction would take.
TEST(CorrectedSigns, AreAsLargeAsTheSignInTheirBox) {
  const struct {
    const char* Expected;
    const char* Typed;
  } cases[] = {{"-", "+"}, {"x", ":"}, {":", "x"}, {"+", "-"}};
  for (const auto& [expected, typed] : cases) {
    const MarkedEntry entry(expected, Judged::AsText, "+-x:", 1, typed);
    const AnswerBox& box = entry.Box;
    const Label* solution = ShownSolution(box);
    ASSERT_TRUE(solution) << expected;
    EXPECT_EQ(solution->Text(), PrintedSign(expected));
    const QSizeF ink = LineInk(solution->Rect(), solution->Text(), solution->Style()).size();
    const QSizeF own = InkInBox(box, expected);
    if (QString(expected) == "-") {
      EXPECT_GE(ink.width(), 1.3 * own.width());
      EXPECT_GE(ink.width(), 1.3 * InkInBox(box, "+").width());
      EXPECT_GE(ink.width(), 1.3 * InkInBox(box, "x").width());
    } else {
      EXPECT_NEAR(ink.width(), own.width(), 1) << expected;
      EXPECT_NEAR(ink.height(), own.height(), 1) << expected;
    }
    const QRectF placed = LineInk(solution->Rect(), solution->Text(), solution->Style()).translated(solution->pos());
    const QRectF digits = LineInk(QRectF(0, 0, 600, kStyle.Text.LineHeight()), "0", kStyle.Text);
    EXPECT_GT(placed.top(), box.Rect().bottom()) << expected;
    EXPECT_NEAR(placed.center().y(), box.Rect().bottom() + WorkedSolution::kSolutionGap + digits.height() / 2, 1)
        << expected;
  }
  // A comparison sign written under its box by the box itself.
  Item root(nullptr);
  AnswerBox& box = root.Add<AnswerBox>(kBoxArea, SignRules(std::strong_ordering::less), kSignStyle);
  const Label& solution = box.AddSolution();
  EXPECT_EQ(solution.Style().Points, kSignStyle.Text.Points);
  EXPECT_EQ(solution.Text(), "<");
}

// A number corrected under a wrong one stands clearly apart from the box, a line of its own, not tight under its edge.
TEST(CorrectedNumbers, StandApartFromTheBoxTheyCorrect) {
  const MarkedEntry entry("22,5", Judged::ByValue, kDigitsAndComma, 4, "22,6");
  const AnswerBox& box = entry.Box;
  const Label* solution = ShownSolution(box);
  ASSERT_TRUE(solution);
  const QRectF ink = LineInk(solution->Rect(), solution->Text(), solution->Style()).translated(solution->pos());
  EXPECT_GE(ink.top() - box.Rect().bottom(), 0.3 * ink.height());
}

// A long number that the program writes under a box stands in groups of three, as every number it writes does, while
// the box keeps the digits as the pupil typed them.
TEST(CorrectedNumbers, StandInGroupsUnderTheDigitsThatWereTyped) {
  const QString blank(kGroupSeparator);
  MarkedEntry entry("1104000000", Judged::ByValue, kDigits, 10, "1104000001");
  const AnswerBox& box = entry.Box;
  const Label* solution = ShownSolution(box);
  ASSERT_TRUE(solution);
  EXPECT_EQ(solution->Shown(), "1" + blank + "104" + blank + "000" + blank + "000");
  EXPECT_EQ(box.Text(), "1104000001");

  AnswerBox& own = entry.Root.Add<AnswerBox>(kBoxArea, BoxRules{.Expected = "701216", .MaxLength = 6}, kStyle);
  EXPECT_EQ(own.AddSolution().Shown(), "701" + blank + "216");
}

}  // namespace
}  // namespace quorvia
