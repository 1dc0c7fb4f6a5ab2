#include "core/files/tcvn3.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace quorvia {
namespace {

using namespace std::string_view_literals;

// There are more Vietnamese letters than codes above ASCII, so twelve capitals take the place of control characters.
constexpr std::u16string_view kLowCodes =
    u"\0ÚỤ\3ỪỬỮ\7\10\11\12\13\14\15\16\17"    // 0x00
    u"\20ỨỰỲỶỸÝỴ\30\31\32\33\34\35\36\37"sv;  // 0x10

constexpr std::size_t kFirstHighCode = 0x80;
constexpr std::u16string_view kHighCodes =
    u"ÀẢÃÁẠẶẬÈẺẼÉẸỆÌỈĨ"                           // 0x80
    u"ÍỊÒỎÕÓỌỘỜỞỠỚỢÙỦŨ"                           // 0x90
    u"\u00A0ĂÂÊÔƠƯĐăâêôơưđẰ"                      // 0xA0
    u"\u0300\u0309\u0303\u0301\u0323àảãáạẲằẳẵắẴ"  // 0xB0
    u"ẮẦẨẪẤỀặầẩẫấậèỂẻẽ"                           // 0xC0
    u"éẹềểễếệìỉỄẾỒĩíịò"                           // 0xD0
    u"Ổỏõóọồổỗốộờởỡớợù"                           // 0xE0
    u"ỖủũúụừửữứựỳỷỹýỵỐ";                          // 0xF0

static_assert(kLowCodes.size() == 0x20 && kHighCodes.size() == 0x80);

// The codes of the five tone marks that follow a letter instead of being part of it.
constexpr unsigned char kFirstToneMark = 0xB0;
constexpr unsigned char kLastToneMark = 0xB4;
static_assert(kHighCodes[kFirstToneMark - kFirstHighCode] == u'\u0300' &&
              kHighCodes[kLastToneMark - kFirstHighCode] == u'\u0323');

QChar CharacterOf(unsigned char code) {
  if (code < kLowCodes.size()) return kLowCodes[code];
  if (code >= kFirstHighCode) return kHighCodes[code - kFirstHighCode];
  return QChar(code);
}

std::optional<char> CodeOf(QChar character) {
  const char16_t unit = character.unicode();
  if (unit >= kLowCodes.size() && unit < kFirstHighCode) return static_cast<char>(unit);
  if (const auto at = kHighCodes.find(unit); at != kHighCodes.npos) return static_cast<char>(kFirstHighCode + at);
  if (const auto at = kLowCodes.find(unit); at != kLowCodes.npos) return static_cast<char>(at);
  return std::nullopt;
}

// A letter without a code of its own, such as "ǹ", is spelt as its base and a separate tone mark.
std::optional<QByteArray> CodesOf(QChar character) {
  if (const std::optional<char> code = CodeOf(character)) return QByteArray(1, *code);
  if (character.decompositionTag() != QChar::Canonical) return std::nullopt;
  QByteArray codes;
  for (const QChar part : character.decomposition()) {
    const std::optional<QByteArray> part_codes = CodesOf(part);
    if (!part_codes) return std::nullopt;
    codes += *part_codes;
  }
  return codes;
}

// A letter and its marks; a mark beyond these is composed apart, so that no run of marks takes long.
constexpr qsizetype kLongestLetter = 32;

// A combining mark, the second half of a surrogate pair, or a vowel or final consonant of Hangul.
bool JoinsLetterBefore(QChar character) {
  const char16_t unit = character.unicode();
  return character.isMark() || character.isLowSurrogate() || (unit >= 0x1160 && unit <= 0x11FF);
}

// Whether composing changes the character even on its own, as it does the Angstrom sign "Å" (U+212B).
bool ChangesAlone(QChar character) {
  static const std::vector<bool> changes = [] {
    std::vector<bool> table(0x10000);
    for (char32_t unit = 0; unit < table.size(); ++unit) {
      const QString alone(QChar(static_cast<char16_t>(unit)));
      if (alone[0].decompositionTag() == QChar::Canonical) {
        table[unit] = alone.normalized(QString::NormalizationForm_C) != alone;
      }
    }
    return table;
  }();
  return changes[character.unicode()];
}

}  // namespace

QString Compose(const QString& text) {
  // Qt composes a whole text at once, in time that grows with the square of its length once a single letter needs
  // work. Each letter is composed with the marks that follow it instead; only those letters can change.
  QString composed;
  qsizetype copied = 0;  // the text before this is in `composed`
  for (qsizetype start = 0, end = 0; start < text.size(); start = end) {
    end = start + 1;
    while (end < text.size() && end - start < kLongestLetter && JoinsLetterBefore(text[end])) ++end;
    const QStringView letter = QStringView(text).sliced(start, end - start);
    if (letter.size() == 1 && !ChangesAlone(letter[0])) continue;
    const QString normal = letter.toString().normalized(QString::NormalizationForm_C);
    if (normal == letter) continue;
    composed.reserve(text.size());
    composed.append(QStringView(text).sliced(copied, start - copied)).append(normal);
    copied = end;
  }
  return copied == 0 ? text : composed.append(QStringView(text).sliced(copied));
}

bool FitsTcvn3(const QString& text) {
  return std::ranges::all_of(Compose(text), [](QChar character) { return CodesOf(character).has_value(); });
}

qsizetype Tcvn3Size(QChar character) {
  const std::optional<QByteArray> codes = CodesOf(character);
  return codes ? codes->size() : 1;
}

QByteArray ToTcvn3(const QString& text) {
  const QString composed = Compose(text);
  QByteArray bytes;
  bytes.reserve(composed.size());
  for (const QChar character : composed) {
    const std::optional<char> code = CodeOf(character);
    code ? bytes.append(*code) : bytes.append(CodesOf(character).value_or("?"));
  }
  return bytes;
}

QString FromTcvn3(QByteArrayView bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  bool has_separate_marks = false;
  std::ranges::transform(bytes, text.begin(), [&](const char signed_code) {
    const auto code = static_cast<unsigned char>(signed_code);
    has_separate_marks |= code >= kFirstToneMark && code <= kLastToneMark;
    return CharacterOf(code);
  });
  // A file may spell a letter as its base and a separate tone mark; every other letter is composed already.
  return has_separate_marks ? Compose(text) : text;
}

}  // namespace quorvia
