#include "core/files/tcvn3.h"

#include <QProcess>

#include "support/testing.h"

namespace quorvia {
namespace {

// Every vowel with every tone, and đ, in both cases; the tone marks stand apart from their letters.
QString UncomposedAlphabet() {
  QString letters = "đ";
  for (const QChar vowel : QString("aăâeêioôơuưy")) {
    for (const char* tone : {"", "\u0300", "\u0301", "\u0303", "\u0309", "\u0323"}) letters += vowel + QString(tone);
  }
  return letters + letters.toUpper();
}

TEST(Tcvn3, StoresEveryVietnameseLetterAsIconvDoes) {
  const QString alphabet = Compose(UncomposedAlphabet());
  QProcess iconv;
  iconv.start("iconv", {"-f", "UTF-8", "-t", "TCVN5712-1"});
  iconv.write(alphabet.toUtf8());
  iconv.closeWriteChannel();
  ASSERT_TRUE(iconv.waitForFinished());
  const QByteArray expected = iconv.readAllStandardOutput();

  ASSERT_EQ(expected.size(), 146);
  EXPECT_EQ(ToTcvn3(alphabet), expected);
  EXPECT_EQ(ToTcvn3(UncomposedAlphabet()), expected);
  EXPECT_EQ(FromTcvn3(expected), alphabet);
  EXPECT_EQ(FromTcvn3("to\x61\xB3n"), "toán");
}

// Or a lesson that opens could not be saved again.
TEST(Tcvn3, HoldsEveryLetterAndToneMarkThatItReads) {
  for (int code = 0; code < 256; ++code) {
    for (const char* marks : {"\xB0", "\xB1", "\xB2", "\xB3", "\xB4", "\xB2\xB3", "\xB3\xB4"}) {
      const QString text = FromTcvn3(QByteArray(1, static_cast<char>(code)) + marks);
      ASSERT_TRUE(FitsTcvn3(text)) << text;
      ASSERT_EQ(FromTcvn3(ToTcvn3(text)), text);
    }
  }
}

TEST(Tcvn3, TellsWhatAFileCannotHold) {
  EXPECT_TRUE(FitsTcvn3(UncomposedAlphabet() + " 1 + 2 = 3\r\n"));
  // U+0001 would come back as the letter that has its code.
  for (const char* text : {"m²", "2 × 3", "ü", "🙂", "\x01"}) EXPECT_FALSE(FitsTcvn3(text)) << text;
}

}  // namespace
}  // namespace quorvia
