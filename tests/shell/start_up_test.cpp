#include "shell/start_up.h"

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDirIterator>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>

#include <future>

#include "core/files/file_io.h"
#include "core/files/settings_file.h"
#include "platform/desktop/document_type.h"
#include "platform/desktop/single_instance.h"
#include "platform/help_viewer.h"
#include "shell/home_window.h"
#include "shell/options_window.h"
#include "shell/shell_fixture.h"

namespace quorvia {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using namespace std::chrono_literals;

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

  // Starts the program again, while this run goes on.
  std::future<int> StartAgain(const QString& lesson) {
    return std::async(std::launch::async, [this, lesson] {
      RunContext context{.AppDir = context_.AppDir};
      Classroom later{.Context = context, .Display = screen_};
      return RunShell(later, lesson);
    });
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

  // Another user of the machine meets the help at the first start too, and that user's next start does not.
  delete HelpViewer();
  qputenv("XDG_CONFIG_HOME", folder_.filePath("second user").toUtf8());
  for (const bool first : {true, false}) {
    InNextWindow([first](StageWindow& window) {
      // The help comes with the work that follows the main window's first paint, however long a busy machine takes
      // to it; once that work is done, the help is there or none comes.
      const auto& home = dynamic_cast<const HomeWindow&>(window);
      EXPECT_TRUE(QTest::qWaitFor([&] { return !home.OnFirstPainted; }, 20'000));
      EXPECT_EQ(HelpViewer() != nullptr, first);
      Click(window, "imgClose");
    });
    // A start of its own, as the first has ended.
    Screen screen(ProgramDir(), QSize(1024, 768));
    screen.OnWindowShown = screen_.OnWindowShown;
    RunContext context{.AppDir = context_.AppDir};
    Classroom classroom{.Context = context, .Display = screen};
    EXPECT_EQ(RunShell(classroom, {}), 0);
    delete HelpViewer();
  }
}

TEST_F(StartUp, SaysWhenTheSettingsCannotBeRead) {
  const QString settings = own_settings_ + "/Quorvia.ini";
  ASSERT_TRUE(QDir().mkpath(settings));
  InNextWindow([&](StageWindow& notice) {
    EXPECT_EQ(TextOf(notice, "LblMsg"), "Không đọc được tệp thiết lập của chương trình:\n" + settings +
                                            "\nĐường dẫn này không phải là một tệp.\n"
                                            "Chương trình tạm dùng các thiết lập mặc định.");
  });
  InNextWindow([](StageWindow& window) { Click(window, "imgClose"); });
  EXPECT_EQ(RunShell(classroom_, {}), 0);
  EXPECT_TRUE(QFileInfo(settings).isDir());
}

// A later start, as a double click on a lesson makes one, hands the lesson over to the run that goes on and ends; one
// without a lesson only brings that run to the front.
TEST_F(StartUp, ALaterStartHandsItsLessonToTheRunningProgram) {
  ASSERT_TRUE(WriteDefaultSettings(SettingsPath(context_.AppDir)));
  const QString first = Store("bài một.math", SampleLesson());
  Store("bài hai.math", SampleLesson(3));
  const QString working_folder = QDir::currentPath();
  QDir::setCurrent(folder_.path());
  const auto restore = qScopeGuard([&] { QDir::setCurrent(working_folder); });
  InNextWindow([&](StageWindow& window) {
    for (const QString lesson : {"", "bài hai.math"}) {
      std::future<int> later = StartAgain(lesson);
      EXPECT_TRUE(QTest::qWaitFor([&] { return later.wait_for(0s) == std::future_status::ready; }));
      EXPECT_EQ(later.wait_for(0s) == std::future_status::ready ? later.get() : -1, 0);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return TextOf(window, "lblTenFile") == "bài hai.math"; }));
    Click(window, "imgClose");
  });
  EXPECT_EQ(RunShell(classroom_, first), 0);
  EXPECT_THAT(messages_, IsEmpty());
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

// A run that crashed leaves its socket behind, which keeps neither the next run from listening nor a start after it
// from being heard.
TEST_F(StartUp, ASocketLeftByACrashKeepsNobodyOut) {
  QString socket;
  {
    const SingleInstance earlier(context_.AppDir);
    socket = folder_.filePath(QDir(folder_.path()).entryList({"*.lock"}).value(0).replace(".lock", ".socket"));
  }
  sockaddr_un address{.sun_family = AF_UNIX};
  const QByteArray name = QFile::encodeName(socket);
  ASSERT_LT(name.size(), qsizetype(sizeof address.sun_path));
  std::copy(name.begin(), name.end(), address.sun_path);
  const int left = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_EQ(::bind(left, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(left);

  SingleInstance running(context_.AppDir);
  QStringList heard;
  running.Listen([&](const QString& lesson) { heard << lesson; });
  const QString lesson = "/bài\ngiảng/100% $x.math";
  std::future<bool> later =
      std::async(std::launch::async, [&] { return SingleInstance(context_.AppDir).HandOver(lesson); });
  EXPECT_TRUE(QTest::qWaitFor([&] { return !heard.empty(); }));
  EXPECT_TRUE(later.get());
  EXPECT_EQ(heard, QStringList{lesson});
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
  EXPECT_THAT(DesktopFile("applications/quorvia.desktop"), HasSubstr("\nExec=/moved/quorvia %f\n"));
  EXPECT_NE(DesktopFile("icons/hicolor/scalable/apps/quorvia.svg"), "");
  EXPECT_EQ(DesktopFile("mime/packages/quorvia.xml"), "<mime-info/>");
}

// Every desktop reads the user's own default for a type at once, where a desktop entry is found for its types only once
// an indexer that a system may lack has read it. A choice of the user's stays, and the rest of the file byte for byte.
TEST_F(StartUp, RegistrationMakesTheProgramTheDefaultUnlessTheUserChoseAnother) {
  const QString choices = own_settings_ + "/mimeapps.list";
  const std::string ours = "application/x-quorvia-document=quorvia.desktop;\n";
  const std::string others =
      "[Added Associations]\napplication/x-quorvia-document=other.desktop;\ntext/plain=ed.desktop;\n";
  const std::pair<std::optional<std::string>, std::string> cases[] = {
      {std::nullopt, "[Default Applications]\n" + ours},
      {others, others + "\n[Default Applications]\n" + ours},
      {"[Default Applications]\ntext/plain=ed.desktop;\n",
       "[Default Applications]\n" + ours + "text/plain=ed.desktop;\n"},
      {"# mine\n[Default Applications]", "# mine\n[Default Applications]\n" + ours},
      {"[Default Applications]\n\n  application/x-quorvia-document = other.desktop\n[Default Applications]\n", ""},
      {"[Default Applications]\napplication/x-quorvia-document=\n", ""},
  };
  for (const auto& [before, after] : cases) {
    QFile::remove(choices);
    if (before) {
      ASSERT_TRUE(WriteWholeFile(choices, QByteArray::fromStdString(*before)));
    }
    EXPECT_TRUE(RegisterDocumentType("/quorvia", folder_.filePath("no icon")));
    EXPECT_EQ(ReadWholeFile(choices)->toStdString(), after.empty() ? *before : after) << before.value_or("(none)");
  }
  QFile::remove(choices);
  ASSERT_TRUE(QDir().mkpath(choices));
  EXPECT_FALSE(RegisterDocumentType("/quorvia", folder_.filePath("no icon")));
}

// The processes that the registration starts in the background, which this process adopts once they are left behind,
// so that the test knows when every one of them has ended, a late one included.
class AdoptedProcesses {
 public:
  AdoptedProcesses() { prctl(PR_SET_CHILD_SUBREAPER, 1); }
  ~AdoptedProcesses() { prctl(PR_SET_CHILD_SUBREAPER, 0); }
  AdoptedProcesses(const AdoptedProcesses&) = delete;
  AdoptedProcesses& operator=(const AdoptedProcesses&) = delete;

  // True once every process started since has ended.
  static bool AllEnded() {
    return QTest::qWaitFor(
        [] {
          pid_t ended = 0;
          while ((ended = waitpid(-1, nullptr, WNOHANG)) > 0) {
          }
          return ended == -1 && errno == ECHILD;
        },
        20'000);
  }
};

// The file type is read anew when the indexer has not read it, as when it was installed after the first start.
TEST_F(StartUp, RegistrationIndexesTheFileTypeUntilItIsIndexed) {
  const AdoptedProcesses indexers;
  const QString runs = folder_.filePath("runs");
  const QString indexer = folder_.filePath("update-mime-database");
  ASSERT_TRUE(WriteWholeFile(indexer, ("#!/bin/sh\necho \"$1\" >> '" + runs + "'\n").toUtf8()));
  ASSERT_TRUE(QFile::setPermissions(indexer, QFile::ReadOwner | QFile::ExeOwner));
  const auto run_count = [&] {
    const auto read = ReadWholeFile(runs);
    return read ? read->count('\n') : 0;
  };
  const QString index = folder_.filePath("share/mime/application/x-quorvia-document.xml");
  for (const bool indexed : {false, false, true, false}) {
    const qsizetype earlier = run_count();
    if (indexed) {
      ASSERT_TRUE(QDir().mkpath(QFileInfo(index).path()) && WriteWholeFile(index, {}));
    } else {
      QFile::remove(index);
    }
    EXPECT_TRUE(RegisterDocumentType("/quorvia", folder_.filePath("no icon")));
    ASSERT_TRUE(AdoptedProcesses::AllEnded());
    EXPECT_EQ(run_count(), earlier + (indexed ? 0 : 1)) << indexed;
  }
  EXPECT_EQ(ReadWholeFile(runs)->split('\n').value(0), folder_.filePath("share/mime"));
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
