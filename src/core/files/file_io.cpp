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

// The system words its reasons in English. A teacher reads the common ones in Vietnamese; errno is cleared before
// each call, so that a stale value never names the wrong reason.
QString WhyItFailed(int error, const QString& system_reason) {
  switch (error) {
    case ENOENT:
      return "Không tìm thấy tệp hoặc thư mục.";
    case EACCES:
    case EPERM:
      return "Không có quyền đọc hoặc ghi ở đây.";
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return "Ổ đĩa không còn đủ chỗ trống.";
    case EROFS:
      return "Ổ đĩa này chỉ cho phép đọc.";
    case EISDIR:
      return "Đường dẫn này là một thư mục.";
    case ENAMETOOLONG:
      return "Tên tệp quá dài.";
    case EIO:
      return "Ổ đĩa bị lỗi khi đọc hoặc ghi.";
    default:
      return system_reason;
  }
}

Failure FileFailure(int error, const QFileDevice& file) { return {WhyItFailed(error, file.errorString())}; }

}  // namespace

Result<QByteArray> ReadWholeFile(const QString& path) {
  // Reading a pipe or a device might never end.
  const QFileInfo info(path);
  if (info.exists() && !info.isFile()) return Failure{"Đường dẫn này không phải là một tệp."};
  if (info.size() > kLargestFile) return Failure{"Tệp quá lớn."};

  QFile file(path);
  errno = 0;
  if (!file.open(QIODevice::ReadOnly)) return FileFailure(errno, file);
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return FileFailure(errno, file);
  return bytes;
}

Result<> WriteWholeFile(const QString& path, const QByteArray& bytes) {
  if (IsReadOnlyFile(path)) return Failure{"Tệp có thuộc tính chỉ đọc."};
  QSaveFile file(path);
  // Unbuffered, so that a full disk is reported by the write itself, before the old file is given up.
  errno = 0;
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return FileFailure(errno, file);
  errno = 0;
  // A write cut short by a full disk sets no error of the file's own, but errno tells.
  if (file.write(bytes) != bytes.size()) return FileFailure(errno, file);
#ifdef Q_OS_UNIX
  // A network drive or a failing stick may refuse the bytes only now, and commit() would pass over that.
  errno = 0;
  if (fsync(file.handle()) != 0 && errno != EINVAL) return Failure{WhyItFailed(errno, qt_error_string(errno))};
#endif
  errno = 0;
  if (!file.commit()) return FileFailure(errno, file);
  return {};
}

bool IsReadOnlyFile(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() &&
         !info.permissions().testAnyFlags(QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther);
}

}  // namespace quorvia
