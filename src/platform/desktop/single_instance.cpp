#include "platform/desktop/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <cerrno>

namespace quorvia {
namespace {

QString LockPath(const QString& app_dir) {
  const QString owner = QDir::homePath() + '\n' + QDir(app_dir).canonicalPath();
  const QByteArray digest = QCryptographicHash::hash(owner.toUtf8(), QCryptographicHash::Sha1).toHex();
  const QDir folder(qEnvironmentVariable("XDG_RUNTIME_DIR", QDir::tempPath()));
  return folder.filePath("quorvia-" + digest + ".lock");
}

}  // namespace

// The system holds the lock, not the file: it lets go when the process ends, however it ends, and writes nothing to
// the disk, which a start would otherwise wait for.
SingleInstance::SingleInstance(const QString& app_dir)
    : lock_(::open(QFile::encodeName(LockPath(app_dir)).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
  another_running_ = lock_ >= 0 && ::flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

SingleInstance::~SingleInstance() {
  if (lock_ >= 0) ::close(lock_);
}

}  // namespace quorvia
