#include "platform/stage/backdrop_store.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>

#include "platform/media/picture.h"

namespace quorvia {
namespace {

// Backgrounds are opaque, and the screen takes this format without converting it.
constexpr auto kFormat = QImage::Format_RGB32;
constexpr char kMark[4] = {'Q', 'V', 'B', '1'};

struct Header {
  char Mark[4];
  qint32 Width;
  qint32 Height;
  qint32 BytesPerLine;
};

}  // namespace

QString BackdropStore::UsualFolder() {
  if (QGuiApplication::platformName() == "offscreen") return {};
  return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

BackdropStore::BackdropStore(const QString& folder, const Picture& picture, QSize pixels) {
  const QFileInfo file(picture.Name());
  if (folder.isEmpty() || !file.isFile() || pixels.isEmpty()) return;
  const QString identity = QString("%1|%2|%3|%4x%5")
                               .arg(file.absoluteFilePath())
                               .arg(file.size())
                               .arg(file.lastModified().toMSecsSinceEpoch())
                               .arg(pixels.width())
                               .arg(pixels.height());
  const QByteArray hash = QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha1).toHex();
  path_ = QDir(folder).filePath("backdrop-" + QString::fromLatin1(hash) + ".raw");
  pixels_ = pixels;
}

QImage BackdropStore::Read() const {
  if (path_.isEmpty()) return {};
  auto file = std::make_unique<QFile>(path_);
  if (!file->open(QIODevice::ReadOnly)) return {};
  Header header{};
  if (file->read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header ||
      !std::equal(std::begin(kMark), std::end(kMark), header.Mark) || QSize(header.Width, header.Height) != pixels_ ||
      header.BytesPerLine != pixels_.width() * 4 ||
      file->size() != qint64(sizeof header) + header.BytesPerLine * qint64(header.Height)) {
    return {};
  }
  // Mapped, not read: the pixels stay in the system's file cache, and a process that the program starts does not
  // copy them. Any change to them would be the program's own.
  uchar* pixels = file->map(sizeof header, file->size() - qint64(sizeof header), QFileDevice::MapPrivateOption);
  if (!pixels) return {};
  return QImage(
      pixels, header.Width, header.Height, header.BytesPerLine, kFormat,
      [](void* mapped) { delete static_cast<QFile*>(mapped); }, file.release());
}

void BackdropStore::Write(const QImage& rendering) const {
  if (path_.isEmpty() || rendering.size() != pixels_) return;
  const QImage image = rendering.convertToFormat(kFormat);
  if (!QDir().mkpath(QFileInfo(path_).path())) return;
  QSaveFile file(path_);
  if (!file.open(QIODevice::WriteOnly)) return;
  Header header{{}, image.width(), image.height(), static_cast<qint32>(image.bytesPerLine())};
  std::copy(std::begin(kMark), std::end(kMark), header.Mark);
  file.write(reinterpret_cast<const char*>(&header), sizeof header);
  file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
  file.commit();
}

}  // namespace quorvia
