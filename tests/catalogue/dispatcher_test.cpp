#include "catalogue/dispatcher.h"

#include <QSet>

#include <functional>

#include "support/testing.h"

namespace quorvia {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The totals of the action table, which change only when an exercise is added or taken away. The actions are the
// catalogue's exercise types, and the windows those that the actions open.
constexpr int kActions = 1213;
constexpr int kWindows = 126;
// The actions that end when the pupil declines: the rows of one window in fixed_launchers.cpp, one action a problem
// code, and the rows of variant_launchers.cpp that draw their variant once a run (`End`).
constexpr int kOneWindowFixedActions = 818;
constexpr int kVariantDrawnOnceActions = 23;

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
    if (id == missing_window_) return std::nullopt;
    shown_.append(context_.ProblemCode + " in " + id);
    if (in_window_) in_window_(id);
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

TEST_F(Dispatcher, EveryActionOpensOnlyItsOwnWindows) {
  QStringList actions = ActionCodes();
  EXPECT_EQ(actions.removeDuplicates(), 0);
  EXPECT_EQ(actions.size(), kActions);

  QSet<QString> windows;
  int ending_at_a_decline = 0;
  for (const QString& action : actions) {
    const QStringList own = WindowsOf(action);
    windows.unite({own.begin(), own.end()});
    const QStringList shown = Play(action, 30);
    ending_at_a_decline += shown.size() == 1;
    for (const QString& exercise : shown) EXPECT_THAT(own, Contains(exercise.section(" in ", 1))) << action;
  }
  EXPECT_EQ(windows.size(), kWindows);
  EXPECT_EQ(ending_at_a_decline, kOneWindowFixedActions + kVariantDrawnOnceActions);
  EXPECT_THAT(messages_, IsEmpty());
}

TEST_F(Dispatcher, DeclinesLeadWhereTheLauncherSays) {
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
  EXPECT_THAT(Play("FCU5110"), ElementsAre("FCU5109 in frmchangeUnit"));
  EXPECT_EQ(context_.ActionCode, "FCU5109");
}

TEST_F(Dispatcher, ASecondWindowKeepsTheScoreAndTheProblemCodeOfTheFirst) {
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
  EXPECT_EQ(distinct("S5202").size(), 4 * 9 + 5);
  EXPECT_THAT(distinct("S32"), AllOf(Contains("3204 in frmAddSub2Row"), Not(Contains("3204 in frmNgang"))));
}

TEST_F(Dispatcher, TellsTheRulerWindowWhetherToMeasureOrDraw) {
  Play("1240b");
  EXPECT_EQ(context_.InputKindCode, "2");
  Play("1240a");
  EXPECT_EQ(context_.InputKindCode, "1");
}

TEST_F(Dispatcher, AWindowHandsTheVariantItDrewToItsTwin) {
  QStringList drawn;
  way_out_ = WindowEnd::HandedOver;
  in_window_ = [&](const QString& own) {
    QString window = own;
    while (window == own) window = RedrawVariant(context_).value();
    drawn.append(context_.ProblemCode + " in " + window);
  };
  const QStringList shown = Play("N5104", 6);
  EXPECT_EQ(shown.mid(1), drawn.first(6));

  for (const char* action : {"4209", "S42", "N5101"}) {
    context_.ActionCode = action;
    EXPECT_EQ(RedrawVariant(context_), std::nullopt) << action;
  }
}

TEST_F(Dispatcher, AnUnknownCodeOrAMissingWindowGivesTheMessage) {
  Play("2101");
  for (const QString code : {"1101G", " N116", "", "P2165"}) {
    EXPECT_THAT(Play(code), IsEmpty());
    EXPECT_THAT(WindowsOf(code), IsEmpty());
    EXPECT_THAT(std::exchange(messages_, {}), ElementsAre("Action = " + code + " chưa có trong danh sách."));
    EXPECT_EQ(context_.ActionCode, "2101");
  }
  missing_window_ = "frmNgang";
  EXPECT_THAT(Play("2101", 5), ElementsAre("2101 in frmAddSub2Row"));
  EXPECT_THAT(messages_, ElementsAre("Action = 2101 chưa có trong danh sách."));
  Play(QString(65535, u'\n'));
  EXPECT_LT(messages_.back().size(), 80);
}

}  // namespace
}  // namespace quorvia
