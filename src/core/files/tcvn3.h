#pragma once

#include <QByteArray>
#include <QString>

// The code page of lesson and catalogue files: all of TCVN 5712, one byte a letter, capitals with tone marks included.
namespace quorvia {

// Joins letters and their combining marks (NFC), as some keyboards send them apart.
QString Compose(const QString& text);

// Whether a file can hold every character of the composed text.
bool FitsTcvn3(const QString& text);

// How many codes a file spends on a composed character that fits: one, or more for a letter that is spelt as its base
// and a tone mark, such as "ǹ".
qsizetype Tcvn3Size(QChar character);

// Composes the text first. A character that does not fit becomes "?".
QByteArray ToTcvn3(const QString& text);
QString FromTcvn3(QByteArrayView bytes);

}  // namespace quorvia
