/*
 * Works the options window through its boxes and buttons and checks the settings both in context_
 * and in the file at path_. The fixture writes a file of default settings before each test, and a
 * queued script then fills in the form that ShowOptions opens. Accepting stores the values brought
 * within their ranges, cancelling stores nothing, and a failed save ends the program.
 */
#include "shell/options_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <array>

#include "core/files/file_io.h"
#include "core/files/settings_file.h"
#include "shell/shell_fixture.h"

namespace quorvia {
namespace {

class Options : public ShellFixture {
 protected:
  // The members are set up before this body runs, so path_ is ready here although it is declared
  // further down.
  Options() { EXPECT_TRUE(WriteDefaultSettings(path_)); }
  static QString Box(const QDialog& form, const QString& name) { return form.findChild<QLineEdit*>(name)->text(); }

  QString path_ = SettingsPath(context_.AppDir);
};

TEST_F(Options, SavesWhatWasChosenWithinItsRanges) {
  InNextForm([](QDialog& form) {
    Type(form, "txtBai", "2");
    for (const char* check : {"ImgCheck(2)", "ImgCheck(4)", "ImgCheckTomau(0)"}) Click(form, check);
    // The 2 typed above does not stay: the box shows 3 once other controls have been clicked.
    EXPECT_EQ(Box(form, "txtBai"), "3");
    Type(form, "TxtTime", "1a50");
    Type(form, "txtDT", "500");
    Click(form, "btnChapNhan");
  });
  ShowOptions(classroom_);
  // What was typed is stored within limits: "500" becomes 100 points, the 3 in the box a limit of
  // 4, and "1a50" becomes 15 minutes.
  const UserSettings expected{.RewardPoints = 100,
                              .FeedbackStyle = Feedback::Animation,
                              .ProblemLimit = 4,
                              .DefaultItemMinutes = 15,
                              .ListColouring = 1,
                              .ShowItemDetails = true};
  EXPECT_EQ(context_.Settings, expected);
  EXPECT_EQ(LoadSettings(path_), expected);
}

TEST_F(Options, StaysOpenOverANonNumberAndSavesNothingWhenCancelled) {
  InNextForm([](QDialog& form) {
    Click(form, "ImgCheck(1)");
    Type(form, "txtDT", "");
    Click(form, "btnChapNhan");
    EXPECT_TRUE(form.isVisible());
    // The emptied box gets a number again and the form stays open, so the teacher can correct the
    // entry or cancel.
    EXPECT_EQ(Box(form, "txtDT"), "10");
    Click(form, "btnBoqua");
  });
  ShowOptions(classroom_);
  EXPECT_EQ(context_.Settings, UserSettings());
  EXPECT_EQ(LoadSettings(path_), UserSettings());
}

// A number that the teacher selects, with a double-click or with Shift and the arrows, is replaced by what is typed.
TEST_F(Options, TypingOverASelectedNumberReplacesIt) {
  InNextForm([](QDialog& form) {
    for (const auto& [name, typed, shown] :
         {std::array<QString, 3>{"TxtTime", "20", "20"}, std::array<QString, 3>{"txtDT", "50", "50"},
          std::array<QString, 3>{"txtBai", "100", "100"}}) {
      auto* box = form.findChild<QLineEdit*>(name);
      // The box can take the focus, and with it the keys, only in the active window.
      QApplication::setActiveWindow(&form);
      box->setFocus();
      QTest::mouseDClick(box, Qt::LeftButton, {}, box->rect().center());
      ASSERT_TRUE(box->hasSelectedText()) << name.toStdString();
      QTest::keyClicks(box, typed);
      EXPECT_EQ(box->text(), shown) << name.toStdString();
    }
    // Shift+Home selects the "2" of "20" from its end: "4" takes its place.
    auto* minutes = form.findChild<QLineEdit*>("TxtTime");
    // Puts the cursor between the 2 and the 0, so that Shift+Home takes in the 2 alone.
    minutes->setCursorPosition(1);
    QTest::keyClick(minutes, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(minutes, "4");
    EXPECT_EQ(minutes->text(), "40");
    Click(form, "btnChapNhan");
  });
  ShowOptions(classroom_);
  EXPECT_EQ(context_.Settings.DefaultItemMinutes, 40);
  EXPECT_EQ(context_.Settings.RewardPoints, 50);
  // The box took "100" as typed, and the limit is brought down to 99 on saving.
  EXPECT_EQ(context_.Settings.ProblemLimit, 99);
}

// As in a program folder that an administrator set up read-only.
// The settings beside the program are an administrator's, which the user's own start from.
TEST_F(Options, KeepsThemAmongTheUsersOwnSettings) {
  const QString beside_program = folder_.filePath("Quorvia.ini");
  ASSERT_TRUE(SaveSettings(beside_program, {.RewardPoints = 50}));
  InNextForm([](QDialog& form) {
    // The form starts from 30 and not from the 50 beside the program, because the user's own file
    // already exists.
    EXPECT_EQ(Box(form, "txtDT"), "30");
    Type(form, "txtDT", "60");
    Click(form, "btnChapNhan");
  });
  ShowOptions(classroom_);
  EXPECT_FALSE(screen_.IsExiting());
  EXPECT_EQ(context_.Settings.RewardPoints, 60);
  EXPECT_EQ(path_, own_settings_ + "/Quorvia.ini");
  EXPECT_EQ(LoadSettings(path_).RewardPoints, 60);
  // Saving must leave the file beside the program as it was.
  EXPECT_EQ(LoadSettings(beside_program).RewardPoints, 50);
}

TEST_F(Options, EndsTheProgramWhenTheyCannotBeSaved) {
  // A folder in the place of the settings file makes the save fail, since it cannot be written as
  // a file.
  ASSERT_TRUE(QFile::remove(path_) && QDir().mkdir(path_));
  InNextForm([](QDialog& form) { Click(form, "btnChapNhan"); });
  // The notice is a window of its own that opens after the form's button is pressed, so its script
  // is queued beside the form's.
  InNextWindow([](StageWindow& notice) { EXPECT_EQ(TextOf(notice, "LblMsg"), kSettingsErrorMessage); });
  ShowOptions(classroom_);
  EXPECT_TRUE(screen_.IsExiting());
}

}  // namespace
}  // namespace quorvia
