#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace quorvia {

// The folder that the teacher chooses, ending in a separator; nothing when the window is cancelled. The window opens
// on `start`, where that is a folder.
std::optional<QString> ChooseFolder(QWidget* parent, const QString& start);

}  // namespace quorvia
