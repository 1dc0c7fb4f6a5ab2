#pragma once

#include <QString>

#include <memory>

namespace quorvia {

// Plays one sound file at a time without waiting for it. With no sound device, or no display, it stays silent.
class SoundPlayer {
 public:
  enum class Repeat { Once, UntilStopped };

  SoundPlayer();
  ~SoundPlayer();

  // Takes the real path of a WAV or MP3 file, and cuts off whatever is playing. The file is not needed afterwards.
  void Play(const QString& file, Repeat repeat = Repeat::Once);
  void Stop();

 private:
  class Playback;

  std::unique_ptr<Playback> playback_;
};

}  // namespace quorvia
