#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <ostream>

// Lets failed expectations show Qt's texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline std::ostream& operator<<(std::ostream& out, const QString& text) { return out << text.toStdString(); }

namespace quorvia {

// The built program folder, with its content. Tests only read it.
inline QString ProgramDir() { return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../bin"); }

}  // namespace quorvia
