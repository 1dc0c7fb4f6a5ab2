// The sound device's side of SoundPlayer, in a module of its own: Qt Multimedia and the decoders of sound files take
// a while to load, and a program that has sounded nothing yet needs neither.

#include <QThread>
#include <QtMultimedia/QAudioSink>
#include <QtMultimedia/QMediaDevices>

#include "platform/media/recording.h"
#include "platform/media/sound.h"

namespace quorvia {
namespace {

// How far the device is fed ahead, so that a busy computer leaves no gap in the sound.
constexpr int kLeadMicroseconds = 400'000;

QAudioFormat FormatOf(const Recording& recording) {
  QAudioFormat format;
  format.setSampleRate(recording.SampleRate);
  format.setChannelCount(recording.Channels);
  format.setSampleFormat(QAudioFormat::Int16);
  return format;
}

// The samples as the device asks for them. Reading past their end quits the thread that plays them.
class SampleStream final : public QIODevice {
 public:
  SampleStream(QByteArray samples, SoundPlayer::Repeat repeat) : samples_(std::move(samples)), repeat_(repeat) {
    open(ReadOnly | Unbuffered);
  }

  bool isSequential() const override { return true; }

 private:
  qint64 readData(char* data, qint64 room) override {
    if (position_ == samples_.size() && repeat_ == SoundPlayer::Repeat::UntilStopped) position_ = 0;
    if (position_ == samples_.size()) thread()->quit();
    const qint64 count = std::min(room, samples_.size() - position_);
    std::copy_n(samples_.constData() + position_, count, data);
    position_ += count;
    return count;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

  QByteArray samples_;
  SoundPlayer::Repeat repeat_;
  qint64 position_ = 0;
};

// Feeds one recording to the sound device. QMediaPlayer would be less to write, but in Qt 6.4 changing its source now
// and then deadlocks the whole program. The sink needs a thread of its own: its destructor delivers the pending events
// of its thread, which must not reach a window that is half destroyed.
class Playback final : public QThread {
 public:
  using Repeat = SoundPlayer::Repeat;

  Playback(const QAudioDevice& device, Recording recording, Repeat repeat)
      : device_(device), recording_(std::move(recording)), repeat_(repeat) {
    start();
  }
  ~Playback() override {
    quit();
    wait();
  }

 private:
  void run() override {
    const QAudioFormat format = FormatOf(recording_);
    const int lead = format.bytesForDuration(kLeadMicroseconds);
    // Silence pushes the end of the sound through the device before that is let go.
    if (repeat_ == Repeat::Once) recording_.Samples.append(2 * lead, '\0');
    SampleStream stream(recording_.Samples, repeat_);
    QAudioSink sink(device_, format);
    sink.setBufferSize(lead);
    sink.start(&stream);
    exec();
    sink.stop();  // or a request for samples that is still pending would reach the closed stream
  }

  QAudioDevice device_;
  Recording recording_;
  Repeat repeat_;
};

}  // namespace
}  // namespace quorvia

using quorvia::Playback;

// None when there is no sound device, or the file holds no sound.
extern "C" Q_DECL_EXPORT void* QuorviaStartSound(const QString* file, bool until_stopped) {
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return nullptr;
  std::optional<quorvia::Recording> recording = quorvia::ReadRecording(*file);
  if (!recording) return nullptr;
  return new Playback(device, std::move(*recording),
                      until_stopped ? Playback::Repeat::UntilStopped : Playback::Repeat::Once);
}

extern "C" Q_DECL_EXPORT void QuorviaStopSound(void* playback) { delete static_cast<Playback*>(playback); }
