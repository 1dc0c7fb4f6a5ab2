#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include "core/result.h"

// The fields of which lesson and catalogue files are made: little-endian numbers and TCVN3 texts, with nothing between.
namespace quorvia {

// Never reads beyond its bytes: a field that is not all there reads as zero or empty, and leaves the reader cut short.
class RecordReader {
 public:
  explicit RecordReader(QByteArray bytes) : bytes_(std::move(bytes)) {}

  template <typename T>
  T Number() {
    const QByteArrayView field = Take(sizeof(T));
    return field.isEmpty() ? T{} : qFromLittleEndian<T>(field.data());
  }
  // Without the blanks that pad it to its width.
  QString FixedText(qsizetype width);
  // A text led by its 16-bit length.
  QString CountedText();

  bool AtEnd() const { return position_ == bytes_.size(); }
  bool CutShort() const { return cut_short_; }

 private:
  QByteArrayView Take(qsizetype count);

  QByteArray bytes_;
  qsizetype position_ = 0;
  bool cut_short_ = false;
};

// A value that its field cannot hold fails the whole file, rather than being stored as another.
class RecordWriter {
 public:
  template <typename T>
  void Number(std::conditional_t<std::is_integral_v<T>, qint64, T> value) {
    if (static_cast<T>(value) != value) outcome_ = Failure{QString("Không thể ghi số %1 vào tệp.").arg(value)};
    char field[sizeof(T)];
    qToLittleEndian(static_cast<T>(value), field);
    bytes_.append(field, sizeof(T));
  }
  // Cut, or padded with blanks, to its width.
  void FixedText(const QString& text, qsizetype width);
  void CountedText(const QString& text);
  void ZeroBytes(qsizetype count) { bytes_.append(count, '\0'); }

  // Replaces the file in one step.
  Result<> SaveAs(const QString& path) const;
  // Of the bytes so far; see FingerprintOf.
  QByteArray Fingerprint() const;

 private:
  QByteArray Encode(const QString& text);

  QByteArray bytes_;
  Result<> outcome_;
};

}  // namespace quorvia
