/*
 * Runs actions through StartAction with the fixture itself as the host, so that no real window
 * opens. Play starts an action, ShowWindow notes each window asked for and answers with a decline,
 * a hand-over or a close, and the notes come back as a list. The run context is shared by all the
 * plays of one test, so action code, score and random source carry over from one play to the next.
 * A test can change the way out, name a missing window or act inside a window through in_window_.
 */
#include "catalogue/dispatcher.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>

#include "catalogue/launchers/launcher.h"
#include "support/testing.h"

namespace quorvia {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// A pupil who declines a number of windows and closes the next.
class Dispatcher : public testing::Test, public ActionHost {
 protected:
  // What was shown, each as "problem code in window".
  QStringList Play(const QString& action, int declines = 0) {
    shown_.clear();
    declines_ = declines;
    StartAction(context_, *this, action);
    return shown_;
  }

  std::optional<WindowEnd> ShowWindow(const QString& id) override {
    // A missing window leaves before it is noted, so it does not appear in what Play returns.
    if (id == missing_window_) return std::nullopt;
    // Noted before the hook runs, because the hook may change the problem code.
    shown_.append(context_.ProblemCode + " in " + id);
    if (in_window_) in_window_(id);
    // The count goes down with each window shown: with 3 declines at most four windows appear, and
    // the fourth is closed.
    return declines_-- > 0 ? way_out_ : WindowEnd::Closed;
  }
  void ShowMessage(const QString& text) override { messages_.append(text); }

  RunContext context_{.Random = RandomSource(1)};
  WindowEnd way_out_ = WindowEnd::Declined;
  QString missing_window_;
  std::function<void(const QString&)> in_window_;
  QStringList messages_;

