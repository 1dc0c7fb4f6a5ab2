/*
 * Checks how numbers are put into Vietnamese words, how a typed reading is matched with them, and
 * how Roman numerals are written. NumberToWords supplies the reading that class expects;
 * ReadingKey then reduces both that reading and the typed one to a key, and equal keys mean a
 * right answer. A change to the words of the first therefore has to suit the second.
 */
#include "core/words/number_words.h"

#include "core/numbers/roman_numerals.h"
#include "support/testing.h"

namespace quorvia {
namespace {

TEST(NumberToWords, ReadsAsInClass) {
  // An empty group is spoken when digits follow it, as "không nghìn" in 5000123, but is silent at
  // the end, as in 10200000000. A final 4 is "tư" after "mươi" and "bốn" after "mười". Leading
  // zeros are read out rather than dropped.
  const struct {
    const char* digits;
    const char* reading;
  } cases[] = {
      {"0", "Không"},
      {"11", "Mười một"},
      {"14", "Mười bốn"},
      {"15", "Mười lăm"},
      {"21", "Hai mươi mốt"},
      {"95", "Chín mươi lăm"},
      {" 100", "Một trăm"},
      {"104", "Một trăm linh bốn"},
      {"110", "Một trăm mười"},
      {"1005", "Một nghìn không trăm linh năm"},
      {"20024", "Hai mươi nghìn không trăm hai mươi tư"},
      {"105001", "Một trăm linh năm nghìn không trăm linh một"},
      {"1000000", "Một triệu"},
      {"5000123", "Năm triệu không nghìn một trăm hai mươi ba"},
      {"10200000000", "Mười tỉ hai trăm triệu"},
      {"1005000000", "Một tỉ không trăm linh năm triệu"},
      {"1000005000", "Một tỉ không triệu không trăm linh năm nghìn"},
      {"1000000001", "Một tỉ không triệu không nghìn không trăm linh một"},
      {"301000000000", "Ba trăm linh một tỉ"},
      {"000", "Không không không"},
      {"05", "Không năm"},
      {"025", "Không trăm hai mươi lăm"},
      {"0025", "Không nghìn không trăm hai mươi lăm"},
      {"05000000", "Không tỉ năm triệu"},
      {"", ""},
      {"-5", ""},
      {"1,5", ""},
      {"1000000000000", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberToWords(c.digits), QString(c.reading)) << c.digits;
}

// Each typed reading against that of a number, or of a fraction "3/4".
TEST(ReadingKey, TakesTheWordsThatClassWritesAlikeButNoOtherNumber) {
  // "Tư" and "bốn" are interchangeable after "mươi" and as a whole denominator, but not after
  // "mười" or "lẻ", alone, or before "mươi" and "trăm". A right answer may also differ in case,
  // spacing, a final full stop, or accents typed as combining marks.
  const struct {
    const char* number;
    const char* typed;
    bool right;
  } cases[] = {
      {"24", "hai mươi tư", true},
      {"24", "hai mươi bốn", true},
      {"24", "  HAI  Mươi   BỐN. ", true},
      {"34", "ba mươi bo\u0302\u0301n", true},
      {"44", "bốn mươi bốn", true},
      {"24124", "hai mươi bốn nghìn một trăm hai mươi tư", true},
      {"105", "một trăm lẻ năm", true},
      {"1000", "Một ngàn", true},
      {"1004024", "một triệu không trăm lẻ bốn ngàn không trăm hai mươi bốn", true},
      {"21000000000", "hai mươi mốt tỉ", true},
      {"21000000000", "hai mươi mốt tỷ", true},
      {"1/4", "một phần tư", true},
      {"3/24", "ba phần hai mươi bốn", true},
      // Near misses: another number, a spoken shortening, or a word out of its place.
      {"14", "mười tư", false},
      {"4", "tư", false},
      {"40", "tư mươi", false},
      {"400", "tư trăm", false},
      {"104", "một trăm lẻ tư", false},
      {"44", "tư mươi tư", false},
      {"24", "hai tư", false},
      {"24", "hai mười bốn", false},
      {"15", "mười năm", false},
      {"25", "hai mươi năm", false},
      {"25", "hai mươi nhăm", false},
      {"21", "hai mươi một", false},
      {"11", "mười mốt", false},
      {"105", "một trăm năm", false},
      {"105", "một trăm lẻ", false},
      {"100", "một trăm lẻ", false},
      {"1005", "một nghìn lẻ năm", false},
      {"1000", "một ngần", false},
      {"1000", "một nghìn ngàn", false},
      {"3/400", "ba phần tư trăm", false},
      {"4/5", "tư phần năm", false},
      {"3/4", "ba phần tư mươi", false},
  };
  // Builds a fraction from two readings, so 1/4 becomes "Một phần Bốn". The capital inside does no
  // harm because the key ignores case, and the typed "một phần tư" has to match it.
  const auto reading = [](const QString& number) {
    const QStringList terms = number.split(u'/');
    return terms.size() == 1 ? NumberToWords(number) : NumberToWords(terms[0]) + " phần " + NumberToWords(terms[1]);
  };
  for (const auto& c : cases) {
    // Only equality is checked, so the form of the key may change freely. Rows marked false need
    // keys that differ.
    EXPECT_EQ(ReadingKey(QString::fromUtf8(c.typed)) == ReadingKey(reading(c.number)), c.right) << c.typed;
  }
}

// I, X and C are subtracted only from the next two larger letters: 49 is XL and IX, not IL, and
// 999 is CM, XC and IX, not IM. 888 has the longest numeral below 1000.
TEST(ToRomanNumeral, SubtractsOnlyWhereTheRulesAllow) {
  const std::pair<Whole, QString> cases[] = {
      {0, ""}, {14, "XIV"}, {49, "XLIX"}, {404, "CDIV"}, {888, "DCCCLXXXVIII"}, {999, "CMXCIX"}, {1000, "M"}};
  for (const auto& [number, numeral] : cases) EXPECT_EQ(ToRomanNumeral(number), numeral);
}

}  // namespace
}  // namespace quorvia
