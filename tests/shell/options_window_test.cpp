#include "shell/options_window.h"

#include <QLineEdit>

#include "core/files/file_io.h"
#include "core/files/settings_file.h"
#include "shell/shell_fixture.h"

namespace quorvia {
namespace {

class Options : public ShellFixture {
 protected:
  Options() { EXPECT_TRUE(WriteDefaultSettings(path_)); }
  static QString Box(const QDialog& form, const QString& name) { return form.findChild<QLineEdit*>(name)->text(); }

  QString path_ = SettingsPath(context_.AppDir);
};

TEST_F(Options, SavesWhatWasChosenWithinItsRanges) {
  InNextForm([](QDialog& form) {
    Type(form, "txtBai", "2");
    for (const char* check : {"ImgCheck(2)", "ImgCheck(4)", "ImgCheckTomau(0)"}) Click(form, check);
    EXPECT_EQ(Box(form, "txtBai"), "3");
    Type(form, "TxtTime", "1a50");
    Type(form, "txtDT", "500");
    Click(form, "btnChapNhan");
  });
  ShowOptions(classroom_);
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
    EXPECT_EQ(Box(form, "txtDT"), "10");
    Click(form, "btnBoqua");
  });
  ShowOptions(classroom_);
  EXPECT_EQ(context_.Settings, UserSettings());
  EXPECT_EQ(LoadSettings(path_), UserSettings());
}

// As in a program folder that an administrator set up read-only.
// The settings beside the program are an administrator's, which the user's own start from.
TEST_F(Options, KeepsThemAmongTheUsersOwnSettings) {
  const QString beside_program = folder_.filePath("Quorvia.ini");
  ASSERT_TRUE(SaveSettings(beside_program, {.RewardPoints = 50}));
  InNextForm([](QDialog& form) {
    EXPECT_EQ(Box(form, "txtDT"), "30");
    Type(form, "txtDT", "60");
    Click(form, "btnChapNhan");
  });
  ShowOptions(classroom_);
  EXPECT_FALSE(screen_.IsExiting());
  EXPECT_EQ(context_.Settings.RewardPoints, 60);
  EXPECT_EQ(path_, own_settings_ + "/Quorvia.ini");
  EXPECT_EQ(LoadSettings(path_).RewardPoints, 60);
  EXPECT_EQ(LoadSettings(beside_program).RewardPoints, 50);
}

TEST_F(Options, EndsTheProgramWhenTheyCannotBeSaved) {
  ASSERT_TRUE(QFile::remove(path_) && QDir().mkdir(path_));
  InNextForm([](QDialog& form) { Click(form, "btnChapNhan"); });
  InNextWindow([](StageWindow& notice) { EXPECT_EQ(TextOf(notice, "LblMsg"), kSettingsErrorMessage); });
  ShowOptions(classroom_);
  EXPECT_TRUE(screen_.IsExiting());
}

}  // namespace
}  // namespace quorvia
