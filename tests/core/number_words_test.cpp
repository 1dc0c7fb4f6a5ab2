#include "core/words/number_words.h"

#include "core/numbers/roman_numerals.h"
#include "support/testing.h"

namespace quorvia {
namespace {

TEST(NumberToWords, ReadsAsInClass) {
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
      {"10200000000", "Mười tỷ hai trăm triệu"},
      {"1005000000", "Một tỷ không trăm linh năm triệu"},
      {"1000005000", "Một tỷ không triệu không trăm linh năm nghìn"},
      {"1000000001", "Một tỷ không triệu không nghìn không trăm linh một"},
      {"301000000000", "Ba trăm linh một tỷ"},
      {"000", "Không không không"},
      {"05", "Không năm"},
      {"025", "Không trăm hai mươi lăm"},
      {"0025", "Không nghìn không trăm hai mươi lăm"},
      {"05000000", "Không tỷ năm triệu"},
      {"", ""},
      {"-5", ""},
      {"1,5", ""},
      {"1000000000000", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberToWords(c.digits), QString(c.reading)) << c.digits;
}

TEST(ToRomanNumeral, SubtractsOnlyWhereTheRulesAllow) {
  const std::pair<Whole, QString> cases[] = {
      {0, ""}, {14, "XIV"}, {49, "XLIX"}, {404, "CDIV"}, {888, "DCCCLXXXVIII"}, {999, "CMXCIX"}, {1000, "M"}};
  for (const auto& [number, numeral] : cases) EXPECT_EQ(ToRomanNumeral(number), numeral);
}

}  // namespace
}  // namespace quorvia
