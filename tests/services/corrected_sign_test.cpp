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

// The ink of a sign as `box` prints it.
QSizeF InkInBox(const AnswerBox& box, const QString& sign) {
  return LineInk(box.Rect(), box.Printed(sign), box.Style().Text).size();
}

// A sign corrected under a wrong one reads from as far as the wrong one in its box: a minus as wide as a plus, never
// a hyphen; a times sign, a division sign or a comparison sign as large as the box prints it.
TEST(CorrectedSigns, AreAsLargeAsTheSignInTheirBox) {
  const struct {
    const char* Expected;
    const char* Typed;
  } cases[] = {{"-", "+"}, {"x", ":"}, {":", "x"}, {"+", "-"}};
  for (const auto& [expected, typed] : cases) {
    Item root(nullptr);
    WorkedSolution answer;
    AnswerBox& box = answer.AddEntry(root, kBoxArea, expected, Judged::AsText, "+-x:", 1, kStyle);
    answer.Type(QString(typed).front());
    answer.Mark();
    answer.ShowSolution(true);
    const Label* solution = ShownSolution(box);
    ASSERT_TRUE(solution) << expected;
    EXPECT_EQ(solution->Text(), PrintedSign(expected));
    const QSizeF ink = LineInk(solution->Rect(), solution->Text(), solution->Style()).size();
    const QSizeF own = InkInBox(box, expected);
    EXPECT_GE(ink.width(), 0.95 * own.width()) << expected;
    EXPECT_GE(ink.height(), 0.95 * own.height()) << expected;
    if (QString(expected) == "-") {
      EXPECT_GE(ink.width(), 0.9 * InkInBox(box, "+").width());
    }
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
  Item root(nullptr);
  WorkedSolution answer;
  AnswerBox& box = answer.AddEntry(root, kBoxArea, "22,5", Judged::ByValue, kDigitsAndComma, 4, kStyle);
  for (const QChar typed : QString("22,6")) answer.Type(typed);
  answer.Mark();
  answer.ShowSolution(true);
  const Label* solution = ShownSolution(box);
  ASSERT_TRUE(solution);
  const QRectF ink = LineInk(solution->Rect(), solution->Text(), solution->Style()).translated(solution->pos());
  EXPECT_GE(ink.top() - box.Rect().bottom(), 0.3 * ink.height());
}

// A long number that the program writes under a box stands in groups of three, as every number it writes does, while
// the box keeps the digits as the pupil typed them.
TEST(CorrectedNumbers, StandInGroupsUnderTheDigitsThatWereTyped) {
  const QString blank(kGroupSeparator);
  Item root(nullptr);
  WorkedSolution answer;
  AnswerBox& box = answer.AddEntry(root, kBoxArea, "1104000000", Judged::ByValue, kDigits, 10, kStyle);
  for (const QChar typed : QString("1104000001")) answer.Type(typed);
  answer.Mark();
  answer.ShowSolution(true);
  const Label* solution = ShownSolution(box);
  ASSERT_TRUE(solution);
  EXPECT_EQ(solution->Shown(), "1" + blank + "104" + blank + "000" + blank + "000");
  EXPECT_EQ(box.Text(), "1104000001");

  AnswerBox& own = root.Add<AnswerBox>(kBoxArea, BoxRules{.Expected = "701216", .MaxLength = 6}, kStyle);
  EXPECT_EQ(own.AddSolution().Shown(), "701" + blank + "216");
}

}  // namespace
}  // namespace quorvia
