/*
 * Checks how answers to letter expressions are judged, coloured and hinted, first on the rows of
 * an expression alone and then through the window frmMathExpress2. Letters builds an expression
 * from a shape, numbers and sign characters, and the plain tests ask the rows from its Steps which
 * boxes are wrong, whether the answer is right and what a hint would write. The window tests turn
 * such an expression into a Problem with Posed, pose it, act as a pupil and read back texts, box
 * states, the current box or the score. In strings of box contents "|" separates boxes, while in
 * strings of typed keys it stands for Tab.
 */
#include "exercises/expressions/letters/letter_expression.h"

#include "services/answers/boxes/box_answer.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

using robot::Pupil;

// The position in the string becomes the enumerator's value, from 0 for '+' to 3 for ':', so the
// string and the order of Operation must stay in step. Another character gives -1, with no check
// here.
Operation Sign(char sign) { return static_cast<Operation>(QByteArrayView("+-x:").indexOf(sign)); }

// The expression of a shape with the numbers N1, N2 and N3 in written order.
LetterExpression Letters(Whole shape, Whole n1, char first, Whole n2, char second = '+', Whole n3 = 0) {
  // Shapes 1 to 4 have one sign and two numbers, so their cases leave the second sign and N3 at
  // the defaults '+' and 0.
  return {.Shape = shape, .N1 = n1, .N2 = n2, .N3 = n3, .First = Sign(first), .Second = Sign(second)};
}

// N1 travels in ResultValue, whatever that name suggests: 25 + 17 - 12 is posed with ResultValue
// 25, Operand1 17 and Operand2 12, and its value 30 is not stored.
Problem Posed(const LetterExpression& e) {
  return {.ResultValue = e.N1,
          .Operand1 = e.N2,
          .Operand2 = e.N3,
          .FirstOperationCode = static_cast<Whole>(e.First),
          .SecondOperationCode = static_cast<Whole>(e.Second),
          .ProblemKind = e.Shape};
}

