#include "services/speech.h"

#include "core/number_words.h"
#include "core/word_sounds.h"
#include "platform/media/media_library.h"
#include "support/testing.h"

namespace quorvia {
namespace {

TEST(Speech, WordsThatDifferOnlyInTheirMarksHaveTheirOwnSounds) {
  EXPECT_EQ(WordsToSoundNames(" Một  mốt, mười mươi phẩy phần tỷ.").join(u' '), "mot1 mot muoi10 muoi phay phay1 ty");
}

TEST(Speech, EveryWordOfANumberAndEveryCountIsRecorded) {
  MediaLibrary media(ProgramDir());
  for (Whole number = 0; number <= 110; ++number) EXPECT_TRUE(JoinWordSounds(media, NumberToWords(number))) << number;
  EXPECT_TRUE(JoinWordSounds(media, "tỷ triệu nghìn phẩy phần"));
  EXPECT_FALSE(JoinWordSounds(media, "ba chục"));
  EXPECT_EQ(JoinWordSounds(media, "Hai ba"),
            JoinWordSounds(media, "hai").value() + JoinWordSounds(media, "ba").value());
  for (int count = 0; count <= 20; ++count) EXPECT_NE(media.FindFile(QString("Sound/%1.wav").arg(count)), "");
}

}  // namespace
}  // namespace quorvia
