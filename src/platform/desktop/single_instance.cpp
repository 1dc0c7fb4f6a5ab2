#include "platform/desktop/single_instance.h"

#include <QCryptographicHash>
#include <QDir>

namespace quorvia {
namespace {

QString LockPath(const QString& app_dir) {
  const QString owner = QDir::homePath() + '\n' + QDir(app_dir).canonicalPath();
  const QByteArray digest = QCryptographicHash::hash(owner.toUtf8(), QCryptographicHash::Sha1).toHex();
  const QDir folder(qEnvironmentVariable("XDG_RUNTIME_DIR", QDir::tempPath()));
  return folder.filePath("quorvia-" + digest + ".lock");
}

}  // namespace

SingleInstance::SingleInstance(const QString& app_dir) : lock_(LockPath(app_dir)) {
  lock_.setStaleLockTime(0);  // a lock is stale when its process is gone, never by age
  // A power cut can leave a lock that names no process. The system refuses to remove one that is still held.
  if (!lock_.tryLock() && lock_.removeStaleLockFile()) lock_.tryLock();
}

}  // namespace quorvia
