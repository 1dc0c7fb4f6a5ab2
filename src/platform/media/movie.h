#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "platform/stage/item.h"

namespace quorvia {

// The native item behind a movie's name. It fills its parent, may have frames to jump to, may move by itself, and
// reports to its window in command texts.
class Movie : public Item {
 public:
  explicit Movie(Item* parent) : Item(parent, parent->Rect()) {}

  int Frame() const { return frame_; }
  virtual void GotoFrame(int frame);
  // Where to click for a command, if a fixed place sends it.
  virtual std::optional<QRectF> AreaOf(const QString& /*command*/) const { return std::nullopt; }

  std::function<void(const QString&)> OnCommand;

 protected:
  // The handler may remove the movie, so nothing of it is to be touched afterwards.
  void Send(const QString& command);
  // Repaints so often a second, for so many seconds or for ever, as long as the movie can be seen.
  void Animate(int frames_per_second, std::optional<double> duration = {});
  // How long it has been moving; it stands still while hidden or covered.
  double Seconds() const { return seconds_; }
  // One step of the animation.
  virtual void Tick() { update(); }
  // Moves on to a frame that looks like the one before, without repainting.
  void PassFrame(int frame) { frame_ = frame; }

 private:
  QTimer timer_{this};
  QElapsedTimer since_tick_;
  double seconds_ = 0;
  int frame_ = 0;
};

// A place in a window that plays the movie of a path under Common/.
class MovieItem : public Item {
 public:
  MovieItem(Item* parent, const QString& path, const QRectF& area);

  const QString& Path() const { return path_; }
  // Starts the movie from its beginning. An empty path shows nothing.
  void Play(const QString& path);
  void GotoFrame(int frame);
  // Null while it shows nothing.
  Movie* Playing() const { return movie_; }

  std::optional<Footprint> Occupies() const override;

  std::function<void(const QString&)> OnCommand;

 private:
  QString path_;
  Movie* movie_ = nullptr;
};

// What every button movie sends; any other text is a click.
namespace button_command {
inline constexpr auto kEntered = "2";
inline constexpr auto kLeft = "3";
inline constexpr auto kClicked = "1";
}  // namespace button_command

// The frames of a button movie.
inline constexpr int kEnabledFrame = 0;
inline constexpr int kDisabledFrame = 1;

// What the erase key of every keypad sends.
inline constexpr auto kEraseKey = "thua";

}  // namespace quorvia
