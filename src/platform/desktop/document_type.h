#pragma once

#include <QString>

#include "core/result.h"

namespace quorvia {

// Tells the user's desktop that lesson files open with this program: a MIME type, an icon and a desktop entry. It only
// adds what is missing, and a desktop entry that starts another program, and goes on after a failure. `icon_file` is an
// SVG.
Result<> RegisterDocumentType(const QString& program_file, const QString& icon_file);

}  // namespace quorvia
