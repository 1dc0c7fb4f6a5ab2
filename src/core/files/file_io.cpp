#include "core/files/file_io.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quorvia {
namespace {

constexpr qint64 kLargestFile = 64 << 20;
constexpr char kNotAFile[] = "Đường dẫn này không phải là một tệp.";

// The system words its reasons in English, and Qt adds some of its own; a teacher reads them all in Vietnamese. errno
// is cleared before each call, so that a stale value never names the wrong reason.
QString WhyItFailed(int error) {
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
    case ENOTDIR:
      return "Một phần của đường dẫn không phải là thư mục.";
    case ELOOP:
      return "Đường dẫn có các liên kết trỏ vòng quanh nhau.";
    case ENAMETOOLONG:
      return "Tên tệp quá dài.";
    case EINVAL:
      return "Tên tệp có kí tự mà ổ đĩa này không nhận.";
    case EFBIG:
      return "Tệp quá lớn.";
    case EBUSY:
    case ETXTBSY:
      return "Tệp đang được dùng ở nơi khác.";
    case EMFILE:
    case ENFILE:
      return "Đang có quá nhiều tệp được mở.";
    case ENXIO:
    case ENODEV:
      return "Không tìm thấy ổ đĩa hoặc thiết bị.";
    case EIO:
      return "Ổ đĩa bị lỗi khi đọc hoặc ghi.";
    case 0:
      return "Không đọc hoặc ghi được tệp.";
    default:
      return QString("Không đọc hoặc ghi được tệp (lỗi số %1 của hệ thống).").arg(error);
  }
}

Failure FileFailure(int error) { return {WhyItFailed(error)}; }

#ifdef Q_OS_UNIX
// What the path names, through its links: nothing when there is nothing yet, or a failure when it cannot be told.
Result<std::optional<struct stat>> StatusOf(const QString& path) {
  struct stat status {};
  errno = 0;
  if (stat(QFile::encodeName(path).constData(), &status) == 0) return std::optional(status);
  if (errno == ENOENT) return std::optional<struct stat>();
  return FileFailure(errno);
}

// The file that replaces another keeps its group and its permissions, and its owner where the user may give it. A
// group that the user is not in cannot be given either; the file then has the user's own.
bool TakeOwnerAndPermissions(int handle, const struct stat& old) {
  const bool owned =
      fchown(handle, old.st_uid, old.st_gid) == 0 || fchown(handle, static_cast<uid_t>(-1), old.st_gid) == 0;
  return fchmod(handle, old.st_mode & 07777) == 0 && owned;
}
#endif

// A file is written under a name of the program's own beside it, then renamed over the old one: a leading dot hides it
// from the teacher, and its suffix is one that no save may take, so that removing what a save cut short left behind
// can never remove a teacher's file. Six random letters keep apart the saves of two copies of the program.
constexpr char kUnfinishedSuffix[] = ".quorvia";

QString UnfinishedShape(const QString& name) {
  return QString(R"(^\.%1\.[A-Za-z]{6}%2$)").arg(name, QRegularExpression::escape(kUnfinishedSuffix));
}

bool IsUnfinishedSaveName(const QString& name) {
  static const QRegularExpression shape(UnfinishedShape(".+"));
  return shape.match(name).hasMatch();
}

QString UnfinishedSaveName(const QString& name) {
  constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  QString letters;
  for (int i = 0; i < 6; ++i) letters += QChar(kLetters[QRandomGenerator::system()->bounded(52)]);
  return u'.' + name + u'.' + letters + kUnfinishedSuffix;
}

// The next save of the file removes what its cut saves left, unless that is so recent that another copy of the program
// may be writing it just now.
void RemoveLeftovers(const QFileInfo& file) {
  constexpr qint64 kSecondsOfAWrite = 60;
  const QRegularExpression shape(UnfinishedShape(QRegularExpression::escape(file.fileName())));
  const QDateTime now = QDateTime::currentDateTime();
  for (const QFileInfo& other : file.absoluteDir().entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
    if (shape.match(other.fileName()).hasMatch() && other.lastModified().secsTo(now) >= kSecondsOfAWrite) {
      QFile::remove(other.filePath());
    }
  }
}

// A link is written through, to the file that it names.
QFileInfo WrittenFile(const QString& path) {
  const QFileInfo file(path);
  if (!file.isSymLink()) return file;
  const QString target = file.canonicalFilePath();
  return QFileInfo(target.isEmpty() ? file.symLinkTarget() : target);
}

}  // namespace

Result<QByteArray> ReadWholeFile(const QString& path) {
  // Reading a pipe or a device might never end.
  const QFileInfo info(path);
  if (info.exists() && !info.isFile()) return Failure{kNotAFile};
  if (info.size() > kLargestFile) return Failure{"Tệp quá lớn."};

  QFile file(path);
  errno = 0;
  if (!file.open(QIODevice::ReadOnly)) return FileFailure(errno);
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return FileFailure(errno);
  return bytes;
}

Result<> WriteWholeFile(const QString& path, const QByteArray& bytes) {
  if (IsReadOnlyFile(path)) return Failure{"Tệp có thuộc tính chỉ đọc."};
  if (IsUnfinishedSaveName(QFileInfo(path).fileName()))
    return Failure{"Tên tệp này dành cho tệp tạm của chương trình."};
#ifdef Q_OS_UNIX
  // A pipe, a device or a looping link is refused, as the reader refuses it, rather than replaced with a file.
  const Result<std::optional<struct stat>> old = StatusOf(path);
  if (!old) return Failure{old.Reason()};
  if (*old && !S_ISREG((*old)->st_mode)) return Failure{kNotAFile};
#endif
  const QFileInfo target = WrittenFile(path);
  QFile file;
  errno = EEXIST;
  for (int attempt = 0; attempt < 100 && errno == EEXIST; ++attempt) {
    file.setFileName(target.absoluteDir().filePath(UnfinishedSaveName(target.fileName())));
    errno = 0;
    // Unbuffered, so that a full disk is reported by the write itself, before the old file is given up.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) break;
  }
  if (!file.isOpen()) return FileFailure(errno);
  const auto given_up = [&file](int error) {
    file.remove();
    return FileFailure(error);
  };
#ifdef Q_OS_UNIX
  // A user who may not give the file its group still saves it.
  if (*old) TakeOwnerAndPermissions(file.handle(), **old);
#endif
  errno = 0;
  // A write cut short by a full disk sets no error of the file's own, but errno tells.
  if (file.write(bytes) != bytes.size()) return given_up(errno);
#ifdef Q_OS_UNIX
  // A network drive or a failing stick may refuse the bytes only now, and the rename would pass over that.
  errno = 0;
  if (fsync(file.handle()) != 0 && errno != EINVAL) return given_up(errno);
#endif
  file.close();
  errno = 0;
  if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(target.filePath()).constData())) {
    return given_up(errno);
  }
  RemoveLeftovers(target);
  return {};
}

QByteArray FingerprintOf(QByteArrayView bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

QByteArray FingerprintOfFile(const QString& path) {
  const Result<QByteArray> bytes = ReadWholeFile(path);
  return bytes ? FingerprintOf(*bytes) : QByteArray();
}

bool IsReadOnlyFile(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() &&
         !info.permissions().testAnyFlags(QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther);
}

}  // namespace quorvia
