/*
 * Holds a profile file as a list of lines and edits it in place, so that untouched lines survive a
 * save. Each Value or SetValue searches afresh: FindSection gives the heading's index, and FindKey
 * looks from there to SectionEnd.
 */
#include "core/files/profile_file.h"

namespace quorvia {
namespace {

bool IsHeading(const QString& line) { return line.trimmed().startsWith(u'['); }

bool SameName(const QString& written, const QString& name) {
  return written.trimmed().compare(name, Qt::CaseInsensitive) == 0;
}

}  // namespace

ProfileFile::ProfileFile(QByteArray bytes) {
  constexpr QByteArrayView kByteOrderMark = "\xEF\xBB\xBF";
  // Every mark is taken off, as a save writes none: one left would hide the first heading until the next save.
  while (bytes.startsWith(kByteOrderMark)) bytes.remove(0, kByteOrderMark.size());
  // Latin-1 brings every byte back unchanged, in whatever encoding someone wrote a comment.
  lines_ = QString::fromLatin1(bytes).remove(u'\r').split(u'\n');
  // The line end that closes the file leaves one empty last line; Bytes puts that line end back.
  if (lines_.back().isEmpty()) lines_.removeLast();
}

QString ProfileFile::Value(const QString& section, const QString& key) const {
  const std::optional<qsizetype> heading = FindSection(section);
  const std::optional<qsizetype> line = heading ? FindKey(*heading, key) : std::nullopt;
  if (!line) return {};
  // Only the first equals sign divides, so "a=b=c" has the value "b=c".
  const QString value = lines_[*line].section(u'=', 1).trimmed();
  // The size test keeps a lone quote from counting as both the opening and the closing one.
  const bool quoted = value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"');
  return quoted ? value.sliced(1).chopped(1) : value;
}

void ProfileFile::SetValue(const QString& section, const QString& key, const QString& value) {
  if (!FindSection(section)) lines_.append(u'[' + section + u']');
  const qsizetype heading = FindSection(section).value();
  if (const std::optional<qsizetype> line = FindKey(heading, key)) {
    // The name keeps its spelling and blanks: "Key =1" becomes "Key =2".
    lines_[*line] = lines_[*line].section(u'=', 0, 0) + u'=' + value;
    return;
  }
  // A new key goes above the blank lines that end its section; the heading, never blank, stops the
  // loop.
  qsizetype end = SectionEnd(heading);
  while (lines_[end - 1].trimmed().isEmpty()) --end;
  lines_.insert(end, key + u'=' + value);
}

QByteArray ProfileFile::Bytes() const { return (lines_.join("\r\n") + "\r\n").toLatin1(); }

std::optional<qsizetype> ProfileFile::FindSection(const QString& section) const {
  for (qsizetype i = 0; i < lines_.size(); ++i) {
    if (IsHeading(lines_[i]) && SameName(lines_[i].section(u'[', 1).section(u']', 0, 0), section)) return i;
  }
  return std::nullopt;
}

qsizetype ProfileFile::SectionEnd(qsizetype heading) const {
  return std::find_if(lines_.begin() + heading + 1, lines_.end(), IsHeading) - lines_.begin();
}

std::optional<qsizetype> ProfileFile::FindKey(qsizetype heading, const QString& key) const {
  for (qsizetype i = heading + 1, end = SectionEnd(heading); i < end; ++i) {
    // A line without an equals sign is compared whole, and of duplicate keys the first counts.
    if (SameName(lines_[i].section(u'=', 0, 0), key)) return i;
  }
  return std::nullopt;
}

}  // namespace quorvia
