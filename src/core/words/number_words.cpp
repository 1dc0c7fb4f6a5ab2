#include "core/words/number_words.h"

#include <QStringList>

#include <algorithm>
#include <utility>

#include "core/text.h"

namespace quorvia {
namespace {

constexpr const char* kDigitWords[] = {"không", "một", "hai", "ba", "bốn", "năm", "sáu", "bảy", "tám", "chín"};
constexpr const char* kScaleWords[] = {"", "nghìn", "triệu", "tỉ"};
constexpr int kMillions = 2;
constexpr int kBillions = 3;
constexpr qsizetype kMostDigits = 12;

// Words that class writes for those of NumberToWords, wherever they stand.
constexpr std::pair<QStringView, QStringView> kSameWords[] = {{u"ngàn", u"nghìn"}, {u"lẻ", u"linh"}, {u"tỷ", u"tỉ"}};

// A units digit changes its word after "mười" (5 only) and after "mươi".
QString UnitsWordAfter(int tens, int units) {
  if (units == 5) return "lăm";
  if (tens > 1 && units == 1) return "mốt";
  if (tens > 1 && units == 4) return "tư";
  return kDigitWords[units];
}

QStringList ReadBelowHundred(int value) {
  const int tens = value / 10;
  const int units = value % 10;
  if (tens == 0) return {kDigitWords[units]};
  QStringList words = tens == 1 ? QStringList{"mười"} : QStringList{kDigitWords[tens], "mươi"};
  if (units != 0) words << UnitsWordAfter(tens, units);
  return words;
}

// One group of up to three digits, without its scale word.
QStringList ReadGroup(const QString& group, int scale) {
  const int value = group.toInt();
  const int below_hundred = value % 100;
  if (value == 0 || (scale == kBillions && value < 100)) return ReadBelowHundred(value);
  QStringList words;
  if (group.size() == 3) {
    words << kDigitWords[value / 100] << "trăm";
    if (below_hundred == 0) return words;
    if (below_hundred < 10) words << "linh";
  } else if (group.size() == 2 && value < 10) {
    words << kDigitWords[0];
  }
  return words + ReadBelowHundred(below_hundred);
}

QStringList ReadDigits(QString digits) {
  if (digits.toLongLong() == 0) return QStringList(digits.size(), kDigitWords[0]);
  QStringList words;
  // A zero group is read only while something follows it.
  while (digits.toLongLong() != 0) {
    const int scale = static_cast<int>((digits.size() - 1) / 3);
    QString group = digits.left(digits.size() - 3 * scale);
    digits.remove(0, group.size());
    // Zeros before a single leading digit of millions stand for the billions.
    if (scale == kMillions && words.isEmpty() && group.size() > 1 && group.toInt() > 0 && group.toInt() < 10) {
      words << kDigitWords[0] << kScaleWords[kBillions];
      group = group.right(1);
    }
    words << ReadGroup(group, scale);
    if (scale > 0) words << kScaleWords[scale];
  }
  return words;
}

}  // namespace

QString NumberToWords(const QString& digits) {
  const QString trimmed = digits.trimmed();
  const bool only_digits = std::ranges::all_of(trimmed, [](QChar c) { return c >= u'0' && c <= u'9'; });
  if (trimmed.isEmpty() || trimmed.size() > kMostDigits || !only_digits) return {};
  QString reading = ReadDigits(trimmed).join(u' ');
  reading[0] = reading[0].toUpper();
  return reading;
}

QString NumberToWords(Whole number) { return NumberToWords(QString::number(number)); }

QString ReadingKey(const QString& reading) {
  QStringList words = NormalizeAnswerText(reading).split(u' ');
  for (qsizetype i = 0; i < words.size(); ++i) {
    QString& word = words[i];
    for (const auto& [other, same] : kSameWords) {
      if (word == other) word = same.toString();
    }
    const QStringView before = i > 0 ? QStringView(words[i - 1]) : QStringView();
    // 24 is "hai mươi tư" or "hai mươi bốn"; 14 is only "mười bốn", and 104 only "một trăm linh bốn".
    if (before == u"mươi" && word == u"bốn") word = "tư";
    // A quarter is "một phần tư" as well as "một phần bốn", but 3/400 is only "ba phần bốn trăm".
    if (before == u"phần" && word == u"tư" && i == words.size() - 1) word = "bốn";
  }
  return words.join(u' ');
}

}  // namespace quorvia
