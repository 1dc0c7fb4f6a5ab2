/*
 * Keeps a rendering as a small header followed by raw pixels, so that Read can map it instead of
 * decoding it. The constructor settles the file name from the picture's path, its state on disk
 * and the size wanted; Read and Write both go by that name, and an empty one turns both off.
 */
#include "platform/stage/backdrop_store.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstring>

#include "platform/media/file_mapping.h"
#include "platform/media/picture.h"

namespace quorvia {
namespace {

// Backgrounds are opaque, and the screen takes this format without converting it.
constexpr auto kFormat = QImage::Format_RGB32;
constexpr char kMark[4] = {'Q', 'V', 'B', '1'};

// Sixteen bytes without gaps, written and read as they lie in memory.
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
  const auto hashed = [](const QString& text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
  };
  // The picture at one size is kept once: a file of another version of the picture takes the place of the last.
  const QString place =
      hashed(QString("%1|%2x%3").arg(file.absoluteFilePath()).arg(pixels.width()).arg(pixels.height()));
  // A changed size or time of change gives another name, so Read does not find the rendering of
  // the earlier version.
  const QString version = hashed(QString("%1|%2").arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch()));
  folder_ = folder;
  name_ = QString("backdrop-%1-%2.raw").arg(place, version);
  pixels_ = pixels;
}

QImage BackdropStore::Read() const {
  if (name_.isEmpty()) return {};
  const auto mapping = FileMapping::Open(QDir(folder_).filePath(name_));
  Header header{};
  if (!mapping || mapping->Size() < qint64(sizeof header)) return {};
  std::memcpy(&header, mapping->Data(), sizeof header);
  // The length must match exactly, so a truncated file is refused: 1920 x 1080 at 7680 bytes a
  // line needs 16 + 8294400 = 8294416 bytes.
  if (!std::equal(std::begin(kMark), std::end(kMark), header.Mark) || QSize(header.Width, header.Height) != pixels_ ||
      mapping->Size() != qint64(sizeof header) + header.BytesPerLine * qint64(header.Height) ||
      header.BytesPerLine < header.Width * 4) {
    return {};
  }
  return mapping->Image(sizeof header, pixels_, header.BytesPerLine, kFormat);
}

void BackdropStore::Write(const QImage& rendering) const {
  // Read turns down any size but this one, so a rendering of another size would be of no use.
  if (name_.isEmpty() || rendering.size() != pixels_) return;
  const QImage image = rendering.convertToFormat(kFormat);
  QDir folder(folder_);
  if (!folder.mkpath(".")) return;
  QSaveFile file(folder.filePath(name_));
  if (!file.open(QIODevice::WriteOnly)) return;
  Header header{{}, image.width(), image.height(), static_cast<qint32>(image.bytesPerLine())};
  std::copy(std::begin(kMark), std::end(kMark), header.Mark);
  file.write(reinterpret_cast<const char*>(&header), sizeof header);
  file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
  // Older versions go only once the new file is in place; a failed write leaves them.
  if (!file.commit()) return;
  // Both hashes are hexadecimal, so the last hyphen is the one before the version. Cutting there
  // matches each version of this picture at this size, and no other size.
  const QString same_place = name_.left(name_.lastIndexOf(u'-') + 1) + '*';
  for (const QString& older : folder.entryList({same_place}, QDir::Files)) {
    if (older != name_) folder.remove(older);
  }
}

}  // namespace quorvia
