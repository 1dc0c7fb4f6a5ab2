#pragma once

#include <QString>

#include <source_location>

namespace quorvia {

// Where a table of the program lists an entry, taken where the table adds it, so that `quorvia-dev where` reads the
// places of an exercise's pieces from the tables themselves.
using SourcePlace = std::source_location;

// "src/catalogue/menus/menu_tables.cpp:12": the file from the top of the source tree, and the line.
inline QString PlaceText(const SourcePlace& place) {
  const QString file = QString::fromUtf8(place.file_name());
  qsizetype top = -1;
  for (const char* folder : {"src/", "tools/", "tests/"}) {
    const qsizetype at = file.lastIndexOf(QString("/") + folder);
    if (at > top) top = at;
  }
  return (top < 0 ? file : file.mid(top + 1)) + ':' + QString::number(place.line());
}

// A line of the source without its comment, which names no piece: from the first "//" that stands outside a text in
// quotes.
inline QString WithoutComment(const QString& line) {
  bool quoted = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    if (line[i] == u'\\') {
      ++i;
    } else if (line[i] == u'"') {
      quoted = !quoted;
    } else if (!quoted && line.mid(i, 2) == u"//") {
      return line.left(i);
    }
  }
  return line;
}

}  // namespace quorvia
