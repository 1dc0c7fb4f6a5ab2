/*
 * Holds one catalogue in memory together with the path it is saved to. Open and MergeTopicFiles
 * set both; the four editing methods change the records and then write the entire file through
 * Save. Indexes are not checked here, so callers must pass valid ones. Objection is a separate
 * question that the editing methods do not ask themselves.
 */
#include "catalogue/editor/catalogue_document.h"

#include <QDir>

#include "catalogue/catalogue_logic.h"
#include "catalogue/topics.h"
#include "core/files/tcvn3.h"

namespace quorvia {
namespace {

// False for a missing file or a folder, so those remain plain failures.
bool IsEmptyFile(const QString& path) {
  const QFileInfo file(path);
  return file.isFile() && file.size() == 0;
}

// A path below `folder`, with each name in the letter case in which it exists. Name filters ignore case.
QString ResolvePath(QString folder, const QString& path) {
  for (const QString& name : path.split('/')) {
    const QStringList matches = QDir(folder).entryList({name});
    // An exact match wins over one that differs in case. A name not found stays as given, so a
    // file still to be created gets a usable path.
    folder += '/' + (matches.isEmpty() || matches.contains(name) ? name : matches.front());
  }
  return folder;
}

}  // namespace

Result<> CatalogueDocument::Open(const QString& path) {
  const Result<ActionCatalogue> read = ReadCatalogueFile(path);
  if (read || IsEmptyFile(path)) {
    path_ = path;
    // An empty file becomes a catalogue with just a blank leading record, though the failure is
    // still returned below.
    records_ = read ? *read : ActionCatalogue(1);
  }
  if (!read) return Failure{read.Reason()};
  return {};
}

Result<> CatalogueDocument::MergeTopicFiles(const QString& app_dir) {
  const auto in_folder = [&](const QString& name) { return ResolvePath(app_dir, kTopicFolder + ("/" + name)); };
  ActionCatalogue joined;
  for (const Topic& topic : kTopics) {
    const QString path = in_folder(topic.FileName);
    if (IsEmptyFile(path)) continue;
    const Result<ActionCatalogue> read = ReadCatalogueFile(path);
    // Returning here leaves the document as it was, since path and records change only after the
    // loop.
    if (!read) return Failure{QString("Lỗi: %1: %2").arg(topic.FileName, read.Reason())};
    joined.insert(joined.end(), read->begin(), read->end());
  }
  // Both members must be set before Save, which writes records_ to path_. If saving fails, the
  // joined catalogue stays the document.
  path_ = in_folder("FullAction.act");
  records_ = joined.empty() ? ActionCatalogue(1) : std::move(joined);
  if (const Result<> saved = Save(); !saved) return Failure{"Lỗi: " + saved.Reason()};
  return {};
}

// The new entry goes before `index`; RecordCount() + 1 appends it. Index 0 would displace the
// leading record.
Result<> CatalogueDocument::Insert(int index, const CatalogueRecord& entry) {
  records_.insert(records_.begin() + index, entry);
  return Save();
}

Result<> CatalogueDocument::Replace(int index, const CatalogueRecord& entry) {
  records_[index] = entry;
  return Save();
}

Result<> CatalogueDocument::Delete(int index) {
  records_.erase(records_.begin() + index);
  return Save();
}

Result<> CatalogueDocument::Swap(int index, int other) {
  std::swap(records_[index], records_[other]);
  return Save();
}

std::optional<int> CatalogueDocument::Find(const QString& id) const { return FindEntry(records_, id); }

std::optional<QString> CatalogueDocument::Objection(const CatalogueRecord& entry, std::optional<int> replaced) const {
  // An entry may keep its own ID, even in another letter case; otherwise Find would report it as
  // its own duplicate.
  const bool keeps_id = replaced && IdKey(records_[*replaced].ID) == IdKey(entry.ID);
  // The conditions are all evaluated here, and the first that holds gives the message, so the
  // order of rows sets their priority.
  const std::pair<bool, const char*> checks[] = {
      {entry.Group == 0, "Bạn chưa chọn Group"},
      {entry.L == 0, "Bạn chưa chọn Class"},
      {entry.K == 0, "Bạn chưa chọn Học kì"},
      {entry.ID.isEmpty(), "Bạn chưa nhập ID"},
      {entry.Level > 1 && entry.PrevID.isEmpty(), "Bạn chưa nhập PrevID"},
      {entry.Name.isEmpty(), "Bạn chưa nhập Name"},
      {entry.Path.isEmpty(), "Bạn chưa nhập Path"},
      {entry.IsAction() && entry.ActionID.isEmpty(), "Bạn chưa nhập ActionID"},
      {!keeps_id && Find(entry.ID), "ID này đã tồn tại trong danh sách, bạn hãy nhập ID khác!"},
      {!FitsTcvn3(entry.ID + entry.PrevID + entry.Name + entry.Path + entry.ActionID + entry.Notes),
       "Có kí tự không lưu được bằng bảng mã TCVN3"},
  };
  for (const auto& [fails, text] : checks) {
    if (fails) return text;
  }
  return std::nullopt;
}

QString CatalogueDocument::MakeAutoId(int group, int grade, int term) const {
  const QString prefix = kTopics.at(group - 1).CodeLetters + QString::number(grade) + QString::number(term);
  // Wider than the int parsed below, so adding 1 to the largest int does not overflow.
  qint64 last_number = 0;
  for (int i = 1; i <= RecordCount(); ++i) {
    const QString id = records_[i].ID.trimmed();
    // The size follows the entry's own topic: its letters plus a digit each for grade and term.
    const int prefix_size = records_[i].Group == 5 || records_[i].Group == 7 ? 4 : 3;  // MO and TQ have two letters
    bool is_number = false;
    const int number = id.mid(prefix_size).toInt(&is_number);
    // The last match in file order counts, not the largest number. With prefix MO21, a last match
    // of MO2107 reads as 7 and gives MO218; without a match the number is 1.
    if (id.left(prefix_size) == prefix && is_number) last_number = number;
  }
  return prefix + QString::number(last_number + 1);
}

std::optional<QString> CatalogueDocument::ProposedParent(int index, int level) const {
  // The search includes `index` itself and stops at 1, so the leading record is never proposed.
  // For level 3 it takes the nearest level 2 entry.
  for (int i = index; i >= 1; --i) {
    if (records_[i].Level == level - 1) return records_[i].ID.trimmed();
  }
  return std::nullopt;
}

}  // namespace quorvia
