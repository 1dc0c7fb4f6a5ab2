#include <QBackingStore>
#include <QCoreApplication>

#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

using robot::Pupil;

// A pixel that a fresh paint draws otherwise by more than the last bit of a blend.
constexpr int kTolerance = 2;
// Enough paints of the screen for the feedback and floating balloons to have moved on.
constexpr int kPaintsOfAWhile = 12;

// Counts the paints of the screen and of the windows on it.
class PaintCount final : public QObject {
 public:
  explicit PaintCount(QWidget& screen) : screen_(screen) { QCoreApplication::instance()->installEventFilter(this); }
  ~PaintCount() override { QCoreApplication::instance()->removeEventFilter(this); }

  int Count() const { return count_; }

 private:
  bool eventFilter(QObject* target, QEvent* event) override {
    const auto* widget = qobject_cast<QWidget*>(target);
    if (event->type() == QEvent::Paint && widget && (widget == &screen_ || screen_.isAncestorOf(widget))) ++count_;
    return false;
  }

  QWidget& screen_;
  int count_ = 0;
};

// What the screen shows: the pixels that the paints so far have left, once those that are due have been made.
QImage Shown(QWidget& screen) {
  QCoreApplication::processEvents();
  for (int round = 0; round < 8; ++round) QCoreApplication::sendPostedEvents();
  QPaintDevice* pixels = screen.backingStore()->paintDevice();
  if (!pixels || pixels->devType() != QInternal::Image) return {};
  return static_cast<QImage*>(pixels)->convertToFormat(QImage::Format_RGB32);
}

// The pixels of the screen that differ from a paint of the whole window as it now stands.
int StalePixels(QWidget& screen) {
  const QImage shown = Shown(screen);
  const QImage fresh = screen.grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (shown.size() != fresh.size()) return fresh.width() * fresh.height();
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

class ScaledScreen : public ExerciseFixture {};

// Each paint replaces all that was there, at whatever scale the desktop sets: ctest also runs this at the fractional
// scales of laptops and projectors, where a pixel of the window's own coordinates covers parts of several on the
// screen. Verdicts, the feedback, hints and tooltips come and go, a new problem takes the place of the last, the
// title changes, things are dragged and balloons float.
TEST_F(ScaledScreen, EachPaintLeavesWhatAFreshPaintOfTheWindowShows) {
  context_.Settings.ShowReward = false;
  const std::pair<const char*, const char*> windows[] = {
      {"frmLamquenTVN", "MO2216"},     {"frmXepHinh", "G3207"}, {"frmCan", "M2107"},
      {"frmVeDiemTrongNgoai", "1230"}, {"frmNobong", "N1141"},  {"frmNgang", "2109"},
  };
  Screen& screen = program_.Room().Display;
  for (const auto& [window_id, code] : windows) {
    Visit(window_id, code, [&](ExerciseWindow& window, Pupil& pupil) {
      const QString where = QString(" in %1 at a scale of %2").arg(window_id).arg(screen.devicePixelRatioF());
      EXPECT_EQ(StalePixels(screen), 0) << "as it opens" << where;
      if (Answer* answer = window.CurrentAnswer()) {
        const int checks = context_.CheckCount;
        answer->Demonstrate(pupil, Attempt::Spoiled);
        if (context_.CheckCount == checks) pupil.Click(Command::Check);
      } else {
        pupil.Click(window.Stage(), StageWindow::kStage.center());
      }
      EXPECT_EQ(StalePixels(screen), 0) << "after a wrong answer" << where;
      const PaintCount paints(screen);
      EXPECT_TRUE(pupil.WaitUntil([&] { return paints.Count() >= kPaintsOfAWhile; })) << where;
      EXPECT_EQ(StalePixels(screen), 0) << "a while later" << where;
      pupil.Click(Command::Hint);
      EXPECT_EQ(StalePixels(screen), 0) << "after a hint" << where;
      pupil.Click(Command::Next);
      EXPECT_EQ(StalePixels(screen), 0) << "at the next problem" << where;
      const Item* button = window.Frame().FindButton(Command::Close);
      ASSERT_TRUE(button) << where;
      pupil.MoveAlong(*button, {button->Rect().center()});
      EXPECT_TRUE(window.Frame().Tips().isVisible()) << where;
      EXPECT_EQ(StalePixels(screen), 0) << "with a tooltip" << where;
      pupil.MoveAlong(window.Stage(), {StageWindow::kStage.center()});
      EXPECT_FALSE(window.Frame().Tips().isVisible()) << where;
      EXPECT_EQ(StalePixels(screen), 0) << "once the tooltip has gone" << where;
    });
  }
}

}  // namespace
}  // namespace quorvia
