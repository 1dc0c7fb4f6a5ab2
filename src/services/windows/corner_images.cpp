/*
 * Puts three movie buttons in a row on the stage, through one local helper that fixes their size,
 * height and tooltip side. The click handlers hold a reference to the classroom, which must
 * outlive the stage.
 */
#include "services/windows/corner_images.h"

#include "platform/help_viewer.h"
#include "platform/stage/screen.h"
#include "services/windows/about_card.h"
#include "services/windows/button.h"

namespace quorvia {

void AddCornerImages(Item& stage, ToolTip& tool_tip, Classroom& classroom) {
  // The name is also the movie's file name. A tooltip above would begin at 170 - 490 = -320, so it
  // goes below.
  const auto add = [&](const QString& name, double left, const QString& tip, std::function<void()> click) {
    Named(name, stage.Add<Button>(name + ".swf", QRectF(left, 170, 600, 600), tool_tip, tip, std::move(click),
                                  ToolTip::Side::Below));
  };
  add("imgHelp", 9600, "Hướng dẫn sử dụng phần mềm",
      [&classroom] { ShowHelp(classroom.Display, classroom.Context.HelpFilePath()); });
  add("imgInfor", 10320, "Thông tin về bản quyền và tác giả", [&classroom] { ShowAbout(classroom.Display); });
  add("imgClose", 11040, "Thoát khỏi chương trình", [&classroom] { classroom.Display.ExitProgram(); });
}

}  // namespace quorvia
