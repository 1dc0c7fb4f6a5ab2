#include "platform/desktop/document_type.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <optional>

#include "core/files/file_io.h"

namespace quorvia {
namespace {

constexpr auto kTypeName = "application/x-quorvia-document";
constexpr auto kEntryName = "quorvia.desktop";

constexpr auto kMimeType = R"(<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-quorvia-document">
    <comment>Quorvia lesson</comment>
    <comment xml:lang="vi">Bài giảng Quorvia</comment>
    <icon name="quorvia"/>
    <glob pattern="*.math"/>
  </mime-type>
</mime-info>
)";

constexpr auto kDesktopEntry = R"([Desktop Entry]
Type=Application
Name=Quorvia
Comment=Bài giảng Toán tiểu học
Icon=quorvia
Categories=Education;Math;
MimeType=application/x-quorvia-document;
)";

struct Entry {
  QString File;  // below the user's data folder
  QByteArray Content;
  QString Indexer;  // the desktop's tool that reads the file's top folder anew
  // A line that the file must hold as it stands, or it is written anew; without one, a file that exists stays.
  QByteArray KeptLine = {};
  // What the indexer makes of the file; where it is missing, as when the indexer was installed after the file was
  // written, the indexer runs again.
  QString Indexed = {};
};

// A desktop entry's command is unescaped twice: first as a value of the file, then as a command line. A path without
// the characters that the command line reserves stays bare, as the simplest readers of entries, such as xdg-open
// outside a desktop environment, take only a bare one.
QString ExecArgument(QString path) {
  static const QRegularExpression kReserved(R"([\s"'\\<>~|&;$*?#()`%])");
  if (!path.contains(kReserved)) return path;
  path.replace(QRegularExpression(R"((["`$\\]))"), R"(\\1)");
  path.replace('\\', R"(\\)").replace('\n', R"(\n)").replace('%', "%%");
  return '"' + path + '"';
}

void RunInBackground(const QString& tool, const QString& folder) {
  QProcess process;
  process.setProgram(QStandardPaths::findExecutable(tool));
  process.setArguments({folder});
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  if (!process.program().isEmpty()) process.startDetached();
}

// Whether the file is there, and holds the line that it must.
bool IsInPlace(const QFileInfo& file, const Entry& entry) {
  if (!file.exists()) return false;
  if (entry.KeptLine.isEmpty()) return true;
  const Result<QByteArray> bytes = ReadWholeFile(file.filePath());
  return !bytes || bytes->split('\n').contains(entry.KeptLine);
}

Result<> AddIfMissing(const QDir& data, const Entry& entry) {
  const QFileInfo file(data.filePath(entry.File));
  const auto index = [&] {
    if (!entry.Indexer.isEmpty()) RunInBackground(entry.Indexer, data.filePath(entry.File.section('/', 0, 0)));
  };
  if (entry.Content.isEmpty()) return {};
  if (IsInPlace(file, entry)) {
    if (!entry.Indexed.isEmpty() && !QFileInfo::exists(data.filePath(entry.Indexed))) index();
    return {};
  }
  data.mkpath(file.path());
  Result<> written = WriteWholeFile(file.filePath(), entry.Content);
  if (written) index();
  return written;
}

// The user's choices of programs, with this one as the default for lessons, or nothing when the user has chosen one
// already. What the file held stays as it was, byte for byte.
std::optional<QByteArray> WithDefaultForLessons(const QByteArray& choices) {
  constexpr QByteArrayView kDefaults = "[Default Applications]";
  const QByteArray entry = QByteArray(kTypeName) + '=' + kEntryName + ";\n";
  qsizetype after_heading = -1;  // of the group of defaults
  bool in_defaults = false;
  for (qsizetype start = 0, end; start < choices.size(); start = end + 1) {
    end = choices.indexOf('\n', start);
    if (end < 0) end = choices.size();
    const QByteArray line = choices.sliced(start, end - start).trimmed();
    if (line.startsWith('[')) {
      in_defaults = line == kDefaults;
      if (in_defaults && after_heading < 0) after_heading = end + 1;
    } else if (in_defaults && line.left(line.indexOf('=')).trimmed() == kTypeName) {
      return std::nullopt;
    }
  }
  QByteArray chosen = choices;
  if (after_heading < 0) {
    if (!chosen.isEmpty()) chosen += '\n';
    return chosen + kDefaults.toByteArray() + '\n' + entry;
  }
  if (after_heading > chosen.size()) chosen += '\n';  // a heading on the last line, without its line break
  return chosen.insert(after_heading, entry);
}

// A desktop entry that names a type is found for it only once the desktop's indexer has read its folder, which a
// system without that indexer never does; the user's default is read at once, by every desktop.
Result<> ChooseAsDefault() {
  const QDir config(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  const QString path = config.filePath("mimeapps.list");
  QByteArray choices;
  if (QFileInfo::exists(path)) {
    Result<QByteArray> read = ReadWholeFile(path);
    if (!read) return Failure{read.Reason()};
    choices = std::move(*read);
  }
  const std::optional<QByteArray> chosen = WithDefaultForLessons(choices);
  if (!chosen) return {};
  config.mkpath(".");
  return WriteWholeFile(path, *chosen);
}

}  // namespace

Result<> RegisterDocumentType(const QString& program_file, const QString& icon_file) {
  const QDir data(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
  // Lessons open just as well without the icon.
  const Result<QByteArray> icon = ReadWholeFile(icon_file);
  const QString command = QString("Exec=%1 %f").arg(ExecArgument(program_file));
  const Entry entries[] = {
      {.File = "mime/packages/quorvia.xml",
       .Content = kMimeType,
       .Indexer = "update-mime-database",
       .Indexed = QString("mime/%1.xml").arg(kTypeName)},
      {"icons/hicolor/scalable/apps/quorvia.svg", icon ? *icon : QByteArray()},
      // A program folder that was moved or copied leaves an entry that starts a program that is gone.
      {"applications/quorvia.desktop", (kDesktopEntry + command + '\n').toUtf8(), "update-desktop-database",
       command.toUtf8()},
  };
  Result<> outcome;
  for (const Entry& entry : entries) {
    if (Result<> added = AddIfMissing(data, entry); !added) outcome = added;
  }
  if (Result<> chosen = ChooseAsDefault(); !chosen) outcome = chosen;
  return outcome;
}

}  // namespace quorvia