// Boxes in writing order: shapes 5 and 6 D0 K0 D1 K1 K3 D2 K4 K5; shapes 7 to 9 K0 D0 K1 D1 K2 K3 D2 K4 K5; shapes 1
// and 3 D0 K0 K3; shapes 2 and 4 K0 D0 K3. Marked: "x" for each box coloured wrong, "." for the others; empty when
// the answer is right.
TEST(LetterExpression, JudgesAndColoursEveryRowByItsAcceptedForms) {
  // Terms may change places as long as each keeps its sign: 17 + 25 - 12, 17 - 12 + 25 and 25 - 12
  // + 17 all count. An order begun with 12 does not, because 12 is the number taken away.
  const auto sum_difference = Letters(7, 25, '+', 17, '-', 12);   // 30
  // Here reordering is limited, since 10 - 12 and 5 - 12 fall below zero. Such a start is compared
  // with the accepted order that begins with the same number, so the four boxes after it are
  // marked.
  const auto small_first = Letters(7, 10, '+', 5, '-', 12);       // 3
  const auto equal_terms = Letters(7, 30, '-', 12, '+', 12);      // 30
  const auto first_is_third = Letters(7, 12, '+', 20, '-', 12);   // 20
  // The second row may join any two terms first, whatever order the first row shows: 25 - 12 = 13
  // with 17, 17 - 12 = 5 with 25, or 25 + 17 = 42 less 12. A sum may be turned round, but 12 - 42
  // may not, and both its numbers are marked.
  const auto difference_sum = Letters(7, 25, '-', 12, '+', 17);   // 30
  const auto three_terms = Letters(7, 25, '+', 17, '+', 12);      // 54
  // The two numbers taken away may also be added first, 17 + 12 = 29, which leaves 50 - 29 = 21
  // beside 33 - 12 and 38 - 17.
  const auto two_differences = Letters(7, 50, '-', 17, '-', 12);  // 21
  // An order may start with a division when the first number is at least the divisor, so 7 : 4 x
  // 12 counts while 3 : 4 x 8 does not. The step has to follow from the expression: 21 x 1 gives
  // 21 as well, yet both its numbers are marked.
  const auto product_quotient = Letters(6, 7, 'x', 12, ':', 4);   // 21
  // The steps that count are 9 x 8, 36 x 2 and 288 : 4, from 36 : 4, 8 : 4 and 36 x 8. With 36 : 2
  // only the sign is marked, because 36 x 2 is the closest form.
  const auto quotient_product = Letters(6, 36, ':', 4, 'x', 8);   // 72
  const auto two_quotients = Letters(6, 60, ':', 3, ':', 5);      // 4
  const auto two_products = Letters(6, 12, 'x', 3, 'x', 5);       // 180
  // A wrong pair is marked against the closer of the orders 12, 5 and 5, 12. For 12, 12 and for 5,
  // 5 both orders miss by one box, and the marks show that the given order 12, 5 is used.
  const auto pair = Letters(5, 1, '+', 12, '+', 5);               // 18, the pair (12, 5)
  // The bracket is worked out first, so the second row is 1 + 17 or 17 + 1. In 1 + 1 the first
  // number settles which, and only the last one is marked.
  const auto bracket_pair = Letters(8, 1, '+', 12, '+', 5);       // 18
  const struct {
    LetterExpression Expression;
    const char* Written;
    const char* Marked;
  } cases[] = {
      {Letters(1, 15, '+', 12), "+|12|27", ""},
      {Letters(1, 15, '+', 12), "-|12|27", "x.."},
      // An empty box fails first; the row is not read as a whole, but no entry that is wrong goes unmarked.
      {Letters(1, 15, '+', 12), "-|12|", "x.x"},
      {Letters(1, 15, '+', 12), "+|012|27", ".x."},
      {Letters(1, 15, '+', 12), "+|1-|27", ".x."},
      {Letters(2, 15, '-', 12), "12|-|3", "x.."},  // the printed number is not the letter's
      {Letters(3, 96, ':', 8), "x|8|12", "x.."},
      {Letters(4, 3, 'x', 0), "3|x|0", ""},
      {sum_difference, "25|+|17|-|12|42|-|12|30", ""},
      {sum_difference, "17|+|25|-|12|42|-|12|30", ""},
      {sum_difference, "17|-|12|+|25|5|+|25|30", ""},
      {sum_difference, "25|-|12|+|17|13|+|17|30", ""},
      {sum_difference, "12|+|25|-|17|42|-|12|30", "x...x...."},  // nearest 17 + 25 - 12
      {sum_difference, "25|+|17|+|12|42|-|12|30", "...x....."},
      {sum_difference, "25|+|17|-|12|42|-|12|31", "........x"},
      {small_first, "10|-|12|+|5|15|-|12|3", ".xxxx...."},
      {small_first, "5|-|12|+|10|15|-|12|3", ".xxxx...."},
      {small_first, "5|+|10|-|12|15|-|12|3", ""},
      {equal_terms, "12|-|12|+|30|0|+|30|30", ""},  // equal numbers leave a difference of 0
      {equal_terms, "12|+|30|-|12|42|-|12|30", ""},
      {equal_terms, "30|+|12|-|12|30|+|0|30", ""},
      {first_is_third, "12|-|12|+|20|0|+|20|20", ""},
      {difference_sum, "25|-|12|+|17|17|+|13|30", ""},
      {difference_sum, "25|-|12|+|17|25|+|5|30", ""},
      {difference_sum, "25|-|12|+|17|5|+|25|30", ""},
      {difference_sum, "25|-|12|+|17|42|-|12|30", ""},
      {difference_sum, "25|-|12|+|17|12|-|42|30", ".....x.x."},
      {three_terms, "25|+|17|+|12|25|+|29|54", ""},
      {three_terms, "25|+|17|+|12|17|+|37|54", ""},
      {three_terms, "25|+|17|+|12|12|+|42|54", ""},
      {three_terms, "25|+|17|+|12|42|-|12|54", "......x.."},
      {three_terms, "25|+|25|+|12|42|+|12|54", "..x......"},
      {two_differences, "50|-|17|-|12|50|-|29|21", ""},
      {two_differences, "50|-|17|-|12|33|-|12|21", ""},
      {two_differences, "50|-|17|-|12|38|-|17|21", ""},
      {two_differences, "50|-|12|-|17|38|-|17|21", ""},
      {two_differences, "50|-|17|-|12|29|-|50|21", ".....x.x."},
      {Letters(5, 8, '+', 5, '-', 9), "-|9|+|5|13|-|9|4", "xxxx...."},
      {Letters(5, 8, '+', 5, '-', 9), "+|5|-|9|13|-|9|4", ""},
      {Letters(5, 8, '+', 7, '+', 9), "+|9|+|4|15|+|9|24", "...x...."},
      {Letters(5, 20, '+', 7, '-', 9), "+|5|-|9|27|-|9|18", ".x......"},
      {Letters(5, 20, '+', 7, '-', 9), "-|9|+|7|11|+|7|18", ""},
      {product_quotient, "x|12|:|4|84|:|4|21", ""},
      {product_quotient, ":|4|x|12|7|x|3|21", ""},  // 7 is at least 4, though 4 does not divide it
      {product_quotient, "x|12|:|4|3|x|7|21", ""},
      {product_quotient, "x|12|:|4|21|x|1|21", "....x.x."},
      {product_quotient, "x|10|:|4|84|:|4|21", ".x......"},
      {product_quotient, ":|12|:|4|84|:|4|21", "x......."},
      {Letters(6, 3, 'x', 8, ':', 4), ":|4|x|8|24|:|4|6", "xxxx...."},
      {quotient_product, "x|8|:|4|9|x|8|72", ""},
      {quotient_product, ":|4|x|8|8|x|9|72", ""},
      {quotient_product, ":|4|x|8|36|x|2|72", ""},
      {quotient_product, ":|4|x|8|2|x|36|72", ""},
      {quotient_product, ":|4|x|8|288|:|4|72", ""},
      {quotient_product, ":|4|x|8|36|:|2|72", ".....x.."},
      {quotient_product, "+|4|x|8|9|x|8|72", "x......."},
      {two_quotients, ":|3|:|5|60|:|15|4", ""},
      {two_quotients, ":|5|:|3|12|:|3|4", ""},
      {two_quotients, ":|3|:|5|15|:|60|4", "....x.x."},
      {two_products, "x|5|x|3|5|x|36|180", ""},
      {two_products, "x|3|x|5|60|x|3|180", ""},
      {two_products, "x|3|x|5|12|:|15|180", ".....x.."},
      {pair, "+|5|+|7|17|+|1|18", "...x...."},
      {pair, "+|9|+|12|13|+|5|18", ".x......"},
      {pair, "+|12|+|12|13|+|5|18", "...x...."},
      {pair, "+|5|+|5|13|+|5|18", ".x......"},
      {pair, "+|8|+|9|13|+|5|18", ".x.x...."},
      {bracket_pair, "1|+|5|+|12|1|+|17|18", ""},
      {bracket_pair, "1|+|9|+|5|1|+|17|18", "..x......"},
      {bracket_pair, "1|+|9|+|12|1|+|17|18", "..x......"},
      {bracket_pair, "1|+|5|+|9|1|+|17|18", "....x...."},
      {bracket_pair, "1|+|5|+|5|1|+|17|18", "..x......"},
      {bracket_pair, "1|+|12|+|5|17|+|1|18", ""},
      {bracket_pair, "1|+|12|+|5|1|+|1|18", ".......x."},
      {Letters(8, 10, '+', 12, '-', 5), "10|+|5|-|12|10|+|7|17", "..x.x...."},
      {Letters(8, 10, '+', 12, '-', 5), "10|-|12|-|5|10|+|7|17", ".x......."},
      {Letters(9, 6, 'x', 4, '+', 3), "6|x|4|+|3|7|x|6|42", ""},
      {Letters(9, 24, ':', 8, '-', 2), "24|:|8|-|2|6|:|24|4", ".....x.x."},
      {Letters(9, 5, 'x', 7, '-', 7), "5|x|7|-|7|0|x|5|0", ""},
  };
  for (const auto& c : cases) {
    const SteppedRows rows = c.Expression.Steps();
    const QStringList written = QString(c.Written).split(u'|');
    const std::vector<bool> wrong = rows.WrongBoxes(written);
    QString marked;
    for (const bool box : wrong) marked += box ? u'x' : u'.';
    const bool right = rows.IsRight(written);
    // A right answer compares as an empty string, so its marks are not looked at. A refused one
    // yields a character for each box and can't match an empty expectation.
    EXPECT_EQ(right ? QString() : marked, c.Marked) << c.Written;
  }
}

