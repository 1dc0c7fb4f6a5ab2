#include "art/measures/clocks.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

Problem Clock(Whole level, Whole hour, Whole minute, Whole variant = 1) {
  return {.ProblemVariant = variant, .ClockLevel = level, .ClockHour = hour, .ClockMinute = minute, .ClockFace = 1};
}

class ClockReading : public ExerciseFixture {};

TEST_F(ClockReading, TakesTheTimeKeyAfterKey) {
  ExpectVerdicts("frmClockDisplay", {
                                        {Clock(1, 15, 0), "15"},
                                        {Clock(1, 15, 0), "3", false},
                                        {Clock(4, 12, 40), "40120"},
                                        {Clock(4, 12, 40), "40121", false},
                                        // Half past midnight is written with the hour 0.
                                        {Clock(3, 24, 30), "030"},
                                        {Clock(3, 24, 30), "2430", false},
                                        {Clock(5, 24, 45), "45115"},
                                        // "Mấy giờ tối?" may be answered by either count.
                                        {Clock(1, 21, 0, 2), "21"},
                                        {Clock(1, 21, 0, 2), "9"},
                                        {Clock(1, 21, 0, 2), "8", false},
                                    });
}

TEST_F(ClockReading, TheEraseKeyEmptiesTheCurrentBox) {
  Visit("frmClockDisplay", "T3202c", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(Clock(4, 12, 40));
    pupil.Type("4");
    pupil.ClickKeypad(kEraseKey);
    EXPECT_EQ(Boxes(window), "||");
    pupil.ClickKeypad("4");
    pupil.ClickKeypad("0");
    EXPECT_EQ(Boxes(window), "40||");
    EXPECT_EQ(CurrentBox(window), 1);
  });
}

// The numbers of every face read from the back of the class and stand apart, the rows under the clock as long as they
// come, and so do those of the smaller clock beside a teacher's activity.
TEST_F(ClockReading, EveryFaceReadsFromTheBackOfTheClass) {
  Visit("frmClockDisplay", "T3202c", [&](ExerciseWindow& window, robot::Pupil&) {
    for (int face = 1; face <= kClockFaces; ++face) {
      for (const Whole variant : {1, 2}) {
        Problem problem = Clock(5, 22, 35, variant);
        problem.ClockFace = face;
        problem.ClockWindowFlag = 1;
        for (int draw = 0; draw < 3; ++draw) {  // the question is drawn anew each time
          window.Pose(problem);
          EXPECT_EQ(UnreadableTexts(window), QStringList()) << face << ' ' << variant;
          EXPECT_EQ(robot::LayoutFaults(window), QStringList()) << face << ' ' << variant;
        }
      }
    }
  });
}

}  // namespace
}  // namespace quorvia
