/*
 * Reads and writes whole files for the build steps, and holds the steps that mainly copy. CopyHelp
 * takes just the files directly in its folder, while CopyTree and BuildTables descend into
 * subfolders and keep the relative paths under Common/. A file that cannot be opened or written
 * raises a ContentError naming its path.
 */
#include "content/files.h"

#include <QDirIterator>

#include "content/steps.h"
#include "core/files/tcvn3.h"

namespace quorvia::content {

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw ContentError(path + ": " + file.errorString());
  return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  // The size comparison catches a short write, and the flush brings out errors, such as a full
  // disk, that would otherwise surface unseen when the file closes.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
    throw ContentError(path + ": " + file.errorString());
  }
}

void CopyHelp(const QDir& source, const QDir& program) {
  for (const QString& name : source.entryList(QDir::Files)) {
    WriteFile(program.filePath(name), ReadFile(source.filePath(name)));
  }
}

void CopyTree(const QDir& source, const QDir& program) {
  for (QDirIterator files(source.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
    const QString path = files.next();
    WriteFile(program.filePath("Common/" + source.relativeFilePath(path)), ReadFile(path));
  }
}

void BuildTables(const QDir& source, const QDir& program) {
  for (QDirIterator files(source.path(), {"*.txt"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
    const QString path = files.next();
    // The tables' lines end as the readers of the program folder expect them to: with a carriage return and a line
    // feed.
    const QString text = QString::fromUtf8(ReadFile(path)).replace("\r\n", "\n").replace("\n", "\r\n");
    // Checked before writing, so a faulty table leaves its earlier output untouched.
    if (!FitsTcvn3(text)) throw ContentError(path + ": a character that TCVN3 cannot hold");
    const QString name = source.relativeFilePath(path).chopped(4) + ".gif";
    WriteFile(program.filePath("Common/" + name), ToTcvn3(text));
  }
}

}  // namespace quorvia::content
