/*
 * Turns a catalogue file into records and back. ReadRecord and WriteRecord define the same byte
 * layout, field by field, so a change to one needs the same change in the other. Records follow
 * one another without a count, and reading goes on until the data ends.
 */
#include "catalogue/catalogue_file.h"

#include "core/files/file_io.h"
#include "core/files/record_io.h"

namespace quorvia {
namespace {

// Braced initialisers are evaluated from left to right, so the order of these fields is the order
// of reading in the file.
CatalogueRecord ReadRecord(RecordReader& reader) {
  return {
      .ID = reader.CountedText(),
      .Name = reader.FixedText(CatalogueRecord::kNameWidth),
      .Group = reader.Number<quint8>(),
      .Level = reader.Number<quint8>(),
      .PrevID = reader.FixedText(CatalogueRecord::kPrevIdWidth),
      .Type = reader.Number<quint8>(),
      .ActionID = reader.CountedText(),
      .Path = reader.CountedText(),
      .L = reader.Number<quint8>(),
      .K = reader.Number<quint8>(),
      .Notes = reader.CountedText(),
  };
}

void WriteRecord(RecordWriter& writer, const CatalogueRecord& record) {
  writer.CountedText(record.ID);
  writer.FixedText(record.Name, CatalogueRecord::kNameWidth);
  writer.Number<quint8>(record.Group);
  writer.Number<quint8>(record.Level);
  writer.FixedText(record.PrevID, CatalogueRecord::kPrevIdWidth);
  writer.Number<quint8>(record.Type);
  writer.CountedText(record.ActionID);
  writer.CountedText(record.Path);
  writer.Number<quint8>(record.L);
  writer.Number<quint8>(record.K);
  writer.CountedText(record.Notes);
}

Failure ReadFailure(const QString& reason) { return {"Lỗi đọc tệp ActionList: " + reason}; }

}  // namespace

Result<ActionCatalogue> ReadCatalogueFile(const QString& path, QString* warning) {
  const Result<QByteArray> bytes = ReadWholeFile(path);
  if (!bytes) return ReadFailure(bytes.Reason());

  RecordReader reader(*bytes);
  ActionCatalogue catalogue;
  while (!reader.AtEnd() && !reader.CutShort()) catalogue.push_back(ReadRecord(reader));
  // Data that ends inside a record leaves that partial record last. Of three records with the
  // third cut, two remain and a warning is given; a single cut record leaves none, which is a
  // failure.
  if (reader.CutShort()) catalogue.pop_back();
  if (catalogue.empty()) return ReadFailure("Tệp không có bản ghi nào.");
  if (reader.CutShort() && warning) *warning = ReadFailure("Tệp bị mất phần cuối nên thiếu một số dạng bài.").Reason;
  return catalogue;
}

Result<> WriteCatalogueFile(const QString& path, const ActionCatalogue& catalogue) {
  // The records, the leading one included, are gathered in the writer before SaveAs is given the
  // path.
  RecordWriter writer;
  for (const CatalogueRecord& record : catalogue) WriteRecord(writer, record);
  if (const Result<> saved = writer.SaveAs(path); !saved) return Failure{"Lỗi ghi tệp ActionList: " + saved.Reason()};
  return {};
}

}  // namespace quorvia
