#pragma once

#include <optional>
#include <vector>

#include "platform/media/media_library.h"

// Every animation is a puppet show: a few pictures, each with a simple motion. All motions start and end at the
// puppet's own place, so a show is a good picture before it moves and after it has come to rest.
namespace quorvia {

enum class PuppetMotion { Still, Hop, Sway, Pulse, Spin, Flutter, Rise, CrossLeft };

struct Puppet {
  QString Path;
  QPointF Centre;
  double Side;
  PuppetMotion Moves = PuppetMotion::Still;
};

struct PuppetShow {
  // Paints what is no picture; `progress` runs from 0 to 1.
  using Effect = void (*)(QPainter& painter, QSizeF size, double progress);

  QSizeF Size;  // of the sheet on which the puppets stand; it is fitted into the movie's area
  double Seconds;
  QString Backdrop;
  std::vector<Puppet> Puppets;
  Effect Overlay = nullptr;
  std::optional<double> RepeatsEvery;  // seconds; without it the show plays once
};

// The show is only described when its movie is played.
void AddPuppetShow(MediaLibrary& media, const QString& path, std::function<PuppetShow()> describe);

}  // namespace quorvia
