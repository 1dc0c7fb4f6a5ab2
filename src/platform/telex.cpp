#include "platform/telex.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace quorvia {
namespace {

constexpr QStringView kToneKeys = u"sfrxj";
constexpr QStringView kToneMarks = u"\u0301\u0300\u0309\u0303\u0323";
constexpr QChar kCircumflex = u'\u0302';
constexpr QChar kBreve = u'\u0306';
constexpr QChar kHorn = u'\u031B';
constexpr QChar kStroke = u'\u0335';

struct Letter {
  QChar Base;  // small, and without marks
  bool IsCapital = false;
  QChar Shape;  // the circumflex, breve, horn or stroke; null for none

  static Letter Typed(QChar key) { return {key.toLower(), key.isUpper()}; }
  bool IsOneOf(QStringView bases) const { return bases.contains(Base); }
  bool IsVowel() const { return IsOneOf(u"aeiouy"); }
};

// A word taken apart into its letters and its one tone, which finds its place anew whenever the word is written.
class Syllable {
 public:
  explicit Syllable(const QString& word) {
    for (const QChar part : word.normalized(QString::NormalizationForm_D)) {
      if (kToneMarks.contains(part)) {
        tone_ = part;
      } else if (part.isMark() && !letters_.empty()) {
        letters_.back().Shape = part;
      } else {
        letters_.push_back(part.toLower() == u'đ' ? Letter{u'd', part.isUpper(), kStroke} : Letter::Typed(part));
      }
    }
  }

  void Type(QChar key) {
    if (TypeAsMark(key)) return;
    letters_.push_back(Letter::Typed(key));
    // Within a word, "uo" has both horns or none.
    const int u = FindVowels(u"uo");
    if (u >= 0 && u + 2 < Size() && (letters_[u].Shape == kHorn || letters_[u + 1].Shape == kHorn)) {
      letters_[u].Shape = letters_[u + 1].Shape = kHorn;
    }
  }

  QString Text() const {
    QString text;
    for (int i = 0; i < Size(); ++i) {
      const Letter& letter = letters_[i];
      const QChar base = letter.Shape == kStroke ? u'đ' : letter.Base;
      text += letter.IsCapital ? base.toUpper() : base;
      if (!letter.Shape.isNull() && letter.Shape != kStroke) text += letter.Shape;
      if (!tone_.isNull() && i == ToneBearer()) text += tone_;
    }
    return text.normalized(QString::NormalizationForm_C);
  }

  // A consonant that begins syllables, one run of vowels and the beginning of a consonant that ends them, or the
  // beginning of a consonant alone. The "u" of "qu" and the "i" of "gi" belong to the first consonant.
  bool MayBeSyllable() const {
    static const QStringList kOpenings{"",   "b",   "c",  "ch", "d",  "g", "gh", "gi", "h", "k", "kh", "l",  "m", "n",
                                       "ng", "ngh", "nh", "p",  "ph", "q", "qu", "r",  "s", "t", "th", "tr", "v", "x"};
    static const QStringList kClosings{"", "c", "ch", "m", "n", "ng", "nh", "p", "t"};
    const auto [begin, end] = Vowels();
    QString opening;
    QString closing;
    for (int i = 0; i < begin; ++i) opening += letters_[i].Base;
    for (int i = end; i < Size(); ++i) closing += letters_[i].Base;
    if (begin == end) {
      return std::ranges::any_of(kOpenings, [&](const QString& known) { return known.startsWith(closing); });
    }
    return kOpenings.contains(opening) &&
           std::ranges::any_of(kClosings, [&](const QString& known) { return known.startsWith(closing); });
  }

  QString Keys() const {
    QString keys;
    for (const Letter& letter : letters_) {
      keys += letter.IsCapital ? letter.Base.toUpper() : letter.Base;
      if (!letter.Shape.isNull()) keys += letter.Shape == kBreve || letter.Shape == kHorn ? u'w' : letter.Base;
    }
    return tone_.isNull() ? keys : keys + kToneKeys[kToneMarks.indexOf(tone_)];
  }

 private:
  struct Span {
    int Begin;
    int End;
  };

  int Size() const { return static_cast<int>(letters_.size()); }

  // The word's last run of vowels. The "u" of "qu", and the "i" of "gi" before a vowel, belong to the consonant.
  Span Vowels() const {
    int end = Size();
    while (end > 0 && !letters_[end - 1].IsVowel()) --end;
    int begin = end;
    while (begin > 0 && letters_[begin - 1].IsVowel()) --begin;
    if (begin > 0 && end - begin > 1) {
      const QString opening = QString(letters_[begin - 1].Base) + letters_[begin].Base;
      if (opening == "qu" || opening == "gi") ++begin;
    }
    return {begin, end};
  }

