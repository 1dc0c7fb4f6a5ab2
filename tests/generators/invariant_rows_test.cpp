#include <QDir>
#include <QRegularExpression>

#include <ranges>
#include <set>

#include "core/source_place.h"
#include "generators/invariants.h"
#include "support/testing.h"

namespace quorvia {
namespace {

// Whether a text in quotes holds codes alone, each with a digit.
bool HoldsCodesAlone(const QString& text) {
  static const QRegularExpression code(R"(^\w*\d\w*$)");
  const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
  return !words.isEmpty() && std::ranges::all_of(words, [](const QString& w) { return code.match(w).hasMatch(); });
}

// The lists of codes that the files of invariants (those that define an `InvariantFamily`) write out, each with the
// places that write it: the texts in quotes, outside comments, that hold codes alone, each with a digit. A list may go
// on in the texts that follow it on the next lines, each of whole codes.
std::map<QString, QStringList> WrittenCodeLists() {
  static const QRegularExpression texts(R"re("(?:[^"\\\n]|\\.)*"(?:\s*"(?:[^"\\\n]|\\.)*")*)re");
  static const QRegularExpression quoted(R"re("((?:[^"\\\n]|\\.)*)")re");
  std::map<QString, QStringList> written;
  const QDir folder(QUORVIA_INVARIANTS_DIR);
  for (const QString& name : folder.entryList({"*.cpp", "*.h"}, QDir::Files)) {
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    if (!lines.join(u'\n').contains("const InvariantFamily ")) continue;
    for (QString& line : lines) line = WithoutComment(line);
    const QString code = lines.join(u'\n');
    for (const QRegularExpressionMatch& match : texts.globalMatch(code)) {
      QStringList pieces;
      for (const QRegularExpressionMatch& piece : quoted.globalMatch(match.captured())) pieces << piece.captured(1);
      const bool whole_codes = std::ranges::all_of(pieces, HoldsCodesAlone) &&
                               std::ranges::all_of(std::views::iota(qsizetype{1}, pieces.size()), [&](qsizetype i) {
                                 return pieces[i - 1].endsWith(u' ') || pieces[i].startsWith(u' ');
                               });
      if (!whole_codes) continue;
      const qsizetype line = code.left(match.capturedStart()).count(u'\n') + 1;
      written[pieces.join("")].append(name + ':' + QString::number(line));
    }
  }
  return written;
}

// A search for a code finds every row that holds it: each row is added with a list of codes that a line writes out as
// it stands, and each list written out is that of a row, which holds every code of it.
TEST(InvariantRows, WriteOutTheirCodesAsTheyStand) {
  const InvariantTable table = AllInvariants();
  const std::map<QString, QStringList> written = WrittenCodeLists();
  std::set<QString> added;
  for (const auto& [code, rows] : table.ByCode()) {
    for (const Invariant& row : rows) {
      added.insert(row.Codes);
      EXPECT_TRUE(written.contains(row.Codes))
          << "the row \"" << row.Name << "\" of " << code << " holds \"" << row.Codes << "\", which no line writes out";
    }
  }
  for (const auto& [codes, places] : written) {
    EXPECT_TRUE(added.contains(codes)) << places.join(", ") << " writes out \"" << codes << "\", which is no row's";
  }
}

}  // namespace
}  // namespace quorvia
