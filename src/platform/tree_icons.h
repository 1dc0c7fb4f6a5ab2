#pragma once

#include <QIcon>

// The small pictures of the trees in forms.
namespace quorvia {

inline constexpr int kTreeIconPixels = 24;

// It stands open while its node is expanded.
QIcon FolderIcon(QColor colour);
QIcon PlayIcon();

}  // namespace quorvia
