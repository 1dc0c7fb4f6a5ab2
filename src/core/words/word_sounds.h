#pragma once

#include <QStringList>

namespace quorvia {

// Every number up to this one has a counting sound of its own.
inline constexpr int kLastCountingSound = 20;

// The names of the sounds that speak a text of number words, in order.
QStringList WordsToSoundNames(const QString& text);

}  // namespace quorvia