// Whatever accepted form the pupil has begun in a row, hints on the boxes that are left complete a right answer.
TEST(LetterExpression, HintsCompleteEveryAcceptedFormFromAnyStart) {
  RandomSource random(7);
  for (Whole shape = 1; shape <= 9; ++shape) {
    for (int draw = 0; draw < 40; ++draw) {
      // Draw fills in the rest of the problem for the shape set here, so it has to run before Of
      // reads the expression back.
      Problem problem{.ProblemKind = shape};
      LetterExpression::Draw(random, problem);
      const SteppedRows rows = LetterExpression::Of(problem).Steps();
      for (int row = 0; row < rows.RowCount(); ++row) {
        for (const StepForm& form : rows.Row(row).Forms) {
          // Runs from 0, with nothing begun, up to the full row. Just this one row is begun while
          // the others stay empty, so a hint in an upper row also has to cope with a lower row
          // that is already written.
          for (int begun = 0; begun <= rows.Row(row).Size(); ++begun) {
            QStringList texts(rows.BoxCount());
            for (int column = 0; column < begun; ++column) texts[rows.FirstBoxOf(row) + column] = form.Entries[column];
            for (int box = 0; box < rows.BoxCount(); ++box) {
              // Each hint is stored at once, so the next one sees it and has to continue the same
              // order. Hinting against the begun texts alone could mix two accepted forms.
              if (texts[box].isEmpty()) texts[box] = rows.HintFor(box, texts);
            }
            EXPECT_TRUE(rows.IsRight(texts)) << shape << ": " << texts.join(u' ').toStdString();
          }
        }
      }
    }
  }
}

