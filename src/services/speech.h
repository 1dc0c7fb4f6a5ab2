#pragma once

#include <QTemporaryFile>

#include <optional>

#include "core/arithmetic.h"

namespace quorvia {

class MediaLibrary;
class Screen;

// The recorded words of a text back to back, as one MP3 stream; nothing when a word has no readable sound.
std::optional<QByteArray> JoinWordSounds(MediaLibrary& media, const QString& text);

// Says numbers aloud, without waiting for the end. Each call cuts off what was being said.
class Speech {
 public:
  explicit Speech(Screen& screen) : screen_(screen) {}
  ~Speech() { Stop(); }

  // A text of number words, such as "Ba phẩy không năm".
  void SpeakNumberText(const QString& text);
  void SpeakNumber(Whole number);
  // The short sound of one step of counting, 0 to 20.
  void PlayCountingSound(Whole number);
  void Stop();

 private:
  Screen& screen_;
  // Among the system's temporary files, since the program folder may be read-only.
  std::optional<QTemporaryFile> joined_;
};

}  // namespace quorvia
