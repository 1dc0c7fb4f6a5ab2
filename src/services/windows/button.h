#pragma once

#include "platform/look.h"
#include "platform/media/movie.h"
#include "services/windows/tool_tip.h"

namespace quorvia {

// A button movie with its tooltip. While disabled it still names itself, but ignores clicks.
class Button : public MovieItem {
 public:
  // `movie_file` is a file of Flash/Button/, such as "btnClose.swf".
  Button(Item* parent, const QString& movie_file, const QRectF& area, ToolTip& tool_tip, const QString& tip,
         std::function<void()> click, ToolTip::Side side = ToolTip::Side::Above,
         ToolTip::Edge edge = ToolTip::Edge::Right);

  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }

 private:
  bool enabled_ = true;
};

// A pill with a word on it.
class TextButton : public Item {
 public:
  TextButton(Item* parent, const QString& text, const QRectF& area, QColor fill, std::function<void()> click);

  std::optional<Footprint> Occupies() const override { return Footprint{Rect(), "button " + text_}; }

 private:
  void Paint(QPainter& painter) override;

  QString text_;
  QColor fill_;
};

}  // namespace quorvia
