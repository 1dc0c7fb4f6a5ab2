#include <set>

#include "catalogue/dispatcher.h"
#include "robot/robot.h"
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

// The robot's check faults a refused answer that marks a box holding what the nearest right answer has there, or leaves
// one unmarked that differs from it: of the window's right answers where it names several, else of the one typed.
TEST(MarkingFaults, FindABoxMarkedThatTheNearestRightAnswerHas) {
  const auto shown = [](const QString& texts, const QString& marked) {
    std::vector<ShownEntry> boxes;
    const QStringList split = texts.split(u'|');
    for (int i = 0; i < split.size(); ++i) boxes.push_back({split[i], marked[i] == u'x'});
    return boxes;
  };
  const std::vector<QStringList> sums{{"16", "+", "7", "23"}, {"7", "+", "16", "23"}};
  const struct {
    std::vector<QStringList> Rights;
    const char* Texts;
    const char* Marked;
    qsizetype Faults;
  } cases[] = {
      {sums, "16|+|8|23", "..x.", 0}, {sums, "16|+|8|23", "x.x.", 1},  // 16 is right in the nearer order
      {sums, "16|+|8|23", ".x..", 2},                                  // the sign is right, and 8 is not
      {sums, "8|+|16|23", "x...", 0}, {sums, "8|+|16|23", "x.x.", 1}, {sums, "16|+|8|23", "....", 1},  // no box marked
      {{}, "16|8", "xx", 1},                                  // of the typed 16/7, 16 is right
      {{}, "16|8", ".x", 0},          {{}, "16|8", "x.", 2},  // and 8, the one box in which it differs, unmarked
      {{}, "15|8", "xx", 0},  // some right answer that the window does not name may be nearer
  };
  for (const auto& c : cases) {
    const std::vector<ShownEntry> right = shown(c.Rights.empty() ? "16|7" : "16|+|7|23", "....");
    EXPECT_EQ(robot::MarkingFaults(right, c.Rights, shown(c.Texts, c.Marked), "it").size(), c.Faults)
        << c.Texts << " marked " << c.Marked;
  }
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
      // Two common denominators: over either, one fraction is right and the other wrong in both of its terms.
      {"P42112", 600, "400{Tab}380{Tab}323{Tab}190", "..xx"},
      {"FMath3102", 11, "486{Tab}{Tab}403{Tab}889", ".x.."},   // 550 - 64 + 403: the sign left out
      {"FMath3102", 11, "486{Tab}-{Tab}403{Tab}889", ".x.."},  // nearer 486 + 403 than 953 - 64: the sign alone
      {"E4101", 600, "{Tab}512678{Tab}288852", "x.."},         // 801530 - a with a = 512678
      {"FFX2101", 600, "97{Tab}-{Tab}5344", "..xx"},           // x = 97 - 53 = 44, with 44 typed into 53's box
      {"FFX2101", 600, "97{Tab}+{Tab}53{Tab}44", ".x.."},
      // Terms that may stand in either order: the box that differs from the nearer order alone.
      {"N4242", 700, "16{Tab}8", ".x"},                        // 16/7
      {"P3181", 700, "4{Tab}x{Tab}9{Tab}32{Tab}32", "..x.."},  // 4 × 8 = 32
      {"FMath3106", 700, "4048{Tab}+{Tab}746{Tab}4793", "..x."},
      {"E4107", 700, "39827{Tab}+{Tab}7452{Tab}+{Tab}19021{Tab}47278{Tab}+{Tab}19021{Tab}66300", ".....x..."},
      {"FFX2103", 702, "43+1558", "..xx"},  // x - 15 = 43, with 58 typed on into 15's box
      // 21/5 and 39/4 as 84/20 and 195/20: a wrong common denominator under both right numerators.
      {"P42113", 810, "84{Tab}21{Tab}195{Tab}21", ".x.x"},
      {"P42113", 810, "84{Tab}20{Tab}195{Tab}21", "...x"},
      {"P42113", 810, "168{Tab}21{Tab}390{Tab}21", ".x.x"},  // over 40
      // 78 minutes are 78/60 hours, 1 18/60 hours: a denominator 10 under 18, whose 3/10 would keep the other term.
      {"FTQPh5203b", 811, "78;:;60;78;60;78;60;1;18;10;1;18;1;18", ".........x...."},
      {"FTQPh5203b", 811, "78;:;60;78;60;78;60;1;3;60;1;18;1;18", "........x....."},
  };
  for (const auto& c : cases) {
    context_.Random = RandomSource(c.Seed);
    context_.ActionGrade = robot::GradeOf(context_.AppDir, c.Action);
    std::optional<robot::Outcome> played;
    robot::Robot robot(program_, {.Answers = {c.Typed}}, [&](const robot::Outcome& outcome) { played = outcome; });
    robot.Play(c.Action);
    ASSERT_TRUE(played) << c.Action;
    EXPECT_EQ(played->Answered, false) << c.Action << " " << c.Typed;
    EXPECT_EQ(Marked(played->Shown), c.Marked) << c.Action << " " << c.Typed;
    EXPECT_THAT(played->Marking, IsEmpty()) << c.Action << " " << c.Typed;
  }
}