class LetterExpressions : public ExerciseFixture {
 protected:
  const BoxAnswer& Answer(const ExerciseWindow& window) {
    // The cast is to a reference, so an answer that is not made of boxes throws instead of giving
    // null.
    return dynamic_cast<const BoxAnswer&>(*window.CurrentAnswer());
  }
};

// As a pupil types: a number box is left with Tab, a sign box passes on as soon as it holds its sign.
TEST_F(LetterExpressions, TakeWhatIsTypedBoxAfterBox) {
  const Problem sum_difference = Posed(Letters(7, 25, '+', 17, '-', 12));
  // Signs need no Tab after them: "+17|" fills a sign box, then a number box, then moves on. The
  // keys * and / are typed for x and : as well. The two rows ending in false fail on 25 x 17 and
  // on 8 - 9, which drops below zero.
  ExpectVerdicts("frmMathExpress2", {
                                        {sum_difference, "25|+17|-12|42|-12|30"},
                                        {sum_difference, "17|-12|+25|5|+25|30"},
                                        {sum_difference, "25|*17|-12|42|-12|30", false},
                                        {Posed(Letters(7, 30, '-', 12, '+', 12)), "12|-12|+30|0|+30|30"},
                                        {Posed(Letters(6, 7, 'x', 12, ':', 4)), "/4|*12|7|*3|21"},
                                        {Posed(Letters(5, 8, '+', 5, '-', 9)), "-9|+5|13|-9|4", false},
                                        {Posed(Letters(9, 6, 'x', 4, '+', 3)), "6|x4|+3|7|x6|42"},
                                        {Posed(Letters(1, 15, '+', 12)), "+12|27"},
                                        {Posed(Letters(4, 36, ':', 4)), "36|:9"},
                                    });
}

