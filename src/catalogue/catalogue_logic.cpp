/*
 * Compares catalogue entries by a normalised ID, to find one or to check the whole tree. Loops
 * start at 1 because element 0 is not an entry, so a catalogue with nothing else has no faults.
 */
#include "catalogue/catalogue_logic.h"

#include <map>

#include "core/text.h"

namespace quorvia {

QString IdKey(const QString& id) { return FoldCase(id.trimmed()); }

std::optional<int> FindEntry(const ActionCatalogue& catalogue, const QString& id) {
  const QString key = IdKey(id);
  for (int entry = 1; entry < std::ssize(catalogue); ++entry) {
    if (IdKey(catalogue[entry].ID) == key) return entry;
  }
  return std::nullopt;
}

QStringList CheckCatalogueLogic(const ActionCatalogue& catalogue) {
  const int last = static_cast<int>(catalogue.size()) - 1;
  std::map<QString, std::vector<int>> entries_by_id;
  for (int i = 1; i <= last; ++i) entries_by_id[IdKey(catalogue[i].ID)].push_back(i);

  QStringList faults;
  for (int i = 1; i <= last; ++i) {
    for (const int twin : entries_by_id[IdKey(catalogue[i].ID)]) {
      // Looking only at later twins reports each pair once: entries 2, 5 and 9 with one ID give
      // 2-5, 2-9 and 5-9.
      if (twin > i) faults << QString("Lỗi logic: trùng ID giữa bản ghi %1 và %2").arg(i).arg(twin);
    }
    if (catalogue[i].Level > 1 && catalogue[i].PrevID.trimmed().isEmpty()) {
      const QString entry = i == last ? "cuối" : QString::number(i);
      faults << "Lỗi logic: bản ghi " + entry + " có level > 1 nhưng PrevID rỗng";
    }
  }
  if (!faults.isEmpty()) return faults;

  for (int i = 1; i <= last; ++i) {
    const auto one_level_up = [&](int parent) { return catalogue[parent].Level == catalogue[i].Level - 1; };
    // An unknown parent yields an empty list, for which none_of is true. A parent of the wrong
    // level fails too, such as a level 1 parent for a level 3 entry. The parent may stand after
    // its child.
    if (catalogue[i].Level > 1 && std::ranges::none_of(entries_by_id[IdKey(catalogue[i].PrevID)], one_level_up)) {
      faults << QString("Lỗi logic: PrevID của bản ghi %1 không tồn tại.").arg(i);
    }
  }
  return faults;
}

}  // namespace quorvia
