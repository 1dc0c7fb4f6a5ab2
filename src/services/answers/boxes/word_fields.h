#pragma once

#include "services/answers/boxes/fields.h"

namespace quorvia {

// The rules of a box for words, in which letter case, extra blanks, "." and "," do not matter.
BoxRules WordRules(const QString& expected, int max_length);

// The rules of a box for the reading of a number, which also takes the words that class writes alike (ReadingKey).
BoxRules ReadingRules(const QString& reading, int max_length);

// Fields that take Vietnamese words, typed in Telex or through the system's input method.
class WordFields : public Fields {
 public:
  explicit WordFields(const QString& refused = kDigits) : Fields(Advance::Never), refused_(refused) {}

  bool TakesWords() const override { return true; }
  void TypeCharacter(QChar character) override;
  void TypeComposed(const QString& text, const QString& draft) override;

 protected:
  QString SpoiledEntry(int index) const override { return RightEntry(index).chopped(1); }
  void Enter(Hand& hand, const QString& entry) const override;

 private:
  bool Takes(QChar character) const { return !refused_.contains(character) && Current().Accepted(character); }
  QString BeforeCaret() const { return Current().Text().left(Current().Caret()); }
  // Writes what the box takes of a text, and returns that.
  QString Insert(const QString& text);

  QString refused_;
  QString draft_;  // stands before the caret until the input method replaces it
};

}  // namespace quorvia
