/*
 * Plays puppet shows: movies in which a few pictures move over a backdrop, once or again and
 * again. Tick turns the time into a progress from 0 to 1 and asks for a repaint when that changes;
 * Paint then works out a pose for each puppet from the progress alone. Since nothing is carried
 * from one frame to the next, skipped frames do no harm to the motion.
 */
#include "art/kit/puppet_show.h"

#include <numbers>

#include "art/kit/painting.h"
#include "platform/media/movie.h"

namespace quorvia {
namespace {

constexpr int kFramesPerSecond = 25;
// An ornament moves for as long as its window is open, so it has to be thrifty.
constexpr int kOrnamentFramesPerSecond = 12;
constexpr double kSecondsPerBeat = 0.8;
constexpr double kTurn = 2 * std::numbers::pi;

struct Pose {
  QPointF Shift;
  double Degrees = 0;
  double Scale = 1;
};

// The shift of something that travels from `place` towards 0, leaves, and comes back in from the far side.
double Travelled(double place, double extent, double laps) {
  // The way runs a fifth of the extent past both ends, so that a puppet can leave before it comes
  // back. With extent 1000, place 300 and half a lap, the position 500 - 700 wraps from -200 to
  // 1200, which gives a shift of 700. Whole laps give no shift.
  const double margin = extent * 0.2;
  const double lap = extent + 2 * margin;
  const double position = place + margin - lap * (laps - std::floor(laps));
  return (position < 0 ? position + lap : position) - margin - place;
}

Pose PoseOf(const Puppet& puppet, const PuppetShow& show, double progress) {
  // Puppets at different places are out of step, and all of them ease in and out.
  const double beat = kTurn * progress * show.Seconds / kSecondsPerBeat + puppet.Centre.x() / 700;
  // Grows from 0 to 1 in the first sixth of the show and falls back in the last sixth. The
  // swinging motions are multiplied by it, so they begin and end at rest.
  const double vigour = std::min(1.0, 2 * std::sin(std::numbers::pi * progress));
  const double slow_wave = std::sin(beat / 2) * vigour;
  // Runs from 0 to 1 with a slow start and a slow end. Turns and laps are whole multiples of it,
  // so they end where they began.
  const double eased = progress * progress * (3 - 2 * progress);
  switch (puppet.Moves) {
    case PuppetMotion::Still:
      break;
    case PuppetMotion::Hop:
      // The absolute value keeps the puppet from sinking below its own place, as y grows
      // downwards.
      return {.Shift = {0, -std::abs(std::sin(beat * 0.75)) * vigour * puppet.Side * 0.16}};
    case PuppetMotion::Sway:
      return {.Degrees = 11 * slow_wave};
    case PuppetMotion::Pulse:
      return {.Scale = 1 + 0.13 * std::sin(beat) * vigour};
    case PuppetMotion::Spin:
      return {.Degrees = 360 * eased};
    case PuppetMotion::Flutter:
      return {QPointF(std::sin(beat / 4) * vigour, slow_wave * 0.4) * puppet.Side * 0.7, 10 * slow_wave};
    case PuppetMotion::Rise:
      return {.Shift = {slow_wave * puppet.Side * 0.1, Travelled(puppet.Centre.y(), show.Size.height(), 2 * eased)}};
    case PuppetMotion::CrossLeft:
      return {.Shift = {Travelled(puppet.Centre.x(), show.Size.width(), 2 * eased), slow_wave * puppet.Side * 0.04}};
  }
  return {};
}

class PuppetMovie final : public Movie {
 public:
  PuppetMovie(Item* parent, PuppetShow show) : Movie(parent), show_(std::move(show)) {
    if (!show_.Backdrop.isEmpty()) backdrop_ = Media().FindPicture(show_.Backdrop);
    // pictures_ runs parallel to show_.Puppets, and PaintPuppet uses one index for both.
    for (const Puppet& puppet : show_.Puppets) pictures_.push_back(Media().FindPicture(puppet.Path));
    if (show_.RepeatsEvery) {
      Animate(kOrnamentFramesPerSecond);
    } else {
      Animate(kFramesPerSecond, show_.Seconds);
    }
  }

 private:
  void Tick() override {
    // Copies of an ornament take turns, by their place on the stage.
    const double head_start = std::abs(scenePos().x() + 3 * scenePos().y()) / 900;
    // The head start is in seconds: a copy at (1800, 900) is 5 seconds ahead. Where the round is
    // longer than the show, progress stays at 1 for the rest of it and nothing is repainted.
    const double seconds = show_.RepeatsEvery ? std::fmod(Seconds() + head_start, *show_.RepeatsEvery) : Seconds();
    const double progress = std::min(1.0, seconds / show_.Seconds);
    if (std::exchange(progress_, progress) != progress) update();
  }

  void Paint(QPainter& painter) override {
    const Sheet sheet(painter, Rect(), show_.Size);
    const QRectF whole({}, show_.Size);
    backdrop_.Paint(painter, whole);
    // Puppets travel beyond the sheet and must be cut off at its edge. The end of `sheet` takes
    // the clip away again.
    painter.setClipRect(whole, Qt::IntersectClip);
    for (size_t index = 0; index < pictures_.size(); ++index) PaintPuppet(painter, index);
    if (show_.Overlay) show_.Overlay(painter, show_.Size, progress_);
  }

  void PaintPuppet(QPainter& painter, size_t index) const {
    const Puppet& puppet = show_.Puppets[index];
    const Picture& picture = pictures_[index];
    // The end takes the pose of the start, so the puppet rests exactly at its own place, untouched
    // by rounding in the sines.
    const Pose pose = PoseOf(puppet, show_, progress_ < 1 ? progress_ : 0);
    const QRectF area = picture.FittedInto(SquareAround({}, puppet.Side * pose.Scale));
    painter.save();
    // The area is centred on zero, so moving first and turning second turns the puppet about its
    // own middle.
    painter.translate(puppet.Centre + pose.Shift);
    painter.rotate(pose.Degrees);
    if (pose.Scale == 1) {
      picture.Paint(painter, area);
    } else {
      picture.PaintUncached(painter, area);
    }
    painter.restore();
  }

  PuppetShow show_;
  Picture backdrop_;
  std::vector<Picture> pictures_;
  double progress_ = 0;
};

}  // namespace

void AddPuppetShow(MediaLibrary& media, const QString& path, std::function<PuppetShow()> describe) {
  // The description is made anew for each movie, so every copy owns its show.
  media.AddMovie(path, [describe = std::move(describe)](Item* parent) { return new PuppetMovie(parent, describe()); });
}

}  // namespace quorvia
