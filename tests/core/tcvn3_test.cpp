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

// A table is decoded as one text, in which a tone mark may stand apart anywhere; how the time grows with the length is
// for scripts/bench to measure.
TEST(Tcvn3, ComposesEachToneMarkWrittenApartInALongText) {
  const QByteArray bytes = "a\xB3" + QByteArray("To\xB8n l\xEDp ba ").repeated(2000) + "o\xB4";
  const QString text = FromTcvn3(bytes);
  EXPECT_EQ(text.size(), bytes.size() - 2);
  EXPECT_TRUE(text.startsWith("áToán lớp ba Toán lớp ba ")) << text.left(30);
  EXPECT_TRUE(text.endsWith("lớp ba ọ")) << text.right(30);
  EXPECT_EQ(ToTcvn3(text), "\xB8" + bytes.mid(2, bytes.size() - 4) + "\xE4");
}

// It composes a letter at a time; that must come to what composing the whole text at once gives.
TEST(Tcvn3, ComposesAsUnicodeDoes) {
  for (const char16_t* text :
       {u"", u"a\u0301", u"\u0301a", u"a\u0323\u0302 â\u0301", u"x\u0301y\u0323\u0301", u"\u212B\u2126",
        u"\u0958 \u0915\u093C", u"\u1100\u1161\u11A8", u"🙂\u0301 ạ\u0300", u"e\u0301\u0301\u0323\u0323"}) {
    const QString uncomposed = QString::fromUtf16(text);
    EXPECT_EQ(Compose(uncomposed), uncomposed.normalized(QString::NormalizationForm_C)) << uncomposed;
  }
}

TEST(Tcvn3, TellsWhatAFileCannotHold) {
  EXPECT_TRUE(FitsTcvn3(UncomposedAlphabet() + " 1 + 2 = 3\r\n"));
  // U+0001 would come back as the letter that has its code.
  for (const char* text : {"m²", "2 × 3", "ü", "🙂", "\x01"}) EXPECT_FALSE(FitsTcvn3(text)) << text;
}

}  // namespace
}  // namespace quorvia
