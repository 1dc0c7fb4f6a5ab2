/*
 * Cuts a table's text into records in one pass and trims single fields. Separators and leading
 * blanks are skipped before each record, so blank lines yield nothing.
 */
#include "core/tables/record_text.h"

#include <algorithm>

namespace quorvia {
namespace {

bool EndsRecord(QChar c) { return c == u',' || c == u'\r' || c == u'\n'; }

}  // namespace

QStringList SplitRecordTexts(const QString& table) {
  const auto end = table.end();
  const auto next_record = [end](auto from) {
    return std::find_if(from, end, [](QChar c) { return c != u' ' && !EndsRecord(c); });
  };
  QStringList records;
  for (auto first = next_record(table.begin()); first != end;) {
    const bool quoted = *first == u'"';
    if (quoted) ++first;
    // A quoted record runs to the next quote, commas and line breaks included; with no closing
    // quote it takes the rest of the table.
    const auto last = quoted ? std::find(first, end, u'"') : std::find_if(first, end, EndsRecord);
    if (first != last) records.append(QString(first, last - first));
    first = next_record(std::find_if(last, end, EndsRecord));
  }
  return records;
}

QString TrimTabs(QString field) {
  while (field.startsWith(u' ')) field.remove(0, 1);
  while (field.endsWith(u' ')) field.chop(1);
  return field.remove(u'\t');
}

}  // namespace quorvia
