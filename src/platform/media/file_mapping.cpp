/*
 * Open hands out a mapping only once its file is open, not empty, mapped and touched page by page,
 * and Image then lends out pixels straight from those bytes.
 */
#include "platform/media/file_mapping.h"

namespace quorvia {

std::shared_ptr<const FileMapping> FileMapping::Open(const QString& path) {
  const std::shared_ptr<FileMapping> mapping(new FileMapping(path));
  QFile& file = mapping->file_;
  if (!file.open(QIODevice::ReadOnly) || file.size() <= 0) return nullptr;
  mapping->size_ = file.size();
  mapping->data_ = file.map(0, mapping->size_, QFileDevice::MapPrivateOption);
  if (!mapping->data_) return nullptr;
  constexpr qint64 kPage = 4096;
  unsigned char sum = 0;
  // Touches a 10000-byte file at 0, 4096 and 8192; volatile keeps the compiler from dropping reads
  // whose sum goes unused.
  for (qint64 at = 0; at < mapping->size_; at += kPage) sum ^= *static_cast<const volatile uchar*>(mapping->data_ + at);
  static_cast<void>(sum);
  return mapping;
}

QImage FileMapping::Image(qint64 offset, QSize size, qsizetype bytes_per_line, QImage::Format format) const {
  const qint64 bytes = bytes_per_line * qint64(size.height());
  // Subtracting from size_ avoids the sum of offset and bytes, which could overflow.
  if (offset < 0 || size.isEmpty() || bytes_per_line <= 0 || bytes > size_ - offset ||
      reinterpret_cast<quintptr>(data_ + offset) % 4 != 0 || bytes_per_line % 4 != 0) {
    return {};
  }
  // The last copy sharing these pixels deletes the holder.
  return QImage(
      data_ + offset, size.width(), size.height(), bytes_per_line, format,
      [](void* holder) { delete static_cast<std::shared_ptr<const FileMapping>*>(holder); },
      new std::shared_ptr<const FileMapping>(shared_from_this()));
}

}  // namespace quorvia