TEST_F(LetterExpressions, HintsFinishTheOrderBegunAndWalkOn) {
  struct Case {
    LetterExpression Posed;
    // Tabs in a row skip boxes: in "6|x4|+3|||6" the three Tabs lead from the fifth box to the
    // eighth, so K3 and D2 stay empty and are hinted as 7 and x to fit the 6 already there.
    const char* Typed;  // into the first boxes, "|" for Tab
    const char* Completed;
  };
  const Case cases[] = {
      {Letters(7, 51, '-', 27, '+', 38), "51|-27|+38|89|", "51|-|27|+|38|89|-|27|62"},
      {Letters(7, 25, '+', 17, '+', 12), "17|", "17|+|25|+|12|42|+|12|54"},
      {Letters(5, 20, '+', 7, '-', 9), "-", "-|9|+|7|27|-|9|18"},  // the step does not depend on the order above
      {Letters(6, 7, 'x', 12, ':', 4), "x12|:4|7|", "x|12|:|4|7|x|3|21"},
      {Letters(9, 6, 'x', 4, '+', 3), "6|x4|+3|||6", "6|x|4|+|3|7|x|6|42"},
  };
  Visit("frmMathExpress2", "E4107", [&](ExerciseWindow& window, Pupil& pupil) {
    for (const Case& c : cases) {
      window.Pose(Posed(c.Posed));
      PressKeys(pupil, c.Typed);
      for (int index = 0; index < Answer(window).Count(); ++index) {
        // Typed entries are kept, so the hints have to build on them: after a step begun with 7 in
        // 7 x 12 : 4, they must give x 3 and not the division 84 : 4.
        if (!Answer(window).Box(index).IsEmpty()) continue;
        pupil.Click(Answer(window).Box(index));
        pupil.Click(Command::Hint);
      }
      EXPECT_EQ(Boxes(window), c.Completed) << c.Typed;
      EXPECT_TRUE(Check(pupil)) << c.Completed;
    }
  });
}

TEST_F(LetterExpressions, AHintOnARightSignMovesOnAndEveryHintCosts) {
  context_.Score = 10;
  Visit("frmMathExpress2", "E4107", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose(Posed(Letters(7, 25, '+', 17, '-', 12)));
    pupil.Type("25");
    pupil.Press(Qt::Key_Tab);
    pupil.Type("+");
    pupil.Click(Answer(window).Box(1));
    pupil.Click(Command::Hint);
    EXPECT_EQ(CurrentBox(window), 2);
    // Seven hints write the boxes from the third to the ninth. With the first hint, which wrote
    // nothing, that makes eight, and the score falls from 10 to 2.
    for (int i = 0; i < 7; ++i) pupil.Click(Command::Hint);
    EXPECT_EQ(Boxes(window), "25|+|17|-|12|42|-|12|30");
    EXPECT_EQ(context_.Score, 2);
    EXPECT_TRUE(Check(pupil));
  });
}

// Fills the boxes in writing order, each by a click and its keys; "|" separates the boxes.
void Fill(const BoxAnswer& answer, Pupil& pupil, const QString& texts) {
  // Empty parts are kept so that positions hold: "1|+|12|+|5|1||17" leaves the seventh box empty
  // and puts 17 into the eighth.
  const QStringList entries = texts.split(u'|');
  for (int index = 0; index < entries.size(); ++index) {
    if (entries[index].isEmpty()) continue;
    pupil.Click(answer.Box(index));
    pupil.Type(entries[index]);
  }
}