// In every window whose answer is chosen, coloured, ticked or dropped, a wrong answer is marked red exactly where the
// pupil gave what is wrong there, and what was wanted where she gave nothing is shown, with the solution, in its
// style: never red. Each window is played on many problems, with one choice spoiled on each.
TEST_F(Marks, ARedMarkStandsOnlyOnWhatThePupilGaveWrongly) {
  context_.Settings.ShowSolution = true;
  const std::pair<const char*, const char*> windows[] = {
      {"frmToMau", "G1111"},        {"frmToMau", "G1112"},       {"frmToMauDT", "1231"},  {"frmChuyenDoiSTP", "P51101"},
      {"frmDivide2593", "A4201"},   {"frmDivide2593", "A4206"},  {"frmHTruCau", "G5212"}, {"frmClickIMG", "1130"},
      {"frmNhanbietHinh", "G5222"}, {"frmNhanbietHinh", "G5229"}};
  std::set<QString> judged;
  std::set<std::pair<QString, ChoiceMark>> seen;
  for (const auto& [id, code] : windows) {
    Visit(id, code, [&](ExerciseWindow& window, robot::Pupil& pupil) {
      for (int problem = 0; problem < 24; ++problem, pupil.Click(Command::Next)) {
        if (!window.CurrentAnswer() || window.CurrentAnswer()->MarkedChoices().empty()) continue;
        window.CurrentAnswer()->Demonstrate(pupil, Attempt::Spoiled);
        if (context_.LastCheckResult || Verdict(pupil) != false) continue;
        judged.insert(id);
        for (const MarkedChoice& choice : window.CurrentAnswer()->MarkedChoices()) {
          const bool gave_wrongly = !choice.Given.isEmpty() && choice.Given != choice.Wanted;
          const QString where = QString("%1 %2 %3: \"%4\" for \"%5\"")
                                    .arg(code)
                                    .arg(problem)
                                    .arg(choice.Name, choice.Given, choice.Wanted);
          EXPECT_EQ(choice.Mark == ChoiceMark::Wrong, gave_wrongly) << where;
          if (choice.Given.isEmpty() && !choice.Wanted.isEmpty()) {
            EXPECT_EQ(choice.Mark, ChoiceMark::Correction) << where;
          }
          seen.insert({id, choice.Mark});
        }
      }
    });
  }
  EXPECT_EQ(judged.size(), 7u);
  for (const char* id : {"frmToMau", "frmToMauDT", "frmDivide2593", "frmNhanbietHinh"}) {
    EXPECT_TRUE(seen.contains({id, ChoiceMark::Wrong}) && seen.contains({id, ChoiceMark::Correction})) << id;
  }
}

// The robot and the developer's tool play an action under the grade of its lesson in the catalogue, which the last
// digits of its code do not always tell: 4209a1 is of the fourth grade, its range of 10 notwithstanding.
TEST(GradeOf, IsTheGradeOfTheCatalogue) {
  const std::pair<const char*, int> cases[] = {{"4209a1", 4}, {"4209a2", 4}, {"4209c1", 4}, {"5110a1", 5},
                                               {"5112a1", 5}, {"2101", 2},   {"N3102", 3},  {"S41NUM", 4}};
  for (const auto& [action, grade] : cases) EXPECT_EQ(robot::GradeOf(ProgramDir(), action), grade) << action;
}

}  // namespace
}  // namespace quorvia
