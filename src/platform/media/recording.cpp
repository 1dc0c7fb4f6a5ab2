/*
 * Decodes a whole sound file through libsndfile into 16-bit samples in memory, closing the file on
 * each way out.
 */
#include "platform/media/recording.h"

#include <sndfile.h>

#include <QFile>

#include <array>
#include <memory>

namespace quorvia {

std::optional<Recording> ReadRecording(const QString& path) {
  SF_INFO info{};
  const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(QFile::encodeName(path), SFM_READ, &info), sf_close);
  if (!file) return std::nullopt;

  Recording recording{info.samplerate, info.channels};
  std::array<short, 8192> block;
  // Reads count whole frames, one sample for each channel: stereo gives 8192 / 2 = 4096 frames a
  // block.
  const sf_count_t block_frames = std::ssize(block) / info.channels;
  for (sf_count_t frames; (frames = sf_readf_short(file.get(), block.data(), block_frames)) > 0;) {
    recording.Samples.append(reinterpret_cast<const char*>(block.data()), frames * info.channels * sizeof(short));
  }
  if (recording.Samples.isEmpty()) return std::nullopt;
  return recording;
}

}  // namespace quorvia
