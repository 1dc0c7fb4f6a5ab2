/*
 * Speaks a number by turning it into words, joining the recording of each word into one MP3 stream
 * and playing that from a temporary file. The file stays in joined_ until the next Stop, which
 * ends playback before it deletes the file; counting sounds play straight from the media library.
 */
#include "services/speech.h"

#include <QDir>

#include "core/words/number_words.h"
#include "core/words/word_sounds.h"
#include "platform/forms.h"
#include "platform/stage/screen.h"

namespace quorvia {

std::optional<QByteArray> JoinWordSounds(MediaLibrary& media, const QString& text) {
  QByteArray joined;
  for (const QString& name : WordsToSoundNames(text)) {
    QFile sound(media.FindFile("Sound/" + name + ".mp3"));
    if (!sound.exists() || !sound.open(QIODevice::ReadOnly)) return std::nullopt;
    joined += sound.readAll();
  }
  return joined;
}

void Speech::SpeakNumberText(const QString& text) {
  Stop();
  const std::optional<QByteArray> sound = JoinWordSounds(screen_.Media(), text);
  // A text without words gives an empty stream, not nullopt, and ends here silently.
  if (sound && sound->isEmpty()) return;
  QTemporaryFile& file = joined_.emplace(QDir::temp().filePath("quorvia-speech-XXXXXX.mp3"));
  // The flush matters because the player gets only the file's name, so bytes still buffered here
  // would be missing from what it reads.
  if (!sound || !file.open() || file.write(*sound) != sound->size() || !file.flush()) {
    ShowMessage(&screen_, "Lỗi ghi tệp do người dùng không đủ quyền! Bạn không thể thực hiện chức năng này.");
    return;
  }
  screen_.Sound().Play(file.fileName());
}

void Speech::SpeakNumber(Whole number) { SpeakNumberText(NumberToWords(number)); }

void Speech::PlayCountingSound(Whole number) {
  screen_.Sound().Play(screen_.Media().FindFile(QString("Sound/%1.wav").arg(number)));
}

void Speech::Stop() {
  screen_.Sound().Stop();
  joined_.reset();
}

}  // namespace quorvia
