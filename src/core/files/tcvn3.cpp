#include "core/files/tcvn3.h"

#include <algorithm>
#include <optional>
#include <string_view>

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

}  // namespace

QString Compose(const QString& text) { return text.normalized(QString::NormalizationForm_C); }

bool FitsTcvn3(const QString& text) {
  return std::ranges::all_of(Compose(text), [](QChar character) { return CodesOf(character).has_value(); });
}

QByteArray ToTcvn3(const QString& text) {
  QByteArray bytes;
  for (const QChar character : Compose(text)) bytes.append(CodesOf(character).value_or("?"));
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
