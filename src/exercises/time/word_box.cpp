/*
 * Turns the number of a keypad key into a word, and a word back into its key, through two lists in
 * which a word's index is its key. A pressed key writes the whole word into the current box, and a
 * demonstrating hand looks the word up in reverse to find the key to click.
 */
#include "exercises/time/word_box.h"

#include "core/text.h"
#include "core/time/calendar.h"
#include "platform/media/movie.h"

namespace quorvia {
namespace {

const QStringList kWeekdayKeys{"Thứ hai", "Thứ ba", "Thứ tư", "Thứ năm", "Thứ sáu", "Thứ bảy", "Chủ nhật"};
const QStringList kYesOrNoKeys{"Có", "Không"};

}  // namespace

QString WordOfKey(WordKeys keys, const QString& command) {
  bool is_number = false;
  const int key = command.toInt(&is_number);
  if (!is_number) return {};
  if (keys == WordKeys::YesOrNo) return kYesOrNoKeys[key == 0 ? 0 : 1];
  return key >= 0 && key < kWeekdayKeys.size() ? kWeekdayKeys[key] : QString();
}

BoxRules WeekdayRules(const QString& expected, int max_length) {
  BoxRules rules = WordRules(expected, max_length);
  // The key is worked out once from the expected word, so spellings with the same weekday key
  // count as equal.
  rules.Matches = [key = WeekdayKey(expected)](const QString& text) { return WeekdayKey(text) == key; };
  return rules;
}

void WordBox::KeypadKey(const QString& command) {
  if (command == kEraseKey) return WordFields::KeypadKey(command);
  if (const QString word = WordOfKey(keys_, command); !word.isEmpty()) Current().SetText(word);
}

QString WordBox::KeyOf(const QString& word) const {
  const QStringList& words = keys_ == WordKeys::Weekdays ? kWeekdayKeys : kYesOrNoKeys;
  for (int key = 0; key < words.size(); ++key) {
    if (NormalizeAnswerText(words[key]) == NormalizeAnswerText(word)) return QString::number(key);
  }
  return {};
}

// Another word of the keypad, so that a spoiled answer can be given by either hand.
QString WordBox::SpoiledEntry(int index) const {
  const QStringList& words = keys_ == WordKeys::Weekdays ? kWeekdayKeys : kYesOrNoKeys;
  const QString key = KeyOf(RightEntry(index));
  // The remainder wraps round the list: after "Chủ nhật", key 6, comes (6 + 1) % 7 = 0, "Thứ hai".
  return words[(key.toInt() + 1) % words.size()];
}

void WordBox::Enter(Hand& hand, const QString& entry) const {
  const QString key = KeyOf(entry);
  // A word without a key is typed, even by a hand that prefers the mouse.
  hand.PrefersMouse() && !key.isEmpty() ? hand.ClickKeypad(key) : WordFields::Enter(hand, entry);
}

}  // namespace quorvia
