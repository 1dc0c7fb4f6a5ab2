/*
 * Plays the exercises with two numbers, in columns and on one line, through a simulated pupil.
 * Each test opens a window with Visit, poses its own operands there and then types, clicks or
 * presses keys, after which it looks at the verdict, the boxes, the texts or the score. Decimal
 * operands are posed as a whole number and a count of decimal places.
 */
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

using robot::Pupil;

class TwoNumbers : public ExerciseFixture {};

TEST_F(TwoNumbers, ColumnsAreAnsweredFromTheRightAndKeepTheirPlaces) {
  const struct {
    Problem problem;
    // Keys in the order they are pressed, from the last place to the first: 12,5 + 3,75 = 16,25 is
    // entered as 52,61. Zeros at the end stay in a column, so 7,2 - 3,2 = 4,0 needs its 0 as well.
    const char* typed;
  } cases[] = {
      {{.Operand1 = 99, .Operand2 = 1}, "001"},
      {{.Operand1 = 125, .Operand1Places = 1, .Operand2 = 375, .Operand2Places = 2}, "52,61"},
      {{.Operand1 = 72, .Operand1Places = 1, .Operand2 = 32, .Operand2Places = 1, .OperationCode = 1}, "0,4"},
      {{.Operand1 = 5, .Operand1Places = 2, .Operand2 = 5, .Operand2Places = 2}, "01,0"},
      {{.Operand1 = 999999999, .Operand2 = 99999999, .Operand2Places = 8}, "99999999,999999999"},
  };
  Visit("frmAddSub2Row", "2101", [&](ExerciseWindow& window, Pupil& pupil) {
    pupil.PreferMouse(true);
    for (const auto& c : cases) {
      window.Pose(c.problem);
      pupil.Enter(c.typed);
      EXPECT_TRUE(Check(pupil)) << c.typed;
      EXPECT_THAT(robot::LayoutFaults(window), testing::IsEmpty());
    }
  });
}

TEST_F(TwoNumbers, KeysMoveAndEraseAlongTheRow) {
  Visit("frmAddSub2Row", "2101", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose({.Operand1 = 345, .Operand2 = 27});
    pupil.Type("2a73");
    pupil.ClickKeypad(kEraseKey);
    // The letter left no trace, so 2, 7 and 3 filled the row from the units, and the keypad then
    // erased the 3.
    EXPECT_EQ(Boxes(window), "2|7|");
    // In the empty box Backspace goes back to the box before, the tens, and erases it.
    pupil.Press(Qt::Key_Backspace);
    EXPECT_EQ(Boxes(window), "2||");
    EXPECT_EQ(CurrentBox(window), 1);
    // Box 0 holds the units at the right end of the row, so End leads there and Right can go no
    // further.
    pupil.Press(Qt::Key_End);
    pupil.Press(Qt::Key_Right);
    pupil.Press(Qt::Key_Backspace);
    EXPECT_EQ(Boxes(window), "||");
    EXPECT_EQ(CurrentBox(window), 0);
  });
}

TEST_F(TwoNumbers, ADivisionAsksForItsRemainderAndTheTeachersNumbersAreNotScaled) {
  Visit("frmNgang", "4156", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose({.Operand1 = 17, .Operand2 = 5, .OperationCode = 3, .QuestionType = 2});
    EXPECT_THAT(Texts(window), testing::IsSupersetOf({"17", "5", "dư"}));
    // 17 : 5 is 3 with remainder 2, typed one after the other without a Tab.
    pupil.Type("32");
    EXPECT_TRUE(Check(pupil));
  });
}

TEST_F(TwoNumbers, TheHintForSmallNumbersIsACountingPictureThatSwallowsTheNextClick) {
  context_.Score = 3;
  Visit("frmNgang", "1105", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose({.Operand1 = 8, .Operand2 = 3, .OperationCode = 1});
    pupil.Click(Command::Hint);
    QStringList tags;
    for (QGraphicsItem* item : window.Find("imgDem")->childItems()) {
      const auto* picture = dynamic_cast<PictureItem*>(item);
      if (picture && picture->Path().contains("Number")) tags.append(QFileInfo(picture->Path()).baseName());
    }
    // For 8 - 3 the picture crosses out three things and counts the five that are left. childItems
    // follows the stacking order, so the order of the tags is tested too.
    EXPECT_EQ(tags.join(' '), "delete delete delete 1 2 3 4 5");
    pupil.Click(Command::Close);
    // The click on Close only took the picture away, and the window stays open.
    EXPECT_FALSE(window.IsClosed());
    EXPECT_EQ(window.Find("picDem"), nullptr);
    EXPECT_EQ(context_.Score, 2);
    pupil.Click(Command::Hint);
    pupil.Click(Command::Hint);
    EXPECT_EQ(window.Find("picDem"), nullptr);
    EXPECT_EQ(context_.Score, 0);
  });
}

}  // namespace
}  // namespace quorvia
