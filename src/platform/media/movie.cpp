/*
 * Runs movies and the places that play them: a timer advances a movie by the time it was visible,
 * and its commands pass through MovieItem to the handler set there.
 */
#include "platform/media/movie.h"

#include "platform/media/media_library.h"
#include "platform/stage/stage_window.h"

namespace quorvia {

void Movie::GotoFrame(int frame) {
  frame_ = frame;
  update();
}

void Movie::Send(const QString& command) {
  // Handler and text are both copied, since either may belong to the movie that the handler
  // deletes.
  if (const auto handler = OnCommand) handler(QString(command));
}

void Movie::Animate(int frames_per_second, std::optional<double> duration) {
  seconds_ = 0;
  since_tick_.start();
  // Without this, a second Animate would leave the earlier step connected as well.
  timer_.disconnect();
  connect(&timer_, &QTimer::timeout, this, [this, duration] {
    const double elapsed = static_cast<double>(since_tick_.restart()) / 1000;
    // The clock has already restarted, so hidden time is dropped, not caught up.
    if (!isVisible() || !Window().isVisible()) return;
    seconds_ += elapsed;
    if (duration && seconds_ >= *duration) {
      // The last step lands exactly on the end.
      seconds_ = *duration;
      timer_.stop();
    }
    Tick();
  });
  timer_.start(1000 / frames_per_second);
}

MovieItem::MovieItem(Item* parent, const QString& path, const QRectF& area) : Item(parent, area) { Play(path); }

void MovieItem::Play(const QString& path) {
  delete movie_;
  path_ = path;
  movie_ = path.isEmpty() ? nullptr : Media().MakeMovie(path, this);
  if (!movie_) return;
  movie_->OnCommand = [this](const QString& command) {
    if (const auto handler = OnCommand) handler(command);
  };
}

void MovieItem::GotoFrame(int frame) {
  if (movie_) movie_->GotoFrame(frame);
}

std::optional<Footprint> MovieItem::Occupies() const {
  if (!movie_) return std::nullopt;
  return Footprint{Rect(), "movie " + path_};
}

}  // namespace quorvia
