#include "shell/start_up.h"

#include <unistd.h>

#include <QDirIterator>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>

#include "core/files/file_io.h"
#include "core/files/settings_file.h"
#include "platform/desktop/document_type.h"
#include "platform/desktop/single_instance.h"
#include "platform/help_viewer.h"
#include "shell/options_window.h"
#include "shell/shell_fixture.h"

namespace quorvia {
namespace {

using testing::HasSubstr;

QWidget* HelpViewer() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == "HelpViewer" && window->isVisible()) return window;
  }
  return nullptr;
}

class StartUp : public ShellFixture {
 protected:
  StartUp() {
    qputenv("XDG_DATA_HOME", folder_.filePath("share").toUtf8());
    qputenv("PATH", folder_.path().toUtf8());  // the desktop's indexers would outlive the folder
  }
  ~StartUp() override {
    delete HelpViewer();
    qputenv("PATH", path_variable_);
  }

  std::string DesktopFile(const QString& name) const {
    const auto bytes = ReadWholeFile(folder_.filePath("share/" + name));
    return bytes ? bytes->toStdString() : "";
  }

  QByteArray path_variable_ = qgetenv("PATH");
};

TEST_F(StartUp, FirstRunWritesTheSettingsOpensTheLessonAndShowsTheHelp) {
  InNextWindow([](StageWindow& window) {
    EXPECT_TRUE(QTest::qWaitFor([] { return HelpViewer() != nullptr; }));
    EXPECT_EQ(TextOf(window, "lblTenFile"), "bài một.math");
    Click(window, "imgClose");
  });
  EXPECT_EQ(RunShell(classroom_, Store("bài một.math", SampleLesson())), 0);
  EXPECT_EQ(messages_.size(), 0);
  EXPECT_EQ(LoadSettings(SettingsPath(context_.AppDir)), UserSettings());
  EXPECT_THAT(DesktopFile("mime/packages/quorvia.xml"), HasSubstr("*.math"));
}

TEST_F(StartUp, SaysWhenTheSettingsCannotBeRead) {
  const QString settings = folder_.filePath("Quorvia.ini");
  ASSERT_TRUE(QDir().mkdir(settings));
  InNextWindow([&](StageWindow& notice) {
    EXPECT_EQ(TextOf(notice, "LblMsg"), "Không đọc được tệp thiết lập của chương trình:\n" + settings +
                                            "\nĐường dẫn này không phải là một tệp.\n"
                                            "Chương trình tạm dùng các thiết lập mặc định.");
  });
  InNextWindow([](StageWindow& window) { Click(window, "imgClose"); });
  EXPECT_EQ(RunShell(classroom_, {}), 0);
  EXPECT_TRUE(QFileInfo(settings).isDir());
}

TEST_F(StartUp, SecondInstanceEndsSilently) {
  const SingleInstance first(context_.AppDir);
  EXPECT_EQ(RunShell(classroom_, {}), 0);
  EXPECT_FALSE(QFile::exists(SettingsPath(context_.AppDir)));
  EXPECT_FALSE(SingleInstance(folder_.filePath("Common")).IsAnotherRunning());
}

TEST_F(StartUp, ALockEmptiedByAPowerCutKeepsNobodyOut) {
  QString lock;
  {
    const SingleInstance earlier(context_.AppDir);
    lock = folder_.filePath(QDir(folder_.path()).entryList({"*.lock"}).value(0));
  }
  EXPECT_TRUE(WriteWholeFile(lock, {}));
  EXPECT_FALSE(SingleInstance(context_.AppDir).IsAnotherRunning());
}

// Where the system names no folder of the session, the lock is not put where another user could take its place.
TEST_F(StartUp, WithoutASessionFolderTheLockIsInAFolderOfTheUsersOwn) {
  const QByteArray temporary = qgetenv("TMPDIR");
  const auto restore = qScopeGuard([&] {
    temporary.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", temporary);
    qputenv("XDG_RUNTIME_DIR", folder_.path().toUtf8());
  });
  const QString shared = folder_.filePath("tmp");
  ASSERT_TRUE(QDir().mkdir(shared));
  ASSERT_TRUE(QFile::setPermissions(shared, QFileDevice::Permissions(0x7777)));
  qputenv("TMPDIR", shared.toUtf8());
  qunsetenv("XDG_RUNTIME_DIR");

  const SingleInstance first(context_.AppDir);
  EXPECT_TRUE(SingleInstance(context_.AppDir).IsAnotherRunning());
  QDirIterator locks(shared, {"*.lock"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  ASSERT_TRUE(locks.hasNext());
  const QFileInfo folder(QFileInfo(locks.next()).path());
  EXPECT_NE(folder.absoluteFilePath(), QFileInfo(shared).absoluteFilePath());
  EXPECT_EQ(folder.ownerId(), getuid());
  EXPECT_EQ(folder.permissions() & 0x0077, 0) << Qt::hex << folder.permissions();
}

TEST_F(StartUp, RegistrationQuotesTheProgramAndAddsWhatIsMissingOrNamesAnotherProgram) {
  const QString icon = Store("icon.svg", {});
  EXPECT_TRUE(RegisterDocumentType("/bài giảng/100% $x/quorvia", folder_.filePath("no icon")));
  EXPECT_THAT(DesktopFile("applications/quorvia.desktop"), HasSubstr(R"(Exec="/bài giảng/100%% \\$x/quorvia" %f)"));
  ASSERT_TRUE(WriteWholeFile(folder_.filePath("share/mime/packages/quorvia.xml"), "<mime-info/>"));

  QFile in_the_way(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/icons");
  ASSERT_TRUE(in_the_way.open(QIODevice::WriteOnly));
  EXPECT_FALSE(RegisterDocumentType("/moved/quorvia", icon));
  in_the_way.remove();
  EXPECT_TRUE(RegisterDocumentType("/moved/quorvia", icon));
  EXPECT_THAT(DesktopFile("applications/quorvia.desktop"), HasSubstr("\nExec=\"/moved/quorvia\" %f\n"));
  EXPECT_NE(DesktopFile("icons/hicolor/scalable/apps/quorvia.svg"), "");
  EXPECT_EQ(DesktopFile("mime/packages/quorvia.xml"), "<mime-info/>");
}

TEST_F(StartUp, HelpStaysUsableBesideAForm) {
  ShowHelp(classroom_.Display, RunContext{.AppDir = ProgramDir()}.HelpFilePath());
  InNextForm([](QDialog&) {
    EXPECT_TRUE(HelpViewer()->findChild<QTextBrowser*>()->toPlainText().contains("Tạo bài giảng mới"));
    // Keys sent to the window, unlike those sent to a widget, are stopped by a modal dialog.
    QTest::keyClick(HelpViewer()->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(HelpViewer());
  });
  ShowOptions(classroom_);
}

}  // namespace
}  // namespace quorvia
