/*
 * Opens the lesson menu and its variant menu on a stage window and checks where the two panels
 * land, then how a choice is written.
 */
#include "catalogue/windows/menu_pop_up.h"

#include "platform/stage/screen.h"
#include "platform/stage/stage_window.h"
#include "support/testing.h"

namespace quorvia {
namespace {

class MenuPopUpTest : public testing::Test {
 protected:
  // Opens a menu of two rows, the second with three variants, under a button whose bottom left corner is given.
  void Open(QPointF anchor, const QString& title = "Phép nhân") {
    pop_up_.ShowLessonMenu({{{"3209", title}}, {{"3117", title}, "mnuOf3117"}}, {anchor, QSizeF(0, 0)});
    pop_up_.ShowVariantMenu(1);
  }
  QRectF First() const { return window_.Find("pMenu1")->Area(); }
  QRectF Second() const { return window_.Find("pMenu2")->Area(); }

  // Members are built in this order, and the order matters: the window needs the screen, and the
  // pop-up needs the window's stage and the menus.
  Screen screen_{ProgramDir(), QSize(800, 600)};
  StageWindow window_{screen_, "host"};
  TeacherMenus menus_{*ReadCatalogueFile(QDir(ProgramDir()).filePath(kCatalogueFile))};
  MenuPopUp& pop_up_ = window_.Stage().Add<MenuPopUp>(menus_);
};

TEST_F(MenuPopUpTest, TheVariantsOpenBesideTheirRowAndCloseAtARowWithout) {
  Open({100, 1000});
  EXPECT_EQ(First().topLeft(), QPointF(100, 1000));
  EXPECT_EQ(First().height(), 720);
  // The second panel overlaps the first by 260 and starts 595 below its top.
  EXPECT_EQ(Second().topLeft(), QPointF(First().right() - 260, 1595));
  EXPECT_TRUE(window_.Find("pMenu2")->isVisible());

  pop_up_.ShowVariantMenu(0);
  EXPECT_FALSE(window_.Find("pMenu2")->isVisible());
}

TEST_F(MenuPopUpTest, BothPanelsStayInsideTheWindow) {
  Open({11900, 8900});
  // The window is 12000 wide, 15 units to each of 800 pixels. With no room on the right, the
  // second panel opens on the left, overlapping by 200.
  EXPECT_EQ(First().bottomRight(), QPointF(12000, 8740));
  EXPECT_EQ(Second().bottomRight(), First().topLeft() + QPointF(200, 495));

  Open({1000, 1000}, QString(50, 'm'));
  EXPECT_EQ(Second().left(), 500);
}

TEST(MenuChoice, IsAGradeDigitAndARowNumber) {
  // The row index counts from 0 and is written from 1, so 9 gives 10.
  EXPECT_EQ(MenuChoice(5, 9), "510");
  EXPECT_EQ(MenuChoice(1, 0), "21");
}

}  // namespace
}  // namespace quorvia
