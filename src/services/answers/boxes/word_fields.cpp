/*
 * Compares words by a normalised key and takes them typed in Telex or composed by an input method.
 * A typed key may rewrite the text before the caret, while composed text goes in through Insert.
 * draft_ holds the unsettled part between calls.
 */
#include "services/answers/boxes/word_fields.h"

#include "core/text.h"
#include "core/words/number_words.h"
#include "platform/telex.h"

namespace quorvia {

BoxRules WordRules(const QString& expected, int max_length) {
  return {.Expected = expected,
          .Accepts{},
          .MaxLength = max_length,
          .Matches = [key = NormalizeAnswerText(expected)](const QString& text) {
            return NormalizeAnswerText(text) == key;
          }};
}

BoxRules ReadingRules(const QString& reading, int max_length) {
  BoxRules rules = WordRules(reading, max_length);
  rules.Matches = [key = ReadingKey(reading)](const QString& text) { return ReadingKey(text) == key; };
  return rules;
}

void WordFields::TypeCharacter(QChar character) {
  if (!Takes(character)) return;
  draft_.clear();
  AnswerBox& box = Current();
  // A second "a" after "a" gives "â", which is no longer than before and so needs no room.
  const QString composed = ComposeTelex(BeforeCaret(), character);
  // A mark needs no room, so even a full box takes it.
  if (composed.size() == box.Caret() || !box.IsFull()) box.Replace(0, box.Caret(), composed);
}

void WordFields::TypeComposed(const QString& text, const QString& draft) {
  if (!text.isEmpty() || !draft.isEmpty()) EmptyReplaced();
  // The old draft is removed where it still stands before the caret; elsewhere it stays as
  // ordinary text.
  if (const int length = static_cast<int>(draft_.size()); length > 0 && BeforeCaret().endsWith(draft_)) {
    Current().Replace(Current().Caret() - length, length, {});
  }
  Insert(text);
  // Keeps what was written, not what was offered, or the next call would not find it before the
  // caret.
  draft_ = Insert(draft);
}

QString WordFields::Insert(const QString& text) {
  QString written;
  // In composed form a letter and its mark are one character, where such a character exists, and
  // take one place.
  for (const QChar character : text.normalized(QString::NormalizationForm_C)) {
    if (!character.isPrint() || !Takes(character) || Current().IsFull()) continue;
    Current().Replace(Current().Caret(), 0, character);
    written += character;
  }
  return written;
}

void WordFields::Enter(Hand& hand, const QString& entry) const { hand.Enter(TelexKeys(entry)); }

}  // namespace quorvia
