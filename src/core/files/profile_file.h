#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

namespace quorvia {

// The text of a profile file: "[section]" lines, each followed by "key=value" lines. Names match without regard to
// case, and lines that are not set keep their text and their place.
class ProfileFile {
 public:
  explicit ProfileFile(QByteArray bytes = {});

  // Without outer blanks and quotes; empty when the key is missing.
  QString Value(const QString& section, const QString& key) const;
  void SetValue(const QString& section, const QString& key, const QString& value);

  QByteArray Bytes() const;

 private:
  std::optional<qsizetype> FindSection(const QString& section) const;
  qsizetype SectionEnd(qsizetype heading) const;
  std::optional<qsizetype> FindKey(qsizetype heading, const QString& key) const;

  QStringList lines_;
};

}  // namespace quorvia
