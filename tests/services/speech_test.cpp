/*
 * Checks that number words turn into sound names, that recordings stand behind them, and that
 * joined recordings decode to the length of their parts.
 */
#include "services/speech.h"

#include "core/words/number_words.h"
#include "core/words/word_sounds.h"
#include "platform/media/media_library.h"
#include "platform/media/recording.h"
#include "support/testing.h"

namespace quorvia {
namespace {

TEST(Speech, WordsThatDifferOnlyInTheirMarksHaveTheirOwnSounds) {
  EXPECT_EQ(WordsToSoundNames(" Một  mốt, mười mươi phẩy phần tỉ.").join(u' '), "mot1 mot muoi10 muoi phay phay1 ti");
}

TEST(Speech, EveryWordOfANumberAndEveryCountIsRecorded) {
  MediaLibrary media(ProgramDir());
  for (Whole number = 0; number <= 110; ++number) EXPECT_TRUE(JoinWordSounds(media, NumberToWords(number))) << number;
  EXPECT_TRUE(JoinWordSounds(media, "tỉ triệu nghìn phẩy phần"));
  // One word without a recording fails the whole join: "ba" has a sound, as the next check needs,
  // but "chục" has none.
  EXPECT_FALSE(JoinWordSounds(media, "ba chục"));
  EXPECT_EQ(JoinWordSounds(media, "Hai ba"),
            JoinWordSounds(media, "hai").value() + JoinWordSounds(media, "ba").value());
  for (int count = 0; count <= 20; ++count) EXPECT_NE(media.FindFile(QString("Sound/%1.wav").arg(count)), "");
}

TEST(Speech, JoinedWordsAreHeardToTheEndAndADamagedFileIsSilent) {
  MediaLibrary media(ProgramDir());
  const auto decode = [](const QByteArray& bytes) {
    QTemporaryFile file;
    // ReadRecording takes a file name, so the bytes must be flushed before it reads them.
    EXPECT_TRUE(file.open() && file.write(bytes) == bytes.size() && file.flush());
    return ReadRecording(file.fileName());
  };
  const auto length = [&](const char* words) { return decode(*JoinWordSounds(media, words)).value().Samples.size(); };
  // A join is the bytes of its words one after another, so a decoder that stopped after the first
  // recording would give length("hai") alone.
  EXPECT_EQ(length("hai trăm ba"), length("hai") + length("trăm") + length("ba"));
  EXPECT_TRUE(ReadRecording(media.FindFile("Sound/7.wav")));
  EXPECT_FALSE(decode("RIFF, and no more"));
  EXPECT_FALSE(ReadRecording(""));
}

}  // namespace
}  // namespace quorvia
