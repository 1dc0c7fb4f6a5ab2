#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace quorvia {

// The folder that the teacher chooses, ending in a separator; nothing when the window is cancelled.
std::optional<QString> ChooseFolder(QWidget* parent);

}  // namespace quorvia
