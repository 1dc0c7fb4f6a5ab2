#include "platform/desktop/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <cerrno>
#include <optional>

namespace quorvia {
namespace {

// In the folder of the user's session or else in one of the temporary folder that only the user may enter, which Qt
// makes and checks: a lock or a socket in a folder that every user shares could be held, or put there as a link, by
// another. The name depends on nothing that a start is given, so no lesson's path can lead it elsewhere. Empty when
// there is no such folder.
QString PlaceOf(const QString& app_dir) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) return {};
  const QString owner = QDir::homePath() + '\n' + QDir(app_dir).canonicalPath();
  const QByteArray digest = QCryptographicHash::hash(owner.toUtf8(), QCryptographicHash::Sha1).toHex();
  return QDir(folder).filePath("quorvia-" + digest);
}

int OpenLock(const QString& place) {
  return place.isEmpty() ? -1
                         : ::open(QFile::encodeName(place + ".lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

// A later start sends the length of the path, then the path in UTF-8; the run answers with one byte once it has it.
using Length = quint32;
constexpr qsizetype kLongestMessage = 64 * 1024;
constexpr char kHeard = '\x06';
constexpr int kWaitMilliseconds = 8000;  // for a run that is starting, or busy for a moment
constexpr int kRetryMilliseconds = 50;

// The whole path, once all of it has come; nothing until then.
std::optional<QString> ReadMessage(QLocalSocket& socket) {
  if (socket.bytesAvailable() < qsizetype(sizeof(Length))) return std::nullopt;
  Length length = 0;
  socket.peek(reinterpret_cast<char*>(&length), sizeof length);
  length = qFromBigEndian(length);
  if (length > kLongestMessage) {
    socket.abort();
    return std::nullopt;
  }
  if (socket.bytesAvailable() < qsizetype(sizeof(Length) + length)) return std::nullopt;
  socket.skip(sizeof(Length));
  return QString::fromUtf8(socket.read(length));
}

}  // namespace

// The system holds the lock, not the file: it lets go when the process ends, however it ends, and writes nothing to
// the disk, which a start would otherwise wait for.
SingleInstance::SingleInstance(const QString& app_dir) : place_(PlaceOf(app_dir)), lock_(OpenLock(place_)) {
  another_running_ = lock_ >= 0 && ::flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

SingleInstance::~SingleInstance() {
  server_.reset();  // removes the socket while the lock still keeps others from making theirs
  if (lock_ >= 0) ::close(lock_);
}

// Only the run that holds the lock listens, so a socket that is there already was left by a run that crashed.
void SingleInstance::Listen(std::function<void(const QString&)> on_start) {
  if (lock_ < 0 || another_running_) return;
  const QString name = place_ + ".socket";
  QLocalServer::removeServer(name);
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(name)) return;
  on_start_ = std::move(on_start);
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
        const std::optional<QString> lesson_path = ReadMessage(*socket);
        if (!lesson_path) return;
        socket->write(&kHeard, 1);
        socket->disconnectFromServer();
        // Heard apart from the socket, which is deleted once it is disconnected, as the lesson may open windows that
        // wait for the teacher.
        QTimer::singleShot(0, server_.get(), [this, path = *lesson_path] { on_start_(path); });
      });
    }
  });
}

bool SingleInstance::HandOver(const QString& lesson_path) const {
  if (place_.isEmpty()) return false;
  const QDeadlineTimer deadline(kWaitMilliseconds);
  QLocalSocket socket;
  for (;;) {
    socket.connectToServer(place_ + ".socket");
    if (socket.waitForConnected(int(deadline.remainingTime()))) break;
    if (deadline.hasExpired()) return false;
    QThread::msleep(kRetryMilliseconds);
  }
  const QByteArray path = lesson_path.toUtf8();
  const Length length = qToBigEndian(Length(path.size()));
  socket.write(reinterpret_cast<const char*>(&length), sizeof length);
  socket.write(path);
  char answer = 0;
  while (socket.bytesAvailable() == 0) {
    if (!socket.waitForReadyRead(int(deadline.remainingTime()))) return false;
  }
  return socket.read(&answer, 1) == 1 && answer == kHeard;
}

}  // namespace quorvia
