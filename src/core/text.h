#pragma once

#include <QString>

namespace quorvia {

// Composed and case-folded, so that texts compare equal whatever their letter case or way of typing tone marks.
QString FoldCase(const QString& text);

// The key by which typed words are compared: FoldCase, without "." and ",", and with single blanks between words.
QString NormalizeAnswerText(const QString& text);

// With its first letter a capital, as a sentence or a caption begins.
QString Capitalised(QString text);

}  // namespace quorvia
