#pragma once

#include <QString>

#include <vector>

#include "core/result.h"

namespace quorvia {

// One entry of the catalogue: a heading, or an exercise type that a lesson can name.
struct CatalogueRecord {
  static constexpr int kNameWidth = 255;
  static constexpr int kPrevIdWidth = 6;

  QString ID;  // unique without regard to case
  QString Name;
  int Group = 0;   // the topic, 1 to 10
  int Level = 0;   // the depth in the topic's tree, 1 to 3
  QString PrevID;  // the parent's ID; empty at level 1
  int Type = 0;    // 0 a heading, 1 a single action, 2 a complex action
  QString ActionID;
  QString Path;  // guidance that the picker shows
  int L = 0;     // the grade
  int K = 0;     // the term
  QString Notes;

  bool IsAction() const { return Type != 0; }
  bool operator==(const CatalogueRecord&) const = default;
};

// The records in file order. Element 0 is a leading record that is kept but never listed.
using ActionCatalogue = std::vector<CatalogueRecord>;

// The catalogue in use, below the program folder.
inline constexpr char kCatalogueFile[] = "Common/Data/FullAction.act";

// A last record that is cut short is dropped, which sets `warning`; a file without one whole record is a failure. Name
// and PrevID come without their padding. The warning and the reason of a failure, here and in writing, are the whole
// text of their message.
Result<ActionCatalogue> ReadCatalogueFile(const QString& path, QString* warning = nullptr);
// Replaces the file in one step. Name and PrevID are cut to their widths.
Result<> WriteCatalogueFile(const QString& path, const ActionCatalogue& catalogue);

}  // namespace quorvia
