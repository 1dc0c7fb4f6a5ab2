/*
 * Keeps the fuzzers' input and what they write back in one temporary folder, made on first use and
 * shared by the whole process.
 */
#include "fuzz/scratch_file.h"

#include <QFile>
#include <QTemporaryDir>

namespace quorvia::fuzz {
namespace {

const QTemporaryDir& Folder() {
  static const QTemporaryDir folder;
  return folder;
}

}  // namespace

QString ScratchFile(const std::uint8_t* data, std::size_t size) {
  const QString path = Folder().filePath("input");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size)) {
    qFatal("cannot write %s", qPrintable(path));
  }
  // Leaving the function closes the file, which flushes the bytes before a reader opens the path.
  return path;
}

QString SecondScratchFile() { return Folder().filePath("written"); }

}  // namespace quorvia::fuzz
