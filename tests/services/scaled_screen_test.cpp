#include <QBackingStore>
#include <QCoreApplication>

#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

using robot::Pupil;

// A pixel that a fresh paint draws otherwise by more than the last bit of a blend.
constexpr int kTolerance = 2;

// What the screen shows: the pixels that the paints so far have left, once those that are due have been made.
QImage Shown(QWidget& screen) {
  QCoreApplication::processEvents();
  for (int round = 0; round < 8; ++round) QCoreApplication::sendPostedEvents();
  QPaintDevice* pixels = screen.backingStore()->paintDevice();
  if (!pixels || pixels->devType() != QInternal::Image) return {};
  return static_cast<QImage*>(pixels)->convertToFormat(QImage::Format_RGB32);
}

// The pixels that differ from a paint of the whole screen as it now stands.
int StalePixels(QWidget& screen) {
  const QImage shown = Shown(screen);
  const QImage fresh = screen.grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (shown.size() != fresh.size()) return shown.width() * shown.height();
  int stale = 0;
  for (int y = 0; y < shown.height(); ++y) {
    const auto* left = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
    const auto* painted = reinterpret_cast<const QRgb*>(fresh.constScanLine(y));
    for (int x = 0; x < shown.width(); ++x) {
      stale += std::abs(qRed(left[x]) - qRed(painted[x])) > kTolerance ||
               std::abs(qGreen(left[x]) - qGreen(painted[x])) > kTolerance ||
               std::abs(qBlue(left[x]) - qBlue(painted[x])) > kTolerance;
    }
  }
  return stale;
}

// Each paint replaces all that was there, at whatever scale the desktop sets: ctest also runs this at the fractional
// scales of laptops and projectors, where a pixel of the window's own coordinates covers parts of several on the
// screen. The feedback leaves at the next problem while the title changes, and a tooltip comes and goes.
TEST_F(ExerciseFixture, EachPaintLeavesTheScreenAsAFreshPaintOfTheWindow) {
  context_.Settings.ShowReward = false;
  Screen& screen = program_.Room().Display;
  Visit("frmLamquenTVN", "MO2216", [&](ExerciseWindow& window, Pupil& pupil) {
    const QString scale = QString(" at a scale of %1").arg(screen.devicePixelRatioF());
    EXPECT_EQ(StalePixels(screen), 0) << "as it opens" << scale;
    EXPECT_FALSE(Check(pupil, "1"));
    EXPECT_EQ(StalePixels(screen), 0) << "after a wrong answer" << scale;
    pupil.Click(Command::Next);
    EXPECT_EQ(StalePixels(screen), 0) << "at the next problem" << scale;
    const Item& check = *window.Frame().FindButton(Command::Check);
    pupil.MoveAlong(check, {check.Rect().center()});
    const ToolTip& tip = window.Frame().Tips();
    EXPECT_TRUE(tip.isVisible() && tip.Text() == "Kiểm tra kết quả") << tip.Text();
    EXPECT_EQ(StalePixels(screen), 0) << "with the tooltip" << scale;
    pupil.MoveAlong(window.Stage(), {StageWindow::kStage.center()});
    EXPECT_FALSE(tip.isVisible());
    EXPECT_EQ(StalePixels(screen), 0) << "once the tooltip has gone" << scale;
  });
}

}  // namespace
}  // namespace quorvia
