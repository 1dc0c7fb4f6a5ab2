/*
 * Carries finished pictures from one run to the next in a single mapped file. Begin reads the file
 * on another thread; the first Find or Keeps waits for that read and holds its result, while Note
 * gathers what this start shows. End compares the two sets of keys and hands a new file to the
 * thread pool only when they differ. All of them share the one Start in Current, which has no
 * lock, so they belong on one thread. FieldWriter and Fields must agree on the order and padding
 * of the fields.
 */
#include "platform/media/start_renderings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThreadPool>

#include <cstring>
#include <future>
#include <map>
#include <optional>

#include "platform/media/file_mapping.h"

namespace quorvia {
namespace {

constexpr auto kFileName = "start-renderings.raw";
constexpr char kMark[4] = {'Q', 'V', 'S', '1'};
constexpr auto kFormat = QImage::Format_ARGB32_Premultiplied;
// Far more than one window shows; a file that claims more is not ours.
constexpr qint32 kMostRenderings = 4096;

using Renderings = std::map<QString, QImage>;

// Code draws the pictures that are no files, so a rendering is good for the build that made it.
QByteArray Build() {
  // A program replaced at the same path differs in size or time of change, and ReadFile then
  // rejects the renderings of the one before.
  const QFileInfo program(QCoreApplication::applicationFilePath());
  return QString("%1|%2|%3")
      .arg(program.absoluteFilePath())
      .arg(program.size())
      .arg(program.lastModified().toMSecsSinceEpoch())
      .toUtf8();
}

// Pixels start at offsets of a multiple of this, as the painter likes them.
constexpr qint64 kAlignment = 16;

// The fields of a mapped file. A field that would run past the end fails, and so do all after it.
class Fields {
 public:
  // With no mapping the fields fail from the start, so ReadFile can read on and ask Ok once
  // afterwards.
  explicit Fields(const FileMapping* mapping)
      : data_(mapping ? mapping->Data() : nullptr), size_(mapping ? mapping->Size() : 0), ok_(mapping != nullptr) {}

  bool Ok() const { return ok_; }

  qint32 Number() {
    qint32 value = 0;
    // Copied rather than cast, because a number that follows a string may start at any offset.
    if (const uchar* at = Take(sizeof value)) std::memcpy(&value, at, sizeof value);
    return value;
  }

  QByteArray Bytes() {
    const qint32 size = Number();
    const uchar* at = size >= 0 ? Take(size) : nullptr;
    return at ? QByteArray(reinterpret_cast<const char*>(at), size) : QByteArray();
  }

  // Where they start, or -1.
  qint64 Pixels(qint64 size) {
    // Skips the padding that FieldWriter wrote: from position 37 it is (16 - 5) % 16 = 11 bytes,
    // up to 48. The outer remainder makes it 0, not 16, where the position is aligned already.
    Take((kAlignment - position_ % kAlignment) % kAlignment);
    const qint64 start = position_;
    return Take(size) ? start : -1;
  }

 private:
  const uchar* Take(qint64 size) {
    // Compares with what is left instead of adding to the position, so that a huge size cannot
    // overflow the sum. The position never passes the end.
    if (!ok_ || size < 0 || size > size_ - position_) {
      ok_ = false;
      return nullptr;
    }
    const uchar* at = data_ + position_;
    position_ += size;
    return at;
  }

  const uchar* data_;
  qint64 size_;
  qint64 position_ = 0;
  bool ok_;
};

Renderings ReadFile(const QString& path, const QByteArray& build) {
  const auto mapping = FileMapping::Open(path);
  Fields fields(mapping.get());
  // The mark is read before the build, as written. If the mark differs, the build is not read and
  // the count below is meaningless, but then the file is turned down anyway.
  const bool is_ours = fields.Bytes() == QByteArray(kMark, sizeof kMark) && fields.Bytes() == build;
  const qint32 count = fields.Number();
  if (!fields.Ok() || !is_ours || count < 0 || count > kMostRenderings) return {};
  Renderings read;
  for (qint32 i = 0; i < count; ++i) {
    const QString key = QString::fromUtf8(fields.Bytes());
    const qint32 width = fields.Number();
    const qint32 height = fields.Number();
    // One bad entry gives up the whole file, since the place of each entry follows from the sizes
    // of those before it.
    if (!fields.Ok() || key.isEmpty() || width <= 0 || height <= 0) return {};
    QImage image = mapping->Image(fields.Pixels(qint64(width) * height * 4), {width, height}, width * 4, kFormat);
    if (image.isNull()) return {};
    read.emplace(key, std::move(image));
  }
  return read;
}

class FieldWriter {
 public:
  explicit FieldWriter(QSaveFile& file) : file_(file) {}

