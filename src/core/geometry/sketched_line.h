#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

// One segment that the pupil draws with a pencil: a first point; a press on it starts a line that follows the pointer;
// a second press ends the line with a point level with the first, or drops it when it rises or falls too much. The
// eraser takes away a lone point, or the finished line with both its points. Places are in the board's twips.
namespace quorvia {

class SketchedLine {
 public:
  enum class Stage { Empty, OnePoint, Following, Finished };

  // A point takes presses in a box of this size around it; the finished line in a band this high along it.
  static constexpr QSizeF kPointTarget{225, 195};
  static constexpr double kLineTarget = 195;
  // The most by which the second press may lie above or below the first point.
  static constexpr double kMostRise = 70;

  // A line that follows the pointer out of this band is dropped.
  explicit SketchedLine(const QRectF& band) : band_(band) {}

  Stage Now() const { return stage_; }
  std::optional<QPointF> First() const { return first_; }
  std::optional<QPointF> Second() const { return second_; }
  QPointF Pointer() const { return pointer_; }
  bool IsOnFirst(QPointF at) const;
  bool IsOnLine(QPointF at) const;

  // Each returns whether the drawing changed.
  bool PressWithPencil(QPointF at);
  bool PressWithEraser(QPointF at);
  bool Move(QPointF at);
  // The line being drawn goes; its first point stays.
  bool Cancel();
  void Clear() { *this = SketchedLine(band_); }

 private:
  QRectF band_;
  Stage stage_ = Stage::Empty;
  std::optional<QPointF> first_;
  std::optional<QPointF> second_;
  QPointF pointer_;
};

}  // namespace quorvia
