#pragma once

#include <QFile>
#include <QImage>

#include <memory>

namespace quorvia {

// A whole file mapped into memory rather than read: its bytes stay in the system's file cache, and a process that the
// program starts copies none of them. The pages are brought in as it opens, on the calling thread, so that whoever
// uses them later does not stop for them.
class FileMapping : public std::enable_shared_from_this<FileMapping> {
 public:
  // Null when the file cannot be mapped, or is empty.
  static std::shared_ptr<const FileMapping> Open(const QString& path);

  const uchar* Data() const { return data_; }
  qint64 Size() const { return size_; }
  // Read-only pixels at `offset`, which hold on to the mapping; null when they would run past its end or are not
  // aligned as images want them.
  QImage Image(qint64 offset, QSize size, qsizetype bytes_per_line, QImage::Format format) const;

 private:
  explicit FileMapping(const QString& path) : file_(path) {}

  QFile file_;
  const uchar* data_ = nullptr;
  qint64 size_ = 0;
};

}  // namespace quorvia
