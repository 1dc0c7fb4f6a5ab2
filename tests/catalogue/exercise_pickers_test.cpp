/*
 * Draws many times from each picker and compares the set of codes that came up with the full set
 * expected.
 */
#include "catalogue/launchers/exercise_pickers.h"

#include <set>

#include "support/testing.h"

namespace quorvia {
namespace {

using testing::ElementsAre;

template <typename Pick>
std::set<QString> Outcomes(Pick pick) {
  // The fixed seed makes each run repeat the same draws. The set drops duplicates and sorts, which
  // is why the expected codes stand in ascending order.
  RandomSource random(1);
  std::set<QString> outcomes;
  for (int i = 0; i < 1000; ++i) outcomes.insert(pick(random));
  return outcomes;
}

TEST(ExercisePickers, GiveCodesThatSuitTheWindow) {
  const auto codes = [](const char* window) {
    return Outcomes([&](RandomSource& random) { return PickCodeForWindow11(random, window); });
  };
  EXPECT_THAT(codes("FRMNGANG"), ElementsAre("1105", "1106"));
  EXPECT_THAT(codes("frmAddSub3Row"), ElementsAre("1107"));
  EXPECT_THAT(codes("frmCongHinhHS"), ElementsAre("1107", "1108"));
}

TEST(ExercisePickers, CoverTheirTerm) {
  // "kept" is the code handed in: it is among the outcomes because a draw may leave it in place.
  EXPECT_THAT(Outcomes([](RandomSource& random) { return PickExercise11(random, "kept").ProblemCode; }),
              ElementsAre("1101", "1102", "1105", "1106", "1107", "1108", "kept"));
  EXPECT_THAT(Outcomes([](RandomSource& random) { return PickExercise12(random).ProblemCode; }),
              ElementsAre("1106", "1201", "1202", "1203", "1204", "1205", "1206", "1207", "1208", "1209", "1210"));
}

}  // namespace
}  // namespace quorvia
