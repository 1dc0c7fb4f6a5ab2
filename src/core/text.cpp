/*
 * Folds text into comparison keys and capitalises captions; simplified() runs last, since removing
 * a lone "." leaves two blanks together.
 */
#include "core/text.h"

namespace quorvia {

QString FoldCase(const QString& text) { return text.normalized(QString::NormalizationForm_C).toCaseFolded(); }

QString NormalizeAnswerText(const QString& text) { return FoldCase(text).remove(u'.').remove(u',').simplified(); }

QString Capitalised(QString text) {
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

}  // namespace quorvia