 private:
  QStringList shown_;
  int declines_ = 0;
};

// However often the pupil declines, an action shows only its own windows, and one alone where its row of the tables
// ends at a decline. The actions are counted by the catalogue (BuiltCatalogue) and their windows by the list of
// windows (ProgramTables), so that no total is kept here.
TEST_F(Dispatcher, EveryActionOpensOnlyItsOwnWindows) {
  QStringList actions = ActionCodes();
  EXPECT_EQ(actions.removeDuplicates(), 0);

  std::set<QString> ending_by_the_tables;
  for (const auto& launchers : {FixedLaunchers(), VariantLaunchers(), ReviewLaunchers()}) {
    for (const Launcher& launcher : launchers) {
      if (launcher.Then == AfterDecline::End) ending_by_the_tables.insert(launcher.Action.Code);
    }
  }
  std::set<QString> ending_at_a_decline;
  for (const QString& action : actions) {
    const QStringList own = WindowsOf(action);
    // Thirty declines give an action ample chance to go on, so a single window means that it ended
    // at the first decline.
    const QStringList shown = Play(action, 30);
    if (shown.size() == 1) ending_at_a_decline.insert(action);
    for (const QString& exercise : shown) EXPECT_THAT(own, Contains(exercise.section(" in ", 1))) << action;
  }
  // The actions that end where their rows do not say so, or go on where their rows end.
  QStringList astray;
  // The algorithm needs sorted input, which the two sets give. Being symmetric, the difference
  // catches a mismatch in either direction.
  std::ranges::set_symmetric_difference(ending_at_a_decline, ending_by_the_tables, std::back_inserter(astray));
  EXPECT_THAT(astray, IsEmpty());
  EXPECT_THAT(messages_, IsEmpty());
}

TEST_F(Dispatcher, DeclinesLeadWhereTheLauncherSays) {
  // Three declines allow four windows. N116 ends at its first, M2202 returns to its first after
  // three, and 4101 keeps its own action code although the problem code is 3217.
  const std::pair<const char*, QStringList> runs[] = {
      {"N116", {"N116 in frmDemHS"}},
      {"4210b1", {"4210b1 in frmPSNhanChia"}},
      {"FF2N4201a", {"FF2N4201b_1 in frmFind2number"}},
      {"4101", {"3217 in frmAddSub2Row", "3217 in frmNgang", "3217 in frmAddSub2Row", "3217 in frmNgang"}},
      {"M2202",
       {"FTU2201 in frmTinhtoanDLdoc", "FTU2202 in frmTinhToanDLDG", "FTU2203 in frmTinhtoanDLdoc",
        "FTU2201 in frmTinhtoanDLdoc"}},
      {"S11", {"1101 in frmDemHS", "1102 in frmSoSanhHS", "1120 in frmVietDocSo", "1121 in frmDocVietSo"}},
  };
  for (const auto& [action, expected] : runs) {
    EXPECT_EQ(Play(action, 3), expected);
    EXPECT_EQ(context_.ActionCode, action);
  }
  // Kept out of the table above because here the action code itself changes.
  EXPECT_THAT(Play("FCU5110"), ElementsAre("FCU5109 in frmchangeUnit"));
  EXPECT_EQ(context_.ActionCode, "FCU5109");
}

TEST_F(Dispatcher, ASecondWindowKeepsTheScoreAndTheProblemCodeOfTheFirst) {
  // Stands for what an earlier action left behind. The start clears both, and the score then goes
  // 0, 5, 10 over the two windows; a second reset between them would leave 5.
  context_.Score = context_.ScoreAtLastReward = 40;
  in_window_ = [this](const QString&) {
    context_.Score += 5;
    context_.ProblemCode = "3201b";
  };
  EXPECT_THAT(Play("3201", 1), ElementsAre("3201 in frmVietDocSo", "3201b in frmDocVietSo"));
  EXPECT_EQ(context_.Score, 10);
  EXPECT_EQ(context_.ScoreAtLastReward, 0);
}

TEST_F(Dispatcher, DrawsReachEveryEntry) {
  const auto distinct = [this](const char* action) {
    QStringList shown = Play(action, 3000);
    shown.removeDuplicates();
    return shown;
  };
  EXPECT_EQ(distinct("N2105").size(), 9);
  EXPECT_EQ(distinct("M2105").size(), 8);
  // Pairs of problem code and window are counted, 41 here, so one code shown in two windows counts
  // twice.
  EXPECT_EQ(distinct("S5202").size(), 4 * 9 + 5);
  EXPECT_THAT(distinct("S32"), AllOf(Contains("3204 in frmAddSub2Row"), Not(Contains("3204 in frmNgang"))));
}

// 2101 shows frmAddSub2Row and frmNgang by turns, 5102a frmAddSub2Row and frmNgangChiaTP; 1214 and N1257 open
// frmSoSanh2So.
TEST(UnplayedWindows, AreOpenedByTheFirstActionThatOpensEach) {
  const QStringList actions{"2101", "5102a", "1214", "N1257"};
  // N1257 is passed over because 1214 already opens its window. 5102a shares frmAddSub2Row with
  // 2101 but is still needed for frmNgangChiaTP.
  EXPECT_THAT(ActionsForUnplayedWindows(actions, {"4153"}), ElementsAre("2101", "5102a", "1214"));
  // Between them 2101 and N1257 have played every window of the list but frmNgangChiaTP.
  EXPECT_THAT(ActionsForUnplayedWindows(actions, {"2101", "N1257"}), ElementsAre("5102a"));
  EXPECT_THAT(ActionsForUnplayedWindows(actions, actions), IsEmpty());
}

TEST_F(Dispatcher, AWindowHandsTheVariantItDrewToItsTwin) {
  QStringList drawn;
  way_out_ = WindowEnd::HandedOver;
  // Plays the part of a window that redraws until the variant belongs to another window.
  // RedrawVariant also sets the problem code in the context, which is noted with it.
  in_window_ = [&](const QString& own) {
    QString window = own;
    while (window == own) window = RedrawVariant(context_).value();
    drawn.append(context_.ProblemCode + " in " + window);
  };
  const QStringList shown = Play("N5104", 6);
  // Six hand-overs make seven windows. The first was not drawn by a window, and the seventh is
  // closed, so its own draw leads nowhere.
  EXPECT_EQ(shown.mid(1), drawn.first(6));

  for (const char* action : {"4209", "S42", "N5101", "T4103"}) {
    context_.ActionCode = action;
    EXPECT_EQ(RedrawVariant(context_), std::nullopt) << action;
  }
}

TEST_F(Dispatcher, AnUnknownCodeOrAMissingWindowGivesTheMessage) {
  // Sets an action code first, so that the loop can show that a refused code leaves it alone.
  Play("2101");
  for (const QString code : {"1101G", " N116", "P2165"}) {
    EXPECT_THAT(Play(code), IsEmpty());
    EXPECT_THAT(WindowsOf(code), IsEmpty());
    EXPECT_THAT(std::exchange(messages_, {}), ElementsAre("Chương trình chưa có dạng toán mang mã “" + code + "”."));
    EXPECT_EQ(context_.ActionCode, "2101");
  }
  EXPECT_THAT(Play(""), IsEmpty());
  EXPECT_THAT(std::exchange(messages_, {}), ElementsAre("Mục này của bài học chưa có mã dạng toán."));
  missing_window_ = "frmNgang";
  // 2101 takes its two windows by turns. The second is missing, so the run stops there with the
  // message, though declines are left.
  EXPECT_THAT(Play("2101", 5), ElementsAre("2101 in frmAddSub2Row"));
  EXPECT_THAT(messages_, ElementsAre("Chương trình chưa có dạng toán mang mã “2101”."));
  // The message quotes the code, so a huge one must be shortened.
  Play(QString(65535, u'\n'));
  EXPECT_LT(messages_.back().size(), 80);
}

}  // namespace
}  // namespace quorvia
