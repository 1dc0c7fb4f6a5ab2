/*
 * Checks worked solutions of arithmetic laws, in which the pupil fills in the numbers of the work
 * and not just the result. Property packs a kind and its numbers into a Problem; the tests pose it
 * in a window, write the boxes in order and read back the verdict, the hints or the drawn texts.
 * Entries are judged together, since a number in one box settles the order that related boxes must
 * keep. One test instead plays the exercises by their codes and looks at the size of the text.
 */
#include "core/number_text.h"
#include "exercises/expressions/box_exercise_fixture.h"
#include "platform/stage/figure.h"

namespace quorvia {
namespace {

using robot::Pupil;

// The arguments do not follow the order of the fields: r goes into Quantity1Big, yet stands last
// in the law, so that Property(4, 3, 5, 12) is 3 x (5 + 12). Kinds with two numbers leave r at 0.
Problem Property(Whole kind, Whole p, Whole q, Whole r = 0, Whole pair = 0) {
  return {.ProblemOption = kind, .Quantity1Big = r, .Quantity1Small = pair, .AnswerBig = p, .AnswerSmall = q};
}

using OperationProperties = BoxExerciseFixture;

// An order has to be kept right through. 72 : (3 x 4) goes 72 : 3 = 24, 24 : 4 = 6 or 72 : 4 = 18,
// 18 : 3 = 6; writing 4 3 and then 24 4 mixes the two and is refused, although the 6 is right.
TEST_F(OperationProperties, EveryLawCountsInTheOrdersThatItAllows) {
  const struct {
    Problem Posed;
    const char* Written;
    bool IsRight = true;
  } cases[] = {
      {Property(3, 25, 8, 7, 1), "200 7 1400"},
      {Property(3, 25, 8, 7, 1), "7 200 1400"},
      {Property(3, 25, 8, 7, 1), "200 200 1400", false},
      {Property(3, 25, 8, 200, 1), "200 200 40000"},
      {Property(3, 7, 25, 4, 0), "100 7 700"},          // a typed problem without its pair finds the round one
      {Property(4, 3, 5, 12), "17 51 05 12 15 36 51"},  // leading zeros count for nothing
      {Property(4, 3, 5, 12), "17 51 12 5 36 15 51"},
      {Property(4, 3, 5, 12), "17 51 5 12 15 15 51", false},
      {Property(5, 28, 11), "28 10 1 28 10 28 1 280 28 308"},
      {Property(5, 28, 11), "28 10 1 28 10 28 1 28 280 308"},
      {Property(5, 28, 11), "28 10 1 28 10 28 1 28 28 308", false},
      {Property(6, 5, 9, 4), "5 25 9 4 45 20 25"},
      {Property(6, 5, 9, 4), "5 25 9 4 20 45 25", false},  // the terms of a difference keep their places
      {Property(7, 15, 9), "10 1 10 1 150 15 135"},
      {Property(8, 12, 18, 6), "30 5 18 12 3 2 5"},
      {Property(8, 12, 18, 6), "30 5 12 18 3 2 5"},
      {Property(9, 12, 12, 12), "0 0 12 12 1 1 0"},
      {Property(9, 12, 12, 12), "_ _ 12 12 1 1 _", false},  // an empty box is wrong, not 0
      {Property(10, 72, 3, 4), "72 3 4 24 4 6"},
      {Property(10, 72, 3, 4), "72 4 3 18 3 6"},
      {Property(10, 72, 3, 4), "72 4 3 24 4 6", false},
      {Property(10, 36, 4, 3), "36 3 4 12 4 3"},  // the box for 9 takes 12 too
      {Property(11, 600, 20, 3), "60 10 20 3 30 3 10"},
      {Property(11, 600, 20, 3), "60 10 3 20 200 20 10"},
      {Property(11, 600, 20, 3), "60 10 3 20 30 3 10", false},
      {Property(12, 12, 18, 6), "12 6 2 36 18 6 3 36"},
      {Property(12, 12, 18, 6), "18 6 3 36 12 6 2 36", false},
      {Property(13, 18, 5, 6), "18 5 3 5 15"},
      {Property(13, 18, 5, 6), "18 5 5 3 15"},
      {Property(13, 18, 5, 6), "5 18 3 5 15", false},
      {Property(14, 4, 6, 8), "24 8 3"},
      {Property(15, 600, 5, 2), "600 5 2 600 10 60"},
      {Property(15, 600, 5, 2), "600 2 5 600 10 60"},
      {Property(15, 600, 5, 2), "600 2 5 600 7 60", false},
  };
  Visit("frmOperation2", "FOP2_4104", [&](ExerciseWindow& window, Pupil& pupil) {
    for (const auto& c : cases) {
      window.Pose(c.Posed);
      Write(window, pupil, c.Written);
      EXPECT_EQ(Check(pupil), c.IsRight) << c.Posed.ProblemOption << ": " << c.Written;
      // The layout is looked at after the check, so the rows with wrong answers cover the work as
      // it stands once they have been judged.
      EXPECT_THAT(robot::LayoutFaults(window), testing::IsEmpty());
    }
  });
}

// Written entries stay and the hints fit themselves around them. With 3 in the third box, 600 :
// (20 x 3) goes on as 600 : 3 = 200, 200 : 20 = 10; with nothing written, 36 : (4 x 3) keeps the
// posed order and starts with 36 : 4 = 9.
TEST_F(OperationProperties, HintsCompleteTheOrderBegun) {
  const struct {
    Problem Posed;
    const char* Written;
    const char* Completed;
  } cases[] = {
      {Property(3, 25, 8, 7, 1), "_ 200", "7|200|1400"},
      {Property(4, 3, 5, 12), "_ _ 12", "17|51|12|5|15|36|51"},  // each pair in either order
      {Property(4, 3, 5, 12), "_ _ _ _ 15", "17|51|5|12|15|36|51"},
      {Property(5, 28, 11), "_ _ _ _ _ _ _ 28", "28|10|1|28|10|28|1|28|280|308"},
      {Property(8, 12, 18, 6), "_ _ 18 _ _ 2", "30|5|18|12|3|2|5"},
      {Property(10, 36, 4, 3), "36 3", "36|3|4|12|4|3"},
      {Property(10, 36, 4, 3), "", "36|4|3|9|3|3"},
      {Property(11, 600, 20, 3), "_ _ 3", "60|10|3|20|200|20|10"},
      {Property(13, 18, 5, 6), "", "18|5|3|5|15"},
      {Property(13, 18, 5, 6), "_ _ 5", "18|5|5|3|15"},
      {Property(15, 600, 5, 2), "_ 2", "600|2|5|600|10|60"},
  };
  // The rows leave 58 boxes to the hints, so the score starts well above that number.
  context_.Score = 100;
  Visit("frmOperation2", "FOP2_4104", [&](ExerciseWindow& window, Pupil& pupil) {
    for (const auto& c : cases) {
      window.Pose(c.Posed);
      ExpectHintsComplete(window, pupil, c.Written, c.Completed);
    }
  });
}

// The kinds of the most lines, and of the longest lines with their corrections, under a two-line instruction.
TEST_F(OperationProperties, TheLongestWorkReadsFromTheBackOfTheClass) {
  for (const robot::Outcome& outcome : Play({"FOP2_4104", "FOP2_4108", "FOP2_4109", "FOP2_4112"}, 30)) {
    // The problems are not listed here, so a failure prints the code and two of the numbers to
    // tell which one came out too small.
    EXPECT_GE(outcome.TextScale, Figure::kReadableZoom)
        << outcome.Code << " " << outcome.Data.AnswerBig << " " << outcome.Data.AnswerSmall;
  }
}

TEST_F(OperationProperties, AWrongAnswerIsToldOnlyWithItsSolution) {
  // 4 x 6 = 24 and 24 : 8 = 3, so the 4 in the last box is the one wrong entry and "= 3" is the
  // text that gives the answer away.
  ExpectWrongToldOnlyWithSolution("frmOperation2", "FOP2_4114", Property(14, 4, 6, 8), "24 8 4", "= 3");
}

// The work writes a long number in groups, in the expression, its lines and their corrections, while the boxes keep
// the digits as they were typed.
TEST_F(OperationProperties, LongNumbersStandInGroupsBesideTheTypedOnes) {
  const QString blank(kGroupSeparator);
  const QString p = "444" + blank + "358";
  Visit("frmOperation2", "FOP2_4104", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose(Property(4, 444358, 14, 45));
    // 444358 x 59 = 26217122, with the parts 6221012 and 19996110, so the 15 in place of 14 is the
    // one wrong entry.
    const QString typed = "59 26217122 15 45 6221012 19996110 26217122";
    Write(window, pupil, typed);
    EXPECT_FALSE(Check(pupil));
    const QStringList texts = Texts(window);
    EXPECT_THAT(texts, testing::Contains(p + " × (14 + 45)"));
    EXPECT_THAT(texts, testing::Contains("= " + p + " × 14 + " + p + " × 45"));
    // A group separator put into an entry such as 26217122 would break this equality.
    EXPECT_EQ(Boxes(window), QString(typed).replace(u' ', u'|'));
  });
}

}  // namespace
}  // namespace quorvia
