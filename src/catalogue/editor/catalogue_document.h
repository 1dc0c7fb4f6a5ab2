#pragma once

#include <QString>

#include <optional>

#include "catalogue/catalogue_file.h"

namespace quorvia {

// A catalogue file being edited. Its path and its entries change only together, so that a save never writes one
// catalogue over another's file. Entries count from 1, after the leading record.
class CatalogueDocument {
 public:
  const QString& Path() const { return path_; }
  const ActionCatalogue& Records() const { return records_; }
  int RecordCount() const { return static_cast<int>(records_.size()) - 1; }

  // After a failure the document is as it was, except that an empty file, though reported, is opened to be filled.
  Result<> Open(const QString& path);
  // Joins the ten topic files into FullAction.act beside them, which becomes the document.
  Result<> MergeTopicFiles(const QString& app_dir);

  // Each change is written at once, and kept in memory when that fails.
  Result<> Insert(int index, const CatalogueRecord& entry);
  Result<> Replace(int index, const CatalogueRecord& entry);
  Result<> Delete(int index);
  Result<> Swap(int index, int other);

  // The first entry with that ID.
  std::optional<int> Find(const QString& id) const;
  // Why `entry` cannot be stored, in place of entry `replaced` or as a new one.
  std::optional<QString> Objection(const CatalogueRecord& entry, std::optional<int> replaced) const;

  // The ID after the last one of that topic, grade and term.
  QString MakeAutoId(int group, int grade, int term) const;
  // The nearest entry one level up, from entry `index` backwards.
  std::optional<QString> ProposedParent(int index, int level) const;

 private:
  Result<> Save() const { return WriteCatalogueFile(path_, records_); }

  QString path_;
  ActionCatalogue records_ = ActionCatalogue(1);
};

}  // namespace quorvia
