/*
 * Turns a lesson into the bytes of its file and back, as a header of fixed fields followed by an
 * array of items. Reading and writing go through the fields one after another, so both sides must
 * keep the same order, widths and number types, or every later field is read from the wrong place.
 * Reading checks the version before it touches the items, and hands out no lesson unless the whole
 * of it was there.
 */
#include "lessons/lesson_file.h"

#include <QRegularExpression>

#include "core/files/file_io.h"
#include "core/files/record_io.h"

namespace quorvia {
namespace {

constexpr int kTextWidth = LessonHeader::kTextWidth;
constexpr int kPasswordWidth = LessonHeader::kPasswordWidth;
constexpr int kVersionWidth = 15;

// The items are stored as an array of one dimension, counted from 0, that ends in an unused slot of zero bytes.
constexpr int kDimensions = 1;
constexpr int kLowerBound = 0;
// Must match what ReadItem takes in for a slot of zero bytes, since ReadItems reads the unused
// slot like any other item before dropping it.
constexpr int kUnusedSlotSize = 518;

constexpr char kDamagedMessage[] = "Tệp bài học bị hỏng hoặc không đầy đủ.";

// A date is stored as the days since this one, with the time of day as its fraction. Day zero itself stands for no
// date, so that a lesson without one keeps none when it is saved.
QDate DayZero() { return QDate(1899, 12, 30); }

QDate DateFromDays(double days) {
  constexpr double kFarthest = 3e6;  // beyond the year 9999
  // Written as a negation so that NaN is turned away too; casting it or a huge number to an
  // integer would be undefined. The cast then drops the time of day: 2.75 becomes 2 days, which is
  // 1 January 1900.
  if (!(std::abs(days) < kFarthest)) return {};
  const QDate date = DayZero().addDays(static_cast<qint64>(days));
  return date == DayZero() ? QDate() : date;
}

// A field that was never filled holds zero bytes in place of blanks.
QString Trimmed(QString text) { return text.replace(QChar::Null, u' ').trimmed(); }

// The initialisers in braces run from top to bottom, so their order is the order of the fields in
// the file.
LessonHeader ReadHeader(RecordReader& reader) {
  return {
      .Title = Trimmed(reader.FixedText(kTextWidth)),
      .Description = Trimmed(reader.FixedText(kTextWidth)),
      .Version = Trimmed(reader.FixedText(kVersionWidth)),
      .CreatedDate = DateFromDays(reader.Number<double>()),
      .PasswordFlag = reader.Number<qint16>(),
      .ReadPassword = Trimmed(reader.FixedText(kPasswordWidth)),
      .EditPassword = Trimmed(reader.FixedText(kPasswordWidth)),
      .Author = Trimmed(reader.FixedText(kTextWidth)),
  };
}

LessonItem ReadItem(RecordReader& reader) {
  return {
      .ID = Trimmed(reader.CountedText()),
      .Name = Trimmed(reader.FixedText(kTextWidth)),
      .ActionCode = Trimmed(reader.CountedText()),
      .Grade = reader.Number<quint8>(),
      .Minutes = reader.Number<qint16>(),
      .Kind = reader.Number<quint8>(),
      .Description = Trimmed(reader.FixedText(kTextWidth)),
  };
}

std::optional<std::vector<LessonItem>> ReadItems(RecordReader& reader) {
  const int dimensions = reader.Number<qint16>();
  const int elements = reader.Number<qint32>();
  const int lower_bound = reader.Number<qint32>();
  if (dimensions != kDimensions || lower_bound != kLowerBound) return std::nullopt;
  // The count includes the unused slot: three items are stored as 4, an empty lesson as 1, and 101
  // is the most. Checking it before the vector is made keeps a damaged count from asking for a
  // huge amount of memory.
  if (elements < 1 || elements > LessonHeader::kMostItems + 1) return std::nullopt;

  std::vector<LessonItem> items(elements);
  for (LessonItem& item : items) item = ReadItem(reader);
  if (reader.CutShort()) return std::nullopt;
  items.pop_back();
  return items;
}

void WriteHeader(RecordWriter& writer, const LessonHeader& lesson) {
  writer.FixedText(Trimmed(lesson.Title), kTextWidth);
  writer.FixedText(Trimmed(lesson.Description), kTextWidth);
  writer.FixedText(Trimmed(lesson.Version), kVersionWidth);
  // With no valid date, daysTo gives 0, which DateFromDays reads back as no date.
  writer.Number<double>(static_cast<double>(DayZero().daysTo(lesson.CreatedDate)));
  writer.Number<qint16>(lesson.PasswordFlag);
  writer.FixedText(Trimmed(lesson.ReadPassword), kPasswordWidth);
  writer.FixedText(Trimmed(lesson.EditPassword), kPasswordWidth);
  writer.FixedText(Trimmed(lesson.Author), kTextWidth);
}

void WriteItems(RecordWriter& writer, const std::vector<LessonItem>& items) {
  writer.Number<qint16>(kDimensions);
  writer.Number<qint32>(std::ssize(items) + 1);
  writer.Number<qint32>(kLowerBound);
  for (const LessonItem& item : items) {
    writer.CountedText(Trimmed(item.ID));
    writer.FixedText(Trimmed(item.Name), kTextWidth);
    writer.CountedText(Trimmed(item.ActionCode));
    writer.Number<quint8>(item.Grade);
    writer.Number<qint16>(item.Minutes);
    writer.Number<quint8>(item.Kind);
    writer.FixedText(Trimmed(item.Description), kTextWidth);
  }
  writer.ZeroBytes(kUnusedSlotSize);
}

}  // namespace

Result<LessonHeader> ReadLessonFile(const QString& path, QByteArray* fingerprint) {
  const Result<QByteArray> bytes = ReadWholeFile(path);
  if (!bytes) return Failure{bytes.Reason()};
  if (fingerprint) *fingerprint = FingerprintOf(*bytes);

  RecordReader reader(*bytes);
  LessonHeader lesson = ReadHeader(reader);
  static const QRegularExpression kVersionForm(R"(^\d+(\.\d+)*$)");
  // Comes before the check for missing bytes, so that a short file of another sort is reported as
  // no lesson rather than as a damaged one. "1.0" and "2" have the form; an empty version does
  // not.
  if (!kVersionForm.match(lesson.Version).hasMatch()) return Failure{kNotALessonMessage};
  if (reader.CutShort()) return Failure{kDamagedMessage};
  if (lesson.Version != LessonHeader::kVersion) return Failure{kWrongVersionMessage};
  std::optional<std::vector<LessonItem>> items = ReadItems(reader);
  if (!items) return Failure{kDamagedMessage};
  lesson.Items = std::move(*items);
  return lesson;
}

Result<> WriteLessonFile(const QString& path, const LessonHeader& lesson, QByteArray* fingerprint) {
  if (IsReadOnlyFile(path)) return Failure{kReadOnlyFileMessage};
  // ReadItems refuses more items than this, so a longer lesson could be written but never opened
  // again.
  if (lesson.Items.size() > LessonHeader::kMostItems) return Failure{"Bài học có quá nhiều dạng toán."};
  RecordWriter writer;
  WriteHeader(writer, lesson);
  WriteItems(writer, lesson.Items);
  Result<> saved = writer.SaveAs(path);
  if (saved && fingerprint) *fingerprint = writer.Fingerprint();
  return saved;
}

}  // namespace quorvia
