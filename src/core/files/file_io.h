#pragma once

#include <QByteArray>
#include <QString>

#include "core/result.h"

namespace quorvia {

// The content of a regular file. One of more than 64 MiB, which no file of the program comes near, is refused unread.
Result<QByteArray> ReadWholeFile(const QString& path);

// Replaces the file in one step: after a failure it holds what it held before.
Result<> WriteWholeFile(const QString& path, const QByteArray& bytes);

// The same bytes have the same fingerprint, by which the program tells whether something else has written a file since
// it read or wrote it.
QByteArray FingerprintOf(QByteArrayView bytes);
// Of what the file holds now; empty when it cannot be read.
QByteArray FingerprintOfFile(const QString& path);

// Whether the file exists and is marked read-only. The mark binds an administrator too.
bool IsReadOnlyFile(const QString& path);

}  // namespace quorvia
