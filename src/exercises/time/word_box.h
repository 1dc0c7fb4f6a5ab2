#pragma once

#include "services/answers/boxes/word_fields.h"

namespace quorvia {

// What the keys of a word keypad write.
enum class WordKeys { Weekdays, YesOrNo };

// "Thứ hai" to "Chủ nhật" for the keys "0" to "6"; "Có" for "0" and "Không" for any other key.
QString WordOfKey(WordKeys keys, const QString& command);

// The rules of a box for a weekday, which also takes "thứ 2" to "thứ 7".
BoxRules WeekdayRules(const QString& expected, int max_length);

// One box for a word, typed in Telex or through the input method, or written whole by a key, which replaces whatever
// the box held. The erase key empties it.
class WordBox final : public WordFields {
 public:
  explicit WordBox(WordKeys keys) : WordFields(keys == WordKeys::Weekdays ? QString() : kDigits), keys_(keys) {}

  void KeypadKey(const QString& command) override;

 private:
  QString SpoiledEntry(int index) const override;
  void Enter(Hand& hand, const QString& entry) const override;
  // The key that writes a word; empty when none does.
  QString KeyOf(const QString& word) const;

  WordKeys keys_;
};

}  // namespace quorvia
