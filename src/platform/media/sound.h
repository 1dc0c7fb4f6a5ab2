#pragma once

#include <QString>

#include <memory>

class QMediaPlayer;

namespace quorvia {

// Plays one sound file at a time without waiting for it. With no sound device, or no display, it stays silent.
class SoundPlayer {
 public:
  enum class Repeat { Once, UntilStopped };

  SoundPlayer();
  ~SoundPlayer();

  // Takes the real path of a WAV or MP3 file, and cuts off whatever is playing.
  void Play(const QString& file, Repeat repeat = Repeat::Once);
  // Also lets go of the file, which may then be rewritten or removed.
  void Stop();

 private:
  std::unique_ptr<QMediaPlayer> player_;  // made on first use, since the media backend is slow to start
};

}  // namespace quorvia
