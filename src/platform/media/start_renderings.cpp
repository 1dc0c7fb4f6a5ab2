#include "platform/media/start_renderings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThreadPool>

#include <future>
#include <map>
#include <optional>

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
  const QFileInfo program(QCoreApplication::applicationFilePath());
  return QString("%1|%2|%3")
      .arg(program.absoluteFilePath())
      .arg(program.size())
      .arg(program.lastModified().toMSecsSinceEpoch())
      .toUtf8();
}

template <typename T>
bool ReadValue(QFile& file, T& value) {
  return file.read(reinterpret_cast<char*>(&value), sizeof value) == sizeof value;
}

QByteArray ReadBytes(QFile& file) {
  qint32 size = 0;
  if (!ReadValue(file, size) || size < 0 || size > file.size() - file.pos()) return {};
  return file.read(size);
}

Renderings ReadFile(const QString& path, const QByteArray& build) {
  QFile file(path);
  char mark[4] = {};
  qint32 count = 0;
  if (!file.open(QIODevice::ReadOnly) || !ReadValue(file, mark) || !std::equal(mark, mark + 4, kMark) ||
      ReadBytes(file) != build || !ReadValue(file, count) || count < 0 || count > kMostRenderings) {
    return {};
  }
  Renderings read;
  for (qint32 i = 0; i < count; ++i) {
    const QString key = QString::fromUtf8(ReadBytes(file));
    qint32 width = 0;
    qint32 height = 0;
    if (key.isEmpty() || !ReadValue(file, width) || !ReadValue(file, height) || width <= 0 || height <= 0 ||
        qint64(width) * height * 4 > file.size() - file.pos()) {
      return {};
    }
    QImage image(width, height, kFormat);
    const auto bytes = static_cast<qint64>(image.sizeInBytes());
    if (image.isNull() || file.read(reinterpret_cast<char*>(image.bits()), bytes) != bytes) return {};
    read.emplace(key, std::move(image));
  }
  return read;
}

void WriteValue(QSaveFile& file, qint32 value) { file.write(reinterpret_cast<const char*>(&value), sizeof value); }

void WriteBytes(QSaveFile& file, const QByteArray& bytes) {
  WriteValue(file, static_cast<qint32>(bytes.size()));
  file.write(bytes);
}

void WriteFile(const QString& path, const QByteArray& build, const Renderings& renderings) {
  if (!QDir().mkpath(QFileInfo(path).path())) return;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(kMark, sizeof kMark);
  WriteBytes(file, build);
  WriteValue(file, static_cast<qint32>(renderings.size()));
  for (const auto& [key, rendering] : renderings) {
    const QImage image = rendering.convertToFormat(kFormat);
    WriteBytes(file, key.toUtf8());
    WriteValue(file, image.width());
    WriteValue(file, image.height());
    // Rows of this format have no padding.
    file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
  }
  file.commit();
}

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
  Start& start = Current().emplace(Start{.Path = path, .Build = Build()});
  start.Reading = std::async(std::launch::async, [path, build = start.Build] { return ReadFile(path, build); }).share();
}

void StartRenderings::End() {
  std::optional<Start> start = std::exchange(Current(), std::nullopt);
  if (!start) return;
  const Renderings& read = start->Read ? *start->Read : start->Reading.get();
  const bool is_kept = read.size() == start->Shown.size() &&
                       std::ranges::all_of(start->Shown, [&](const auto& shown) { return read.contains(shown.first); });
  if (is_kept) return;
  QThreadPool::globalInstance()->start(
      [path = start->Path, build = start->Build, shown = std::move(start->Shown)] { WriteFile(path, build, shown); });
}

QImage StartRenderings::Find(const QString& key) {
  Start* start = Current() ? &*Current() : nullptr;
  if (!start) return {};
  if (!start->Read) start->Read = start->Reading.get();
  const auto found = start->Read->find(key);
  return found == start->Read->end() ? QImage() : found->second;
}

void StartRenderings::Note(const QString& key, const QImage& rendering) {
  if (Current()) Current()->Shown.insert_or_assign(key, rendering);
}

}  // namespace quorvia
