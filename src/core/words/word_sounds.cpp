#include "core/words/word_sounds.h"

#include "core/text.h"

namespace quorvia {
namespace {

// A sound is named after its word without the diacritics, except for these.
constexpr std::pair<QStringView, const char*> kOwnNames[] = {{u"một", "mot1"}, {u"mười", "muoi10"}, {u"phần", "phay1"}};

QString SoundName(const QString& word) {
  for (const auto& [named_word, name] : kOwnNames) {
    if (word == named_word) return name;
  }
  return word.normalized(QString::NormalizationForm_D).removeIf([](QChar part) { return part.isMark(); });
}

}  // namespace

QStringList WordsToSoundNames(const QString& text) {
  QStringList names;
  for (const QString& word : NormalizeAnswerText(text).split(u' ', Qt::SkipEmptyParts)) names.append(SoundName(word));
  return names;
}

}  // namespace quorvia
