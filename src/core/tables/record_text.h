#pragma once

#include <QString>
#include <QStringList>

// The text format of the data tables: a record a line, its fields separated by "|". A comma also ends a record, so a
// line that holds one stands in double quotes. There are no headers and no comments.
namespace quorvia {

// The records of a table, leaving out empty ones.
QStringList SplitRecordTexts(const QString& table);

// Removes the blanks at both ends, and then every tab.
QString TrimTabs(QString field);

}  // namespace quorvia