  // Where these bases stand among the vowels, or -1.
  int FindVowels(QStringView bases) const {
    const auto [begin, end] = Vowels();
    QString vowels;
    for (int i = begin; i < end; ++i) vowels += letters_[i].Base;
    const qsizetype at = vowels.indexOf(bases);
    return at < 0 ? -1 : begin + static_cast<int>(at);
  }

  // The last vowel with a shape; else the last vowel before a closing consonant; else the last but one.
  int ToneBearer() const {
    const auto [begin, end] = Vowels();
    for (int i = end - 1; i >= begin; --i) {
      if (!letters_[i].Shape.isNull()) return i;
    }
    return end < Size() ? end - 1 : std::max(begin, end - 2);
  }

  // False when the key is to be written as a letter.
  bool TypeAsMark(QChar typed) {
    const QChar key = typed.toLower();
    const bool has_vowel = Vowels().End > 0;
    if (kToneKeys.contains(key)) return has_vowel && Toggle(tone_, kToneMarks[kToneKeys.indexOf(key)]);
    if (key == u'z') return !std::exchange(tone_, {}).isNull();
    if (key == u'd') return Size() > 0 && letters_[0].Base == key && Toggle(letters_[0].Shape, kStroke);
    if (key == u'w' && has_vowel) return TypeHornOrBreve();
    if (key == u'w') {
      letters_.push_back({u'u', typed.isUpper(), kHorn});
      return true;
    }
    return QStringView(u"aeo").contains(key) && TypeCircumflex(key);
  }

  bool TypeCircumflex(QChar base) {
    const auto [begin, end] = Vowels();
    // Only i, u and y can follow a vowel with a circumflex.
    int at = end - 1;
    while (at > begin && letters_[at].IsOneOf(u"iuy")) --at;
    return at >= 0 && letters_[at].Base == base && Toggle(letters_[at].Shape, kCircumflex);
  }

  bool TypeHornOrBreve() {
    if (const int u = FindVowels(u"uo"); u >= 0) {
      const bool marked = Toggle(letters_[u + 1].Shape, kHorn);
      if (u + 2 < Size() || !marked) letters_[u].Shape = letters_[u + 1].Shape;
      return marked;
    }
    for (const QStringView base : {u"u", u"a", u"o"}) {
      if (const int at = FindVowels(base); at >= 0) return Toggle(letters_[at].Shape, base == u"a" ? kBreve : kHorn);
    }
    return false;
  }

  // True when the mark was put on, false when it was taken back.
  static bool Toggle(QChar& place, QChar mark) {
    place = place == mark ? QChar() : mark;
    return !place.isNull();
  }

  std::vector<Letter> letters_;
  QChar tone_;
};

}  // namespace

QString ComposeTelex(const QString& text, QChar key) {
  if (!key.isLetter() || key.unicode() > u'z') return (text + key).normalized(QString::NormalizationForm_C);
  qsizetype word_start = text.size();
  while (word_start > 0 && text[word_start - 1].isLetter()) --word_start;
  Syllable word(text.mid(word_start));
  word.Type(key);
  return text.left(word_start) + word.Text();
}

bool MayBeVietnamese(const QString& word) { return Syllable(word).MayBeSyllable(); }

QString ComposeTelexInVietnamese(const QString& text, QChar key, QString& keys) {
  qsizetype word_start = text.size();
  while (word_start > 0 && text[word_start - 1].isLetter()) --word_start;
  const QString word = text.mid(word_start);
  const auto shown = [](const QString& typed) {
    QString composed;
    for (const QChar typed_key : typed) composed = ComposeTelex(composed, typed_key);
    return MayBeVietnamese(composed) ? composed : typed;
  };
  if (!key.isLetter() || key.unicode() > u'z') {
    keys.clear();
    return ComposeTelex(text, key);
  }
  if (shown(keys) != word) keys = TelexKeys(word);
  keys += key;
  return text.left(word_start) + shown(keys);
}

QString TelexKeys(const QString& text) {
  // Each run of letters is a syllable, whose tone is typed after it and before any sign that follows.
  QString keys;
  for (qsizetype start = 0, end = 0; start < text.size(); start = end) {
    const bool is_word = text[start].isLetter();
    for (end = start; end < text.size() && text[end].isLetter() == is_word;) ++end;
    const QString run = text.mid(start, end - start);
    keys += is_word ? Syllable(run).Keys() : run;
  }
  return keys;
}

}  // namespace quorvia
