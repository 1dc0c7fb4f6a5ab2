#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quorvia {

// A decoded sound.
struct Recording {
  int SampleRate = 0;
  int Channels = 0;
  QByteArray Samples;  // signed 16-bit numbers, the channels in turn; never empty
};

// None when the file is missing, or holds no WAV or MP3 sound.
std::optional<Recording> ReadRecording(const QString& path);

}  // namespace quorvia
