#include "platform/desktop/document_type.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "core/files/file_io.h"

namespace quorvia {
namespace {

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
};

// A desktop entry's command is unescaped twice: first as a value of the file, then as a command line.
QString QuotedForExec(QString path) {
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
  if (entry.Content.isEmpty() || IsInPlace(file, entry)) return {};
  data.mkpath(file.path());
  Result<> written = WriteWholeFile(file.filePath(), entry.Content);
  if (written && !entry.Indexer.isEmpty()) RunInBackground(entry.Indexer, data.filePath(entry.File.section('/', 0, 0)));
  return written;
}

}  // namespace

Result<> RegisterDocumentType(const QString& program_file, const QString& icon_file) {
  const QDir data(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
  // Lessons open just as well without the icon.
  const Result<QByteArray> icon = ReadWholeFile(icon_file);
  const QString command = QString("Exec=%1 %f").arg(QuotedForExec(program_file));
  const Entry entries[] = {
      {"mime/packages/quorvia.xml", QByteArray(kMimeType), "update-mime-database"},
      {"icons/hicolor/scalable/apps/quorvia.svg", icon ? *icon : QByteArray()},
      // A program folder that was moved or copied leaves an entry that starts a program that is gone.
      {"applications/quorvia.desktop", (kDesktopEntry + command + '\n').toUtf8(), "update-desktop-database",
       command.toUtf8()},
  };
  Result<> outcome;
  for (const Entry& entry : entries) {
    if (Result<> added = AddIfMissing(data, entry); !added) outcome = added;
  }
  return outcome;
}

}  // namespace quorvia
