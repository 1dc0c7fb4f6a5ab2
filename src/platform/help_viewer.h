#pragma once

#include <QString>

namespace quorvia {

// Shows an HTML file in a window of its own, which stays open and usable beside all others. A second call brings that
// window to the front.
void ShowHelp(const QString& path);

}  // namespace quorvia
