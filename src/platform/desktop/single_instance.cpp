#include "platform/desktop/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>

namespace quorvia {
namespace {

// In the folder of the user's session or else in one of the temporary folder that only the user may enter, which Qt
// makes and checks: a lock in a folder that every user shares could be held, or put there as a link, by another.
// Empty when there is no such folder.
QString LockPath(const QString& app_dir) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) return {};
  const QString owner = QDir::homePath() + '\n' + QDir(app_dir).canonicalPath();
  const QByteArray digest = QCryptographicHash::hash(owner.toUtf8(), QCryptographicHash::Sha1).toHex();
  return QDir(folder).filePath("quorvia-" + digest + ".lock");
}

int OpenLock(const QString& path) {
  return path.isEmpty() ? -1 : ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

}  // namespace

// The system holds the lock, not the file: it lets go when the process ends, however it ends, and writes nothing to
// the disk, which a start would otherwise wait for.
SingleInstance::SingleInstance(const QString& app_dir) : lock_(OpenLock(LockPath(app_dir))) {
  another_running_ = lock_ >= 0 && ::flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

SingleInstance::~SingleInstance() {
  if (lock_ >= 0) ::close(lock_);
}

}  // namespace quorvia
