/*
 * Checks how settings are read, completed, saved and placed, with real files in a temporary
 * folder. The fixture points XDG_CONFIG_HOME into that folder, so SettingsPath answers with a path
 * inside it, and puts the variable back afterwards. Tests write raw text, load it, and compare
 * both the settings and the text then on disk, since loading can itself change the file.
 */
#include "core/files/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/files/file_io.h"
#include "support/testing.h"

namespace quorvia {
namespace {

class SettingsFile : public testing::Test {
 protected:
  SettingsFile() { qputenv("XDG_CONFIG_HOME", own_folder_.toUtf8()); }
  ~SettingsFile() override {
    // A null value means that the variable was not set before, so it is removed again instead of
    // being left empty.
    config_variable_.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", config_variable_);
  }

  // Uses EXPECT because ASSERT cannot return from a function that has a result.
  UserSettings Load(const QByteArray& text) {
    EXPECT_TRUE(WriteWholeFile(path_, text));
    return LoadSettings(path_);
  }
  // Line ends are made equal so that the expected texts can be written with \n alone.
  QString Text() const { return ReadWholeFile(path_)->replace("\r\n", "\n"); }

  // Must stay the first member: members are initialised in the order of their declaration, and
  // path_ overwrites the variable.
  const QByteArray config_variable_ = qgetenv("XDG_CONFIG_HOME");
  QTemporaryDir folder_;
  // The user's own settings folder.
  const QString own_folder_ = folder_.filePath("config");
  // The comma operator sets the variable before SettingsPath is called, as the constructor's body
  // would come too late.
  const QString path_ = (qputenv("XDG_CONFIG_HOME", own_folder_.toUtf8()), SettingsPath(folder_.path()));
};

TEST_F(SettingsFile, ReadsBackWhatWasSaved) {
  ASSERT_TRUE(WriteDefaultSettings(path_));
  EXPECT_EQ(Text(),
            "[PRACTICE]\ngiftDisplay=True\nshowSolution=True\nshowMessage=1\ncorrect_in_form=4\ndiemthuong=30\n"
            "[INFOQUORVIA]\nTimeDefaulse=10\nKieutomauND=2\nAppCodeDefault=2\nShowInforBH=False\n");
  EXPECT_EQ(LoadSettings(path_), UserSettings());

  // The values go by position, so they must follow the order of the members of UserSettings.
  const UserSettings changed{false, 55, false, Feedback::None, 9, 45, 1, 1, true};
  ASSERT_TRUE(SaveSettings(path_, changed));
  EXPECT_EQ(LoadSettings(path_), changed);
}

TEST_F(SettingsFile, CompletesAFileAndKeepsWhatItHeld) {
  // Lower-case "true" reads as false, and ShowInforBH under [Other] does not count. Missing keys
  // need not get what WriteDefaultSettings writes: the minutes become 7, not 10.
  EXPECT_EQ(Load("\xEF\xBB\xBF; lớp 3A\n[practice]\n GIFTDISPLAY = "
                 "true\nshowMessage=\ndiemthuong=0\n\n[Other]\nShowInforBH=1"),
            (UserSettings{.ShowReward = false,
                          .DefaultItemMinutes = 7,
                          .ListColouring = 0,
                          .DefaultItemKind = 0,
                          .ShowItemDetails = true}));
  // Empty or zero values are filled in where they stand, missing keys go to the end of their
  // section, before its blank line, and a missing section goes to the end of the file.
  EXPECT_EQ(Text(),
            "; lớp 3A\n[practice]\n GIFTDISPLAY = true\nshowMessage=1\ndiemthuong=30\nShowSolution=True\n"
            "Correct_In_Form=4\n\n[Other]\nShowInforBH=1\n"
            "[INFOQUORVIA]\nTimedefaulse=7\nKieuTomauND=True\nAppCodeDefault=True\nShowInforBH=True\n");
}

// A file that begins with several byte order marks reads the same before and after it is saved.
TEST_F(SettingsFile, ReadsAFileOfSeveralByteOrderMarksAsItsSavedCopy) {
  const UserSettings read = Load("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF[PRACTICE]\r\ngiftDisplay=Tru$e\r\n");
  EXPECT_FALSE(read.ShowReward);
  ASSERT_TRUE(SaveSettings(path_, read));
  EXPECT_EQ(LoadSettings(path_), read);
}

TEST_F(SettingsFile, ReadsTheNumberAtTheStartOfAValueAndBringsItIntoRange) {
  // Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14. 0.4 becomes 0, which gives
  // 30 just as "abc" does; -7 is raised to 10 and the huge number lowered to 100.
  const std::pair<QByteArray, int> cases[] = {
      {" 12.5 điểm", 12}, {"13.5", 14}, {"20.", 20}, {"\"40\"", 40},
      {"abc", 30},        {"0.4", 30},  {"-7", 10},  {"99999999999999999999999", 100}};
  for (const auto& [value, points] : cases) {
    EXPECT_EQ(Load("[PRACTICE]\ndiemthuong=" + value).RewardPoints, points) << value.toStdString();
  }
}

// Each user of the machine has settings of their own, which start from those that an administrator left beside the
// program; where a user has no settings folder to write, the program's folder serves.
TEST_F(SettingsFile, KeepsEachUsersOwnStartingFromThoseBesideTheProgram) {
  const auto first_start = [this](const QString& path) {
    // The result itself tells success from failure; the bool inside it tells whether a file was
    // made.
    const Result<bool> made = MakeSettingsAtFirstStart(folder_.path(), path);
    return made ? QString(*made ? "made" : "kept") : made.Reason();
  };
  const QString beside_program = folder_.filePath("Quorvia.ini");
  ASSERT_TRUE(SaveSettings(beside_program, {.RewardPoints = 50}));
  EXPECT_EQ(path_, own_folder_ + "/Quorvia.ini");
  EXPECT_EQ(first_start(path_), "made");
  EXPECT_EQ(LoadSettings(path_).RewardPoints, 50);
  ASSERT_TRUE(SaveSettings(path_, {.RewardPoints = 60}));
  // A later start must not copy the 50 over the user's 60.
  EXPECT_EQ(first_start(path_), "kept");
  EXPECT_EQ(LoadSettings(path_).RewardPoints, 60);

  qputenv("XDG_CONFIG_HOME", folder_.filePath("second user").toUtf8());
  const QString second = SettingsPath(folder_.path());
  EXPECT_EQ(second, folder_.filePath("second user/Quorvia.ini"));
  EXPECT_EQ(first_start(second), "made");
  EXPECT_EQ(LoadSettings(second).RewardPoints, 50);
  EXPECT_EQ(LoadSettings(beside_program).RewardPoints, 50);

  // A plain file where the folder should be keeps the folder from being made.
  ASSERT_TRUE(WriteWholeFile(folder_.filePath("no folder"), "a file"));
  qputenv("XDG_CONFIG_HOME", folder_.filePath("no folder").toUtf8());
  EXPECT_EQ(SettingsPath(folder_.path()), beside_program);
}

TEST_F(SettingsFile, TellsWhyAFileThatExistsCannotBeReadAndLeavesIt) {
  // QDir::mkdir makes no parent folders, so the settings folder must already exist once path_ is
  // set.
  ASSERT_TRUE(QDir().mkdir(path_));
  QString warning;
  EXPECT_EQ(LoadSettings(path_, &warning), LoadSettings(folder_.filePath("missing.ini")));
  EXPECT_THAT(warning.toStdString(), testing::HasSubstr("Đường dẫn này không phải là một tệp."));
  EXPECT_FALSE(SaveSettings(path_, {}));
  EXPECT_TRUE(QFileInfo(path_).isDir());

  // Cleared so that the last check shows a missing file to be no cause for a warning.
  warning.clear();
  ASSERT_TRUE(QDir().rmdir(path_));
  LoadSettings(path_, &warning);
  EXPECT_EQ(warning, "");
}

TEST_F(SettingsFile, WorksFromMemoryWhereItCannotWrite) {
  ASSERT_TRUE(WriteWholeFile(folder_.filePath("no folder"), "a file"));
  qputenv("XDG_CONFIG_HOME", folder_.filePath("no folder").toUtf8());
  // Neither the user's folder nor the program's can take the file now, yet loading must still give
  // usable settings.
  const QString path = SettingsPath(folder_.filePath("missing"));
  EXPECT_EQ(MakeSettingsAtFirstStart(folder_.filePath("missing"), path).Reason(), kSettingsErrorMessage);
  EXPECT_EQ(LoadSettings(path).DefaultItemMinutes, 7);
  EXPECT_EQ(WriteDefaultSettings(path).Reason(), kSettingsErrorMessage);
}

}  // namespace
}  // namespace quorvia
