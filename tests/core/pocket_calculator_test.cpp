/*
 * Types a string of keys into a fresh PocketCalculator and compares what its display shows at the
 * end. Digits and the decimal comma go in through Enter; the other keys each call their own
 * method.
 */
#include "core/numbers/pocket_calculator.h"

#include "support/testing.h"

namespace quorvia {
namespace {

// "c" clears the entry, "f" switches off and "n" on.
QString DisplayAfter(const QString& keys) {
  PocketCalculator calculator;
  for (const QChar key : keys) {
    // The position in this string becomes the Operation value, so its order must match the
    // enumerators'.
    if (const qsizetype operation = QStringView(u"+-x:").indexOf(key); operation >= 0) {
      calculator.Operate(static_cast<Operation>(operation));
    } else if (key == u'=') {
      calculator.Equals();
    } else if (key == u'c') {
      calculator.ClearEntry();
    } else if (key == u'f') {
      calculator.SwitchOff();
    } else if (key == u'n') {
      calculator.SwitchOn();
    } else {
      calculator.Enter(key);
    }
  }
  return calculator.Display();
}

TEST(PocketCalculator, ShowsExactResults) {
  // In "2+x3=+1=" the later operation replaces the first: 2 x 3 = 6, then + 1 shows 7. "1:3x3="
  // shows 1, not 0,99999999999.
  const std::pair<const char*, const char*> cases[] = {
      {"007,,50", "7,50"},
      {"1234567890123", "123456789012"},
      {",1+0,2=", "0,3"},
      {"999999999,999-999999999,998=", "0,001"},
      {"99999x99999=", "9999800001"},
      {"0,00001x0,0001=", "0,000000001"},
      {"2:3=", "0,66666666667"},
      {"1:3x100=", "33,3333333333"},
      {"1:3x3=", "1"},
      {"2-2,5=", "-0,5"},
      {"2+3x", "5"},
      {"2+x3=+1=", "7"},
      {"2+3=7", "7"},
      {"8+5c2=", "10"},
      {"8:0=5+", "E"},
      {"8:0=c4", "4"},
      {"999999999999+1=", "E"},
      {"999999999999x999999999999=", "E"},
      {"12f3c=", ""},
      {"12+fn3=", "3"},
  };
  for (const auto& [keys, display] : cases) EXPECT_EQ(DisplayAfter(keys), display) << keys;
}

}  // namespace
}  // namespace quorvia
