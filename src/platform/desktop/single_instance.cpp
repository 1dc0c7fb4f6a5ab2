#include "platform/desktop/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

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

// The address of the socket, unless its path is too long for one.
std::optional<sockaddr_un> AddressOf(const QString& socket_path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray name = QFile::encodeName(socket_path);
  if (name.isEmpty() || name.size() >= qsizetype(sizeof address.sun_path)) return std::nullopt;
  std::memcpy(address.sun_path, name.constData(), name.size());
  return address;
}

// The whole path, once all of it has come; nothing until then, and an empty optional with `refused` set for a message
// longer than any path.
std::optional<QString> ReadMessage(QByteArray& received, bool& refused) {
  if (received.size() < qsizetype(sizeof(Length))) return std::nullopt;
  Length length = 0;
  std::memcpy(&length, received.constData(), sizeof length);
  length = qFromBigEndian(length);
  refused = length > kLongestMessage;
  if (refused || received.size() < qsizetype(sizeof(Length) + length)) return std::nullopt;
  return QString::fromUtf8(received.mid(sizeof(Length), length));
}

bool SendAll(int socket, const char* data, qsizetype size) {
  while (size > 0) {
    const ssize_t sent = ::send(socket, data, size, MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    data += sent;
    size -= sent;
  }
  return true;
}

}  // namespace

// The socket on which the run that holds the mark hears later starts. It is a plain socket of the system, which spares
// every start the loading of Qt's network library and the libraries that that one needs.
class StartListener {
 public:
  StartListener(int socket, std::function<void(const QString&)> on_start)
      : socket_(socket),
        on_start_(std::move(on_start)),
        notifier_(std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read)) {
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { Accept(); });
  }
  ~StartListener() {
    std::vector<int> sockets{socket_};
    for (const auto& [socket, caller] : callers_) sockets.push_back(socket);
    // The notifiers go before their sockets.
    callers_.clear();
    notifier_.reset();
    for (const int socket : sockets) ::close(socket);
  }
  StartListener(const StartListener&) = delete;
  StartListener& operator=(const StartListener&) = delete;

 private:
  struct Caller {
    std::unique_ptr<QSocketNotifier> Notifier;
    QByteArray Received;
  };

  void Accept() {
    for (int caller; (caller = ::accept4(socket_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
      auto notifier = std::make_unique<QSocketNotifier>(caller, QSocketNotifier::Read);
      QObject::connect(notifier.get(), &QSocketNotifier::activated, notifier.get(), [this, caller] { Read(caller); });
      callers_[caller] = Caller{std::move(notifier), {}};
    }
  }

  void Read(int socket) {
    Caller& caller = callers_.at(socket);
    char chunk[4096];
    ssize_t got = 0;
    while ((got = ::recv(socket, chunk, sizeof chunk, 0)) > 0) caller.Received.append(chunk, got);
    const bool ended = got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
    bool refused = false;
    const std::optional<QString> lesson_path = ReadMessage(caller.Received, refused);
    if (lesson_path) SendAll(socket, &kHeard, 1);
    if (!lesson_path && !refused && !ended) return;
    HangUp(socket);
    // Heard apart from the socket, as the lesson may open windows that wait for the teacher.
    if (lesson_path) QTimer::singleShot(0, notifier_.get(), [this, path = *lesson_path] { on_start_(path); });
  }

  void HangUp(int socket) {
    Caller& caller = callers_.at(socket);
    caller.Notifier->setEnabled(false);
    // Later, as it may be the notifier that is calling.
    caller.Notifier.release()->deleteLater();
    callers_.erase(socket);
    ::close(socket);
  }

  int socket_;
  std::function<void(const QString&)> on_start_;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::map<int, Caller> callers_;
};

// The system holds the lock, not the file: it lets go when the process ends, however it ends, and writes nothing to
// the disk, which a start would otherwise wait for.
SingleInstance::SingleInstance(const QString& app_dir) : place_(PlaceOf(app_dir)), lock_(OpenLock(place_)) {
  another_running_ = lock_ >= 0 && ::flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

SingleInstance::~SingleInstance() {
  // The socket goes while the lock still keeps others from making theirs.
  if (listener_) {
    listener_.reset();
    ::unlink(QFile::encodeName(place_ + ".socket").constData());
  }
  if (lock_ >= 0) ::close(lock_);
}

// Only the run that holds the lock listens, so a socket that is there already was left by a run that crashed.
void SingleInstance::Listen(std::function<void(const QString&)> on_start) {
  if (lock_ < 0 || another_running_) return;
  const QString name = place_ + ".socket";
  const std::optional<sockaddr_un> address = AddressOf(name);
  if (!address) return;
  ::unlink(address->sun_path);
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (socket < 0) return;
  // For the user alone, whatever the folder lets others do.
  const bool listens = ::bind(socket, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0 &&
                       ::chmod(address->sun_path, 0600) == 0 && ::listen(socket, SOMAXCONN) == 0;
  if (!listens) {
    ::close(socket);
    return;
  }
  listener_ = std::make_unique<StartListener>(socket, std::move(on_start));
}

bool SingleInstance::HandOver(const QString& lesson_path) const {
  const std::optional<sockaddr_un> address = AddressOf(place_ + ".socket");
  if (place_.isEmpty() || !address) return false;
  const QDeadlineTimer deadline(kWaitMilliseconds);
  int socket = -1;
  const auto closing = qScopeGuard([&] {
    if (socket >= 0) ::close(socket);
  });
  for (;;) {
    socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return false;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0) break;
    ::close(socket);
    socket = -1;
    if (deadline.hasExpired()) return false;
    QThread::msleep(kRetryMilliseconds);
  }
  const QByteArray path = lesson_path.toUtf8();
  const Length length = qToBigEndian(Length(path.size()));
  if (!SendAll(socket, reinterpret_cast<const char*>(&length), sizeof length) ||
      !SendAll(socket, path.constData(), path.size())) {
    return false;
  }
  pollfd answer{.fd = socket, .events = POLLIN, .revents = 0};
  char heard = 0;
  for (;;) {
    const int ready = ::poll(&answer, 1, int(deadline.remainingTime()));
    if (ready < 0 && errno == EINTR) continue;
    return ready > 0 && ::recv(socket, &heard, 1, 0) == 1 && heard == kHeard;
  }
}

}  // namespace quorvia
