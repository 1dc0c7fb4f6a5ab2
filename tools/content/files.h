#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace quorvia::content {

struct ContentError : std::runtime_error {
  explicit ContentError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

QByteArray ReadFile(const QString& path);
// Makes the folders on the way.
void WriteFile(const QString& path, const QByteArray& bytes);

}  // namespace quorvia::content
