/*
 * Builds the parts that the shell's windows have in common. The constructor sets the background
 * and the corner images, and a derived window then calls the Add functions for the pieces it
 * wants. The one tooltip serves the corner images and the back button alike, so it is made in the
 * initialiser list, before either needs it.
 */
#include "shell/shell_window.h"

#include "platform/stage/screen.h"
#include "services/frame/scenery.h"
#include "services/windows/button.h"
#include "services/windows/corner_images.h"

namespace quorvia {
namespace {

constexpr double kStarSize = 1335;

}  // namespace

ShellWindow::ShellWindow(Classroom& classroom, const QString& name, int background)
    : StageWindow(classroom.Display, name), classroom_(classroom), tool_tip_(Stage().Add<ToolTip>()) {
  SetBackground(BackgroundPicture(Display(), background));
  AddCornerImages(Stage(), tool_tip_, classroom);
}

void ShellWindow::AddDecoration(const QString& name, const QString& movie, const QRectF& area) {
  Named(name, Stage().Add<MovieItem>("Flash/Khac/" + movie, area));
}

void ShellWindow::AddLogo(const QString& name) { AddDecoration(name, "veskaro.swf", {90, 120, 1695, 615}); }

void ShellWindow::AddStars(const QString& movie, std::initializer_list<QPointF> centres) {
  for (const QPointF centre : centres) {
    QRectF area(0, 0, kStarSize, kStarSize);
    area.moveCenter(centre);
    // The negative depth keeps the stars behind items at the default depth of 0, in whatever order
    // they are added.
    Named("swfStar", Stage().Add<MovieItem>("Flash/Khac/" + movie, area)).setZValue(-1);
  }
}

void ShellWindow::AddBackButton(const QRectF& area) {
  Named("imgClose1", Stage().Add<Button>(
                         "imgBack.swf", area, tool_tip_, "Đóng màn hình", [this] { Close(); }, ToolTip::Side::Above,
                         ToolTip::Edge::Left));
}

}  // namespace quorvia
