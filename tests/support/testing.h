#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <Qt>

#include <array>
#include <ostream>
#include <utility>

// Lets failed expectations show Qt's texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline std::ostream& operator<<(std::ostream& out, const QString& text) { return out << text.toStdString(); }

namespace quorvia {

// The built program folder, with its content. Tests only read it.
inline QString ProgramDir() { return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../bin"); }

// The numbers of five digits or more that a shown text writes without their groups of three, as "100000"; digits that
// follow a letter are a code, as in "MO3219", and those after a decimal comma are no whole number.
inline QStringList UngroupedNumbers(const QString& text) {
  static const QRegularExpression kUngrouped(R"((?<![\p{L}\d]|\d,)\d{5,})");
  QStringList found;
  for (const QRegularExpressionMatch& number : kUngrouped.globalMatch(text)) found << number.captured();
  return found;
}

// The keys with which a pupil puts the caret in a box before typing, with their names.
inline constexpr std::array<std::pair<Qt::Key, const char*>, 5> kCaretKeys{{{Qt::Key_End, "End"},
                                                                            {Qt::Key_Home, "Home"},
                                                                            {Qt::Key_Left, "Left"},
                                                                            {Qt::Key_Right, "Right"},
                                                                            {Qt::Key_Up, "Up"}}};

}  // namespace quorvia
