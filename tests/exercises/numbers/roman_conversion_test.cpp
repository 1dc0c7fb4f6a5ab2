/*
 * Poses conversions to and from Roman numerals, types an answer and compares the verdict with the
 * expected one.
 */
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

class RomanConversion : public ExerciseFixture {};

TEST_F(RomanConversion, TakesTheUsualNumeralInAnyCaseAndReadsItBack) {
  const struct {
    Whole number;
    Whole direction;
    // Characters foreign to the answer must drop out: "x1i4v" leaves XIV and "9x44" leaves 944. A
    // leading zero, as in "013", makes the answer wrong.
    const char* typed;
    bool right;
  } cases[] = {
      {14, 0, "x1i4v", true}, {4, 0, "IIII", false}, {888, 0, "DCCCLXXXVIII", true}, {1000, 0, "M", true},
      {944, 1, "9x44", true}, {13, 1, "013", false}, {10, 0, "IX", false},           {5, 1, "15", false},
  };
  Visit("frmdoiLama", "C3105", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    pupil.PreferMouse(true);
    for (const auto& c : cases) {
      window.Pose({.QuestionType = c.number, .ProblemVariant = c.direction});
      pupil.Enter(c.typed);
      EXPECT_EQ(Check(pupil), c.right) << c.typed;
      EXPECT_THAT(robot::LayoutFaults(window), testing::IsEmpty());
    }
  });
}

}  // namespace
}  // namespace quorvia
