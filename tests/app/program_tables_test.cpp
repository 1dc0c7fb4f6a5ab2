#include <map>
#include <set>

#include "app/program.h"
#include "catalogue/launchers/launcher.h"
#include "exercises/shapes/shape_exercises.h"
#include "generators/problem_data.h"
#include "generators/time/dates.h"
#include "support/action_runs.h"
#include "support/exercise_fixture.h"
#include "support/testing.h"
#include "teacher_input/input_dialog.h"
#include "teacher_input/panels/panels.h"

namespace quorvia {
namespace {

using testing::IsEmpty;

// The tables that name one another agree: the launchers, the exercise windows, the generators and the input panels.
class ProgramTables : public testing::Test {
 protected:
  RunContext context_{.AppDir = ProgramDir(), .Random = RandomSource(1)};
  Program program_{context_, QSize(1024, 768)};
};

// A second entry under a key would silently take the first one's place.
TEST(RegistriesDeathTest, RefuseAKeyAddedTwice) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ExerciseList windows;
  AddPointAndSegmentCounting(windows);
  EXPECT_DEATH(AddPointAndSegmentCounting(windows), "The exercise window frm\\w+ is added twice");
  input::PanelList panels;
  input::AddCalendarPanels(panels);
  EXPECT_DEATH(input::AddCalendarPanels(panels), "The input panel frmInputCalenders 1 is added twice");
  CodeTable codes;
  AddCalendarCodes(codes);
  EXPECT_DEATH(AddCalendarCodes(codes), "The problem code \\w+ is added twice");
}

// Every window that a launcher names is listed, and every listed window is opened by some action.
TEST_F(ProgramTables, TheLaunchersAndTheWindowsNameTheSameWindows) {
  std::set<QString> launched;
  for (const QString& action : ActionCodes()) {
    for (const QString& window : WindowsOf(action)) launched.insert(window);
  }
  const QStringList ids = program_.Exercises().Ids();
  for (const QString& id : ids) {
    EXPECT_TRUE(launched.contains(id)) << "window " << id << " is opened by no launcher row: add its row to "
                                       << "kActionsByWindow in src/catalogue/launchers/fixed_launchers.cpp";
  }
  for (const QString& id : launched) {
    EXPECT_TRUE(ids.contains(id)) << "window " << id << " of a launcher row is not listed: add it by the Add... of "
                                  << "its file, called from its topic's Add...Exercises";
  }
}

// A window that offers the teacher's input has its panel.
TEST_F(ProgramTables, EveryWindowThatTakesTheTeachersInputHasItsPanel) {
  for (const QString& id : program_.Exercises().Ids()) {
    const auto window = program_.Exercises().Make(id, program_.Room());
    const std::optional<InputRequest>& input = window->Options().Input;
    if (input) {
      EXPECT_TRUE(HasInputPanel(*input)) << "window " << id << " asks for the panel " << input::NameOf(*input)
                                         << ", which no panel answers: add its row to "
                                         << "src/teacher_input/panels/entry_row_panels.cpp, or its panel";
    }
  }
}

// Records the problem codes that the launchers hand to each window, declining many times so that the draws and turns
// of every launcher come round.
class CodeRecorder final : public ActionHost {
 public:
  explicit CodeRecorder(RunContext& context) : context_(context) {}

  std::optional<WindowEnd> ShowWindow(const QString& id) override {
    codes_[id].insert(context_.ProblemCode);
    return declines_-- > 0 ? WindowEnd::Declined : WindowEnd::Closed;
  }
  void ShowMessage(const QString& text) override { messages_.append(text); }

  void Play(const QString& action) {
    declines_ = 300;
    StartAction(context_, *this, action);
  }

  std::map<QString, std::set<QString>> codes_;
  QStringList messages_;

 private:
  RunContext& context_;
  int declines_ = 0;
};

// A window that does not make its own problems is handed only codes that a generator fills, and every code that a
// generator fills is handed to some window.
TEST_F(ProgramTables, EveryCodeHandedToAWindowHasItsGenerator) {
  CodeRecorder recorder(context_);
  for (const QString& action : ActionCodes()) {
    for (int run = 0; run < RunsToComeRound(action); ++run) recorder.Play(action);
  }
  EXPECT_THAT(recorder.messages_, IsEmpty());

  const QStringList generated = ProblemCodes();
  std::set<QString> handed;
  for (const auto& [id, codes] : recorder.codes_) {
    const bool makes_own = program_.Exercises().Make(id, program_.Room())->Options().MakesOwnProblems;
    for (const QString& code : codes) {
      handed.insert(code);
      if (!makes_own) {
        EXPECT_TRUE(generated.contains(code)) << "problem code " << code << " of " << id << " has no generator: add "
                                              << "one to its family's Add...Codes in src/generators/";
      }
    }
  }
  for (const QString& code : generated) EXPECT_TRUE(handed.contains(code)) << code << " is handed to no window";
}

class MixedActions : public ExerciseFixture {};

// The windows of an action whose row draws its variant for every problem draw again before each one, so that a sitting
// does not go on with the variant that it began with.
TEST_F(MixedActions, DrawTheirVariantForEveryProblem) {
  for (const Launcher& launcher : VariantLaunchers()) {
    if (launcher.SelectBy != Selection::DrawEveryProblem) continue;
    std::set<QString> codes;
    for (const robot::Outcome& outcome : Play({launcher.Action.Code}, 12)) codes.insert(outcome.Code);
    EXPECT_GT(codes.size(), 1u) << launcher.Action.Code;
  }
}

}  // namespace
}  // namespace quorvia
