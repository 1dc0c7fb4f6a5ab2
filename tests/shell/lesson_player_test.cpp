/*
 * Works the lesson player with mouse and keyboard and checks which activities it starts, and with
 * which grade and role. A script is queued first and runs once ShowLessonPlayer has opened the
 * window; the starts gather in played_. The settings and the turn are read from the shared
 * context_, so a test sets them before the player opens.
 */
#include "shell/lesson_player.h"

#include <QTest>

#include "shell/list_view.h"
#include "shell/shell_fixture.h"

namespace quorvia {
namespace {

using testing::ElementsAre;

ListView& ListOf(StageWindow& player) { return *static_cast<ListView*>(player.Find("ViewMathFile")); }

QPoint PlaceOfRow(StageWindow& player, int row) {
  // Turns the row's rectangle from the list's coordinates into the scene's and then the view's. It
  // works from the list as it stands now, and a row past the last gives a place too.
  const ListView& list = ListOf(player);
  return player.mapFromScene(list.mapToScene(list.RowRect(row).center()));
}

void DoubleClick(StageWindow& player, QPoint place) {
  // A plain click goes before the double-click, as with a real mouse.
  QTest::mouseClick(player.viewport(), Qt::LeftButton, {}, place);
  QTest::mouseDClick(player.viewport(), Qt::LeftButton, {}, place);
  QTest::mouseRelease(player.viewport(), Qt::LeftButton, {}, place);
}

using LessonPlayer = ShellFixture;

TEST_F(LessonPlayer, StartsAChosenItemOnceWithItsRoleAndGrade) {
  context_.ActionGrade = 2;
  context_.RepeatAction = false;
  context_.PresentationTurn = 3;
  InNextWindow([](StageWindow& player) {
    QTest::keyClick(&player, Qt::Key_Return);  // nothing is chosen yet
    DoubleClick(player, PlaceOfRow(player, 1));
    QTest::keyClick(&player, Qt::Key_Return);  // nor right after a start
    QTest::mouseClick(player.viewport(), Qt::LeftButton, {}, PlaceOfRow(player, 1));
    QTest::keyClick(&player, Qt::Key_Return);
    DoubleClick(player, PlaceOfRow(player, 0));
    DoubleClick(player, PlaceOfRow(player, 2));  // below the last row
  });
  ShowLessonPlayer(classroom_, SampleLesson());
  // Three starts from seven attempts to start: the two early Return keys and the place below the
  // last row give nothing. The grade set above reaches only the first start.
  EXPECT_THAT(played_, ElementsAre("A2 2 teacher", "A2 4 teacher", "A1 4 pupil"));
  EXPECT_TRUE(context_.RepeatAction);
  EXPECT_EQ(context_.PresentationTurn, 0);
}

TEST_F(LessonPlayer, ReachesEveryItemOfAFullLesson) {
  InNextWindow([](StageWindow& player) {
    // Taken before the wheel turns, because the same place on the screen shows another row
    // afterwards.
    const QPoint top_row = PlaceOfRow(player, 0);
    // Three notches downwards, 120 to a notch. The list moves a row for each, so the top place
    // then holds the fourth item, A4.
    QWheelEvent wheel(top_row, player.viewport()->mapToGlobal(top_row), {}, {0, -3 * 120}, {}, {}, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(player.viewport(), &wheel);
    DoubleClick(player, top_row);
    // End goes to the last item, and Down must stay there, so Return starts A100.
    for (const auto key : {Qt::Key_End, Qt::Key_Down, Qt::Key_Return}) QTest::keyClick(&player, key);
    DoubleClick(player, PlaceOfRow(player, 98));
  });
  ShowLessonPlayer(classroom_, SampleLesson(LessonHeader::kMostItems));
  EXPECT_THAT(played_, ElementsAre("A4 4 teacher", "A100 4 teacher", "A99 4 pupil"));
}

TEST_F(LessonPlayer, ShowsColoursAndDetailsAsTheSettingsSay) {
  for (const bool rich : {false, true}) {
    // Set anew in both rounds, so that neither depends on what the other left behind.
    context_.Settings.ShowItemDetails = rich;
    context_.Settings.ListColouring = rich ? 2 : 0;
    InNextWindow([rich](StageWindow& player) {
      QTest::keyClick(&player, Qt::Key_Down);
      EXPECT_EQ(TextOf(player, "lblDetail(0)"), rich ? "Thời gian: 7 phút. Kiểu: Giáo viên hướng dẫn" : "(not shown)");
      EXPECT_EQ(ListOf(player).Rows()[0].Colour, rich ? Qt::green : Qt::white);
      EXPECT_EQ(ListOf(player).Rows()[1].Colour, rich ? Qt::yellow : Qt::white);
    });
    ShowLessonPlayer(classroom_, SampleLesson());
  }
}

}  // namespace
}  // namespace quorvia
