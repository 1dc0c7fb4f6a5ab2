#pragma once

#include "platform/stage/stage_window.h"
#include "services/classroom.h"
#include "services/windows/tool_tip.h"

namespace quorvia {

// What the main window and the lesson windows share: a landscape, the corner images and the tooltip.
class ShellWindow : public StageWindow {
 protected:
  ShellWindow(Classroom& classroom, const QString& name, int background);

  // `movie` is a file of Flash/Khac/.
  void AddDecoration(const QString& name, const QString& movie, const QRectF& area);
  // The program's logo in the top left corner.
  void AddLogo(const QString& name);
  void AddStars(const QString& movie, std::initializer_list<QPointF> centres);
  // The button that leads back to the main window.
  void AddBackButton(const QRectF& area);

  Classroom& classroom_;
  ToolTip& tool_tip_;
};

}  // namespace quorvia
