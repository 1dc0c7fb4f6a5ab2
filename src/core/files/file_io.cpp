#include "core/files/file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace quorvia {
namespace {

constexpr qint64 kLargestFile = 64 << 20;

}  // namespace

Result<QByteArray> ReadWholeFile(const QString& path) {
  // Reading a pipe or a device might never end.
  const QFileInfo info(path);
  if (info.exists() && !info.isFile()) return Failure{"Đường dẫn này không phải là một tệp."};
  if (info.size() > kLargestFile) return Failure{"Tệp quá lớn."};

  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Failure{file.errorString()};
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return Failure{file.errorString()};
  return bytes;
}

Result<> WriteWholeFile(const QString& path, const QByteArray& bytes) {
  if (IsReadOnlyFile(path)) return Failure{"Tệp có thuộc tính chỉ đọc."};
  QSaveFile file(path);
  // Unbuffered, so that a full disk is reported by the write itself, before the old file is given up.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return Failure{file.errorString()};
  errno = 0;
  if (file.write(bytes) != bytes.size()) {
    // A write cut short by a full disk sets no error of the file's own.
    return Failure{errno == ENOSPC ? "Ổ đĩa không còn đủ chỗ trống." : file.errorString()};
  }
#ifdef Q_OS_UNIX
  // A network drive or a failing stick may refuse the bytes only now, and commit() would pass over that.
  if (fsync(file.handle()) != 0 && errno != EINVAL) return Failure{qt_error_string(errno)};
#endif
  if (!file.commit()) return Failure{file.errorString()};
  return {};
}

bool IsReadOnlyFile(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() &&
         !info.permissions().testAnyFlags(QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther);
}

}  // namespace quorvia
