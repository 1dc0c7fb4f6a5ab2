#include "app/program.h"
#include "robot/robot.h"
#include "support/testing.h"

namespace quorvia {
namespace {

struct ForwardKeyCase {
  const char* Action;
  const char* Key;  // pressed after every entry, as a child who was taught to press it does
};

std::vector<robot::Outcome> PlayOnce(const QString& action, const QStringList& answers, std::uint64_t seed = 5) {
  RunContext context{.AppDir = ProgramDir(), .Random = RandomSource(seed), .ActionGrade = robot::GradeOf(action)};
  Program program(context, QSize(1024, 768));
  std::vector<robot::Outcome> outcomes;
  robot::Robot robot(program, {.Count = 1, .Answers = answers},
                     [&](const robot::Outcome& outcome) { outcomes.push_back(outcome); });
  robot.Play(action);
  return outcomes;
}

// A full box moves the highlight on by itself, and the forward key that a child presses after it is taken as that
// move, so the right entries with the key after each one are still the right answer, in every kind of boxes.
class ForwardKeyAfterFullBox : public testing::TestWithParam<ForwardKeyCase> {};

TEST_P(ForwardKeyAfterFullBox, DoesNotMoveTheHighlightAgain) {
  const QString action = GetParam().Action;
  const std::vector<robot::Outcome> played = PlayOnce(action, {});
  ASSERT_FALSE(played.empty());
  ASSERT_EQ(played.front().AcceptsRight, true) << action;
  const QStringList entries = played.front().Entries;
  const QString key = QString("{%1}").arg(GetParam().Key);
  const std::vector<robot::Outcome> typed = PlayOnce(action, {entries.join(key + u';') + key});
  ASSERT_FALSE(typed.empty());
  QStringList shown;
  for (const ShownEntry& entry : typed.front().Shown) shown.append(entry.Text);
  EXPECT_EQ(typed.front().Answered, true)
      << action << ": " << entries.join(key + u';') << " showed " << shown.join(u';');
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ForwardKeyAfterFullBox,
    testing::Values(
        // Tab, in a window of each kind of boxes: columns written from the right, fields, one-unit and two-unit
        // amounts, divisions, fractions, worked solutions and word problems.
        ForwardKeyCase{"P2151", "Tab"}, ForwardKeyCase{"1209", "Tab"}, ForwardKeyCase{"T4103b", "Tab"},
        ForwardKeyCase{"4156", "Tab"}, ForwardKeyCase{"3119", "Tab"}, ForwardKeyCase{"51111", "Tab"},
        ForwardKeyCase{"3213", "Tab"}, ForwardKeyCase{"51121", "Tab"}, ForwardKeyCase{"P51103", "Tab"},
        ForwardKeyCase{"P51116", "Tab"}, ForwardKeyCase{"T5201", "Tab"}, ForwardKeyCase{"T2201", "Tab"},
        ForwardKeyCase{"T5204a", "Tab"}, ForwardKeyCase{"T5203", "Tab"}, ForwardKeyCase{"C1101", "Tab"},
        ForwardKeyCase{"C1212", "Tab"}, ForwardKeyCase{"1241", "Tab"}, ForwardKeyCase{"FF2N4101a", "Tab"},
        ForwardKeyCase{"FF2N4201a", "Tab"}, ForwardKeyCase{"G5203", "Tab"}, ForwardKeyCase{"G5206", "Tab"},
        ForwardKeyCase{"Line2201", "Tab"}, ForwardKeyCase{"G3104", "Tab"}, ForwardKeyCase{"E4102", "Tab"},
        ForwardKeyCase{"E3101", "Tab"}, ForwardKeyCase{"P2241", "Tab"}, ForwardKeyCase{"5105", "Tab"},
        ForwardKeyCase{"3115", "Tab"}, ForwardKeyCase{"5106a", "Tab"}, ForwardKeyCase{"FOP1_4101", "Tab"},
        ForwardKeyCase{"FOP2_4104", "Tab"}, ForwardKeyCase{"42051", "Tab"}, ForwardKeyCase{"A4200", "Tab"},
        ForwardKeyCase{"4209a1", "Tab"}, ForwardKeyCase{"4203", "Tab"}, ForwardKeyCase{"C4201", "Tab"},
        ForwardKeyCase{"T3203", "Tab"}, ForwardKeyCase{"T5205a", "Tab"}, ForwardKeyCase{"FTQ1_2102", "Tab"},
        ForwardKeyCase{"FTQ2_3101", "Tab"}, ForwardKeyCase{"FUR_3201", "Tab"}, ForwardKeyCase{"TQ5101", "Tab"},
        ForwardKeyCase{"FTQPh5201", "Tab"}, ForwardKeyCase{"M2105d", "Tab"}, ForwardKeyCase{"FTU4102", "Tab"},
        ForwardKeyCase{"P42112", "Tab"},
        // Words typed in Telex, whose full box waits for a tone mark: Tab moves on once.
        ForwardKeyCase{"G3101", "Tab"}, ForwardKeyCase{"1230", "Tab"},
        // Enter, and the arrow toward the next box: Right in a line, Left in columns written from the units.
        ForwardKeyCase{"FOP2_4104", "Enter"}, ForwardKeyCase{"FOP2_4104", "Right"}, ForwardKeyCase{"E4102", "Right"},
        ForwardKeyCase{"P2151", "Left"}, ForwardKeyCase{"3115", "Left"}, ForwardKeyCase{"T5201", "Right"}),
    [](const testing::TestParamInfo<ForwardKeyCase>& info) {
      return QString("%1_%2").arg(info.param.Action, info.param.Key).toStdString();
    });

// Keys that go back move at once, so that a full box can be mended.
TEST(ForwardKeyAfterFullBox, BackKeysMoveAtOnce) {
  // 44427 x (66 + 11): the sum 77 first, then its product.
  const std::vector<robot::Outcome> typed =
      PlayOnce("FOP2_4104", {"78{Shift+Tab}{Backspace}7;3420879;66;11;2932182;488697;3420879"}, 1);
  ASSERT_FALSE(typed.empty());
  EXPECT_EQ(typed.front().Answered, true);
}

struct MendingCase {
  const char* Action;
  std::uint64_t Seed;
  const char* Answer;  // typed as a child who mends it does
};

// What children do to mend what they typed ends in the right answer, in every kind of box: Backspace after a wrong
// digit of a full box takes it back, a box mended after going back leads on without writing over a right one, and a
// sign typed into a number box goes on into the sign box after it.
class Mending : public testing::TestWithParam<MendingCase> {};

TEST_P(Mending, EndsInTheRightAnswer) {
  const std::vector<robot::Outcome> typed = PlayOnce(GetParam().Action, {GetParam().Answer}, GetParam().Seed);
  ASSERT_FALSE(typed.empty());
  QStringList shown;
  for (const ShownEntry& entry : typed.front().Shown) shown.append(entry.Text);
  EXPECT_EQ(typed.front().Answered, true) << GetParam().Answer << " showed " << shown.join(u';');
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Mending,
    testing::Values(
        // A wrong digit in a box of one character, in a line (38 x 2) and in a column (67 + 80), a short division
        // (1638 : 4) and a two-digit field.
        MendingCase{"3117a", 3, "1{Backspace}67"}, MendingCase{"3117a", 3, "1{Backspace}{Backspace}67"},
        MendingCase{"P41117", 1, "85{Backspace}47"}, MendingCase{"3122", 1, "1637{Backspace}4;5;0;3;4"},
        // Going back with Shift+Tab to mend a box, then on with Tab: a mixed number, a sum of fractions.
        MendingCase{"P51116", 3, "41{Shift+Tab}{Shift+Tab}5{Tab}3"},
        MendingCase{"42051", 3, "18{Shift+Tab}{Shift+Tab}81"},
        // A sign typed in the number box before its box: a product and its value, x = 100 - 26.
        MendingCase{"P3181", 1, "5x9{Tab}45{Tab}45"}, MendingCase{"FFX2101", 1, "100-26{Tab}74"}),
    [](const testing::TestParamInfo<MendingCase>& info) {
      return QString("%1_%2").arg(info.param.Action).arg(info.index).toStdString();
    });

// A full last box leads on to a box before it that is still empty, such as the sign written last of a step.
TEST(FullLastBox, LeadsToTheEmptyBoxBeforeIt) {
  RunContext context{.AppDir = ProgramDir(), .Random = RandomSource(5), .ActionGrade = 4, .ActionRole = Role::Teacher};
  Program program(context, QSize(1024, 768));
  std::vector<robot::Outcome> outcomes;
  // 1234567 plus or minus a number: the result fills its box of seven digits.
  robot::Robot robot(program, {.Count = 1, .Inputs = {"CboKieuBT=0;CboDangCuthe=0;Command7;10;99;1234567"}},
                     [&](const robot::Outcome& outcome) { outcomes.push_back(outcome); });
  robot.Play("E4107");
  ASSERT_EQ(outcomes.size(), 1);
  EXPECT_EQ(outcomes.front().AcceptsRight, true);
  EXPECT_EQ(outcomes.front().RefusesWrong, true);
}

}  // namespace
}  // namespace quorvia
