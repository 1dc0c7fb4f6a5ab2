/*
 * Turns the fields of a binary record into numbers and texts, and back. Every read goes through
 * Take, which moves the position; the writer collects bytes and its latest failure until SaveAs,
 * which then writes nothing if there was one.
 */
#include "core/files/record_io.h"

#include "core/files/file_io.h"
#include "core/files/tcvn3.h"

namespace quorvia {

QString RecordReader::FixedText(qsizetype width) {
  QByteArrayView field = Take(width);
  while (field.endsWith(' ')) field.chop(1);
  return FromTcvn3(field);
}

QString RecordReader::CountedText() { return FromTcvn3(Take(Number<quint16>())); }

QByteArrayView RecordReader::Take(qsizetype count) {
  // Once set, the flag stays, so each later field also reads as empty.
  if (count > bytes_.size() - position_) cut_short_ = true;
  if (cut_short_) return {};
  position_ += count;
  return QByteArrayView(bytes_).sliced(position_ - count, count);
}

void RecordWriter::FixedText(const QString& text, qsizetype width) {
  bytes_.append(Encode(text).leftJustified(width, ' ', /*truncate=*/true));
}

void RecordWriter::CountedText(const QString& text) {
  const QByteArray field = Encode(text);
  // Number also refuses a text of more than 65535 bytes, whose length would not fit.
  Number<quint16>(field.size());
  bytes_.append(field);
}

QByteArray RecordWriter::Fingerprint() const { return FingerprintOf(bytes_); }

Result<> RecordWriter::SaveAs(const QString& path) const { return outcome_ ? WriteWholeFile(path, bytes_) : outcome_; }

QByteArray RecordWriter::Encode(const QString& text) {
  if (!FitsTcvn3(text)) outcome_ = Failure{"Có kí tự không thể ghi vào tệp: " + text};
  return ToTcvn3(text);
}

}  // namespace quorvia
