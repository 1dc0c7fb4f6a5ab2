#pragma once

#include <QString>

class QObject;

namespace quorvia {

// Shows an HTML file in a window of its own, which stays open and usable beside all others. A second call brings that
// window to the front. It goes when `owner` does, at the latest.
void ShowHelp(QObject& owner, const QString& path);

}  // namespace quorvia
