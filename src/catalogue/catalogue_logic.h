#pragma once

#include <QStringList>

#include <optional>

#include "catalogue/catalogue_file.h"

namespace quorvia {

// The faults in a catalogue's IDs and parent links, each as the text of its message; none when it is sound. Parents
// are looked up only once all IDs are distinct and every entry below level 1 names one.
QStringList CheckCatalogueLogic(const ActionCatalogue& catalogue);

// The form in which IDs compare: trimmed, and without regard to case.
QString IdKey(const QString& id);

// The index of the first entry with that ID. The leading record is no entry.
std::optional<int> FindEntry(const ActionCatalogue& catalogue, const QString& id);

}  // namespace quorvia
