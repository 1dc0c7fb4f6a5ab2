#include "catalogue/dispatcher.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

using testing::IsEmpty;

// The windows whose answers judge their boxes together: by the forms of a calculation worked in steps, a working that
// the pupil sets up, a pair in either order, a common denominator, or a row of ticks.
const QStringList kJudgedTogether{"frmMathExpres",  "frmMathExpress2", "frmFindX",           "frmFind2number",
                                  "frmOperation1",  "frmOperation2",   "frmQuanheSo",        "frmquydongMS",
                                  "frmDivide2593",  "frmChuyenDoiSTP", "frmTQType1_General", "frmTQType1_General2",
                                  "frmGeomCircle",  "frmGeomCube",     "frmGeomLines",       "frmGeomRectangle",
                                  "frmGeomTriangle"};

QString Marked(const std::vector<ShownEntry>& shown) {
  QString marked;
  for (const ShownEntry& box : shown) marked += box.IsMarkedWrong ? u'x' : u'.';
  return marked;
}

class Marks : public ExerciseFixture {};

// On many problems of every action that opens such a window, the robot's spoiled answers and its right answers with
// one entry left out are refused with a box marked and, where they differ from the right answer in one box, with that
// box marked (the robot finds a fault otherwise). Every other window is played so by play_all.
TEST_F(Marks, ARefusedAnswerShowsWhereItIsWrong) {
  QStringList actions;
  for (const QString& action : ActionCodes()) {
    if (std::ranges::any_of(WindowsOf(action), [](const QString& id) { return kJudgedTogether.contains(id); })) {
      actions.append(action);
    }
  }
  ASSERT_GT(actions.size(), 50);
  context_.Random = RandomSource(5);
  for (const robot::Outcome& outcome : Play(actions, 3)) EXPECT_THAT(outcome.Marking, IsEmpty()) << outcome.Action;
}

// Answers typed as children type them, each refused with its marks: "x" for a box marked wrong, "." for one that is
// not.
TEST_F(Marks, ATypedAnswerMarksItsWrongBoxesAndNoOther) {
  const struct {
    const char* Action;
    Whole Seed;
    const char* Typed;
    const char* Marked;
  } cases[] = {
      {"P42112", 600, "200{Tab}191{Tab}323{Tab}190", ".x.."},  // 20/19 and 17/10 over 190
      {"P42112", 600, "200{Tab}190{Tab}323{Tab}191", "...x"},
      {"P42112", 600, "400{Tab}380{Tab}323{Tab}190", "...x"},  // two common denominators
      {"FMath3102", 11, "486{Tab}{Tab}403{Tab}889", ".x.."},   // 550 - 64 + 403: the sign left out
      {"FMath3102", 11, "486{Tab}-{Tab}403{Tab}889", "x.x."},  // under "-" the pair is 953 and 64
      {"E4101", 600, "{Tab}512678{Tab}288852", "x.."},         // 801530 - a with a = 512678
      {"FFX2101", 600, "97{Tab}-{Tab}5344", "..xx"},           // x = 97 - 53 = 44, with 44 typed into 53's box
      {"FFX2101", 600, "97{Tab}+{Tab}53{Tab}44", ".x.."},
  };
  for (const auto& c : cases) {
    context_.Random = RandomSource(c.Seed);
    context_.ActionGrade = robot::GradeOf(c.Action);
    std::optional<robot::Outcome> played;
    robot::Robot robot(program_, {.Answers = {c.Typed}}, [&](const robot::Outcome& outcome) { played = outcome; });
    robot.Play(c.Action);
    ASSERT_TRUE(played) << c.Action;
    EXPECT_EQ(played->Answered, false) << c.Action << " " << c.Typed;
    EXPECT_EQ(Marked(played->Shown), c.Marked) << c.Action << " " << c.Typed;
    EXPECT_THAT(played->Marking, IsEmpty()) << c.Action << " " << c.Typed;
  }
}

}  // namespace
}  // namespace quorvia
