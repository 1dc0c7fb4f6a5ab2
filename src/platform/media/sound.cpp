#include "platform/media/sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibrary>

namespace quorvia {
namespace {

// The module beside the program that drives the sound device. It is loaded at the first sound, for it takes a while
// to load and a lesson may sound nothing; without it the program stays silent.
struct SoundModule {
  using Start = void* (*)(const QString* file, bool until_stopped);
  using Stop = void (*)(void* playback);

  Start StartSound = nullptr;
  Stop StopSound = nullptr;

  static const SoundModule& Loaded() {
    static const SoundModule module = [] {
      QLibrary library(QDir(QCoreApplication::applicationDirPath()).filePath("quorvia-sound"));
      const auto start = reinterpret_cast<Start>(library.resolve("QuorviaStartSound"));
      const auto stop = reinterpret_cast<Stop>(library.resolve("QuorviaStopSound"));
      return start && stop ? SoundModule{start, stop} : SoundModule{};
    }();
    return module;
  }
};

}  // namespace

class SoundPlayer::Playback {
 public:
  explicit Playback(void* handle) : handle_(handle) {}
  ~Playback() { SoundModule::Loaded().StopSound(handle_); }
  Playback(const Playback&) = delete;
  Playback& operator=(const Playback&) = delete;

 private:
  void* handle_;
};

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(const QString& file, Repeat repeat) {
  Stop();
  if (QGuiApplication::platformName() == "offscreen") return;
  const SoundModule& module = SoundModule::Loaded();
  if (!module.StartSound) return;
  if (void* handle = module.StartSound(&file, repeat == Repeat::UntilStopped))
    playback_ = std::make_unique<Playback>(handle);
}

void SoundPlayer::Stop() { playback_.reset(); }

}  // namespace quorvia