TEST_F(LetterExpressions, AHintLeavesABoxThatHoldsItsSettledEntry) {
  const struct {
    LetterExpression Posed;
    const char* Written;
    int Hinted;
    bool LeftAlone;
  } cases[] = {
      {Letters(7, 25, '+', 17, '-', 12), "25", 0, true},
      {Letters(7, 25, '+', 17, '-', 12), "25|+|17|-|12|42", 5, false},  // the step is always written anew
      {Letters(8, 30, '-', 12, '+', 5), "30|-|12|+|5|30", 5, true},     // 30 - 17 in this order only
      {Letters(8, 1, '+', 12, '+', 5), "1|+|12|+|5|1", 5, false},       // 1 + 17 or 17 + 1: not settled yet
      {Letters(8, 1, '+', 12, '+', 5), "1|+|12|+|5|1||17", 5, true},
  };
  Visit("frmMathExpress2", "E4107", [&](ExerciseWindow& window, Pupil& pupil) {
    for (const auto& c : cases) {
      window.Pose(Posed(c.Posed));
      Fill(Answer(window), pupil, c.Written);
      const QString before = Boxes(window);
      pupil.Click(Answer(window).Box(c.Hinted));
      pupil.Click(Command::Hint);
      EXPECT_EQ(Boxes(window), before) << c.Written;
      // The text is the same whether the hint wrote the entry again or left it alone, so only the
      // box state tells the two apart.
      EXPECT_EQ(Answer(window).Box(c.Hinted).CurrentState() == AnswerBox::State::Hinted, !c.LeftAlone) << c.Written;
      EXPECT_EQ(CurrentBox(window), c.Hinted + 1) << c.Written;
    }
  });
}

TEST_F(LetterExpressions, AWrongMarkStaysUntilTheBoxIsTypedIntoOrTheAnswerIsRight) {
  // No animation holds the keys after a check, and the check button stays.
  context_.Settings.FeedbackStyle = Feedback::None;
  context_.ButtonsOnNewProblem = false;
  Visit("frmMathExpress2", "E4108", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose(Posed(Letters(8, 1, '+', 12, '+', 5)));
    Fill(Answer(window), pupil, "1|+|9|+|13|1|+|17|18");
    EXPECT_FALSE(Check(pupil));
    const auto is_marked = [&](int box) { return Answer(window).Box(box).CurrentState() == AnswerBox::State::Wrong; };
    // 9 and 13 fit neither 12, 5 nor 5, 12, so both boxes are marked whichever order is taken.
    EXPECT_TRUE(is_marked(2) && is_marked(4));
    pupil.Click(Answer(window).Box(2));
    pupil.Press(Qt::Key_Backspace);
    pupil.Type("5");
    EXPECT_FALSE(is_marked(2));
    // Typing clears the mark of that box alone; the other waits for its own typing or for a check
    // that finds the answer right.
    EXPECT_TRUE(is_marked(4));
    pupil.Click(Answer(window).Box(4));
    pupil.Type("12");  // the pair now reads 5 + 12, which is right
    // An answer found right shows no mark.
    EXPECT_TRUE(Check(pupil));
    EXPECT_FALSE(is_marked(4));
  });
}

TEST_F(LetterExpressions, KeysFindTheirWayAndTheEraseKeyTakesOneCharacterBack) {
  Visit("frmMathExpress2", "E4105", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose(Posed(Letters(5, 8, '+', 5, '-', 3)));
    EXPECT_EQ(CurrentBox(window), 0);  // D0, the first box of the shape
    pupil.Type("+12");
    pupil.ClickKeypad(kEraseKey);
    pupil.Type("5");
    // The erase key took back only the 2 of 12, and the 5 was then added to the 1 that was left.
    EXPECT_EQ(Boxes(window), "+|15||||||");
    pupil.Press(Qt::Key_Down);
    EXPECT_EQ(CurrentBox(window), 4);  // from K0 to K3
    pupil.Press(Qt::Key_Down);
    EXPECT_EQ(CurrentBox(window), 7);  // K5
    pupil.Press(Qt::Key_Up);
    pupil.Press(Qt::Key_Up);
    // Up does not simply undo Down: Down led from the second box to K3, but Up from K3 goes to the
    // sign box before it. At the top, a further Up stays put.
    EXPECT_EQ(CurrentBox(window), 0);  // K3 leads up to the first box
    pupil.Press(Qt::Key_Up);
    EXPECT_EQ(CurrentBox(window), 0);
    window.Pose(Posed(Letters(7, 8, '+', 5, '-', 3)));
    pupil.Click(Answer(window).Box(7));  // K4
    pupil.Press(Qt::Key_Up);
    EXPECT_EQ(CurrentBox(window), 2);  // K1
  });
}

}  // namespace
}  // namespace quorvia
