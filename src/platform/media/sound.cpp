#include "platform/media/sound.h"

#include <QGuiApplication>
#include <QtMultimedia/QAudioOutput>
#include <QtMultimedia/QMediaPlayer>

namespace quorvia {

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(const QString& file, Repeat repeat) {
  Stop();
  if (file.isEmpty() || QGuiApplication::platformName() == "offscreen") return;
  if (!player_) {
    player_ = std::make_unique<QMediaPlayer>();
    player_->setAudioOutput(new QAudioOutput(player_.get()));
  }
  player_->setLoops(repeat == Repeat::Once ? QMediaPlayer::Once : QMediaPlayer::Infinite);
  player_->setSource(QUrl::fromLocalFile(file));
  player_->play();
}

void SoundPlayer::Stop() {
  if (!player_) return;
  player_->stop();
  player_->setSource({});
}

}  // namespace quorvia