  void Number(qint32 value) { Write(reinterpret_cast<const char*>(&value), sizeof value); }

  void Bytes(const QByteArray& bytes) {
    Number(static_cast<qint32>(bytes.size()));
    Write(bytes.constData(), bytes.size());
  }

  void Pixels(const QImage& image) {
    // Padding counts from the start of the file, so each byte written has to go through Write,
    // which keeps the position.
    Write(QByteArray((kAlignment - position_ % kAlignment) % kAlignment, '\0'));
    // Rows of this format have no padding.
    Write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
  }

 private:
  void Write(const QByteArray& bytes) { Write(bytes.constData(), bytes.size()); }
  void Write(const char* data, qint64 size) {
    file_.write(data, size);
    position_ += size;
  }

  QSaveFile& file_;
  qint64 position_ = 0;
};

void WriteFile(const QString& path, const QByteArray& build, const Renderings& renderings) {
  if (!QDir().mkpath(QFileInfo(path).path())) return;
  // The old file stays in place until commit, so a write that breaks off leaves no half-written
  // one behind.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return;
  FieldWriter fields(file);
  fields.Bytes(QByteArray(kMark, sizeof kMark));
  fields.Bytes(build);
  fields.Number(static_cast<qint32>(renderings.size()));
  for (const auto& [key, rendering] : renderings) {
    const QImage image = rendering.convertToFormat(kFormat);
    fields.Bytes(key.toUtf8());
    fields.Number(image.width());
    fields.Number(image.height());
    fields.Pixels(image);
  }
  file.commit();
}

// What one start knows. Reading is the pending result, Read its copy once a lookup has needed it,
// and Shown what Note gathered for the next file.
struct Start {
  QString Path;
  QByteArray Build;
  std::shared_future<Renderings> Reading;
  std::optional<Renderings> Read;
  Renderings Shown;
};

std::optional<Start>& Current() {
  static std::optional<Start> start;
  return start;
}

}  // namespace

void StartRenderings::Begin(const QString& folder) {
  if (folder.isEmpty()) return;
  const QString path = QDir(folder).filePath(kFileName);
  // A second Begin without an End drops what the first one noted, and waits for its read to
  // finish, as the last future of std::async does when destroyed.
  Start& start = Current().emplace(Start{.Path = path, .Build = Build()});
  start.Reading = std::async(std::launch::async, [path, build = start.Build] { return ReadFile(path, build); }).share();
}

void StartRenderings::End() {
  // Taken out first, so that Lasts is false from here on, even while the read is still awaited
  // below.
  std::optional<Start> start = std::exchange(Current(), std::nullopt);
  if (!start) return;
  const Renderings& read = start->Read ? *start->Read : start->Reading.get();
  // Equal counts and each shown key found mean equal sets of keys. Pixels are not compared, so a
  // key has to change whenever its picture would.
  const bool is_kept = read.size() == start->Shown.size() &&
                       std::ranges::all_of(start->Shown, [&](const auto& shown) { return read.contains(shown.first); });
  if (is_kept) return;
  QThreadPool::globalInstance()->start(
      [path = start->Path, build = start->Build, shown = std::move(start->Shown)] { WriteFile(path, build, shown); });
}

namespace {

const Renderings* ReadRenderings() {
  Start* start = Current() ? &*Current() : nullptr;
  if (!start) return nullptr;
  // Blocks until the file is read, the first time only. Copying the map is cheap, as QImage shares
  // its pixels.
  if (!start->Read) start->Read = start->Reading.get();
  return &*start->Read;
}

}  // namespace

bool StartRenderings::Lasts() { return Current().has_value(); }

QImage StartRenderings::Find(const QString& key) {
  const Renderings* read = ReadRenderings();
  if (!read) return {};
  const auto found = read->find(key);
  return found == read->end() ? QImage() : found->second;
}

bool StartRenderings::Keeps(const QString& identity) {
  const Renderings* read = ReadRenderings();
  // Keys are sorted, so if some key begins with the prefix, lower_bound lands on one. The space
  // keeps identities apart: for "cat", a lone key "cat2 10" is found but does not begin with "cat
  // ".
  const QString prefix = identity + u' ';
  const auto after = read ? read->lower_bound(prefix) : Renderings::const_iterator();
  return read && after != read->end() && after->first.startsWith(prefix);
}

void StartRenderings::Note(const QString& key, const QImage& rendering) {
  if (Current()) Current()->Shown.insert_or_assign(key, rendering);
}

}  // namespace quorvia
