#include "platform/stage/stage_window.h"

#include <QPainter>
#include <QTimer>

#include "platform/stage/screen.h"
#include "support/testing.h"

namespace quorvia {
namespace {

// A window that counts its paints and the drawings of its background, with an item, as every window has.
class CountingWindow final : public StageWindow {
 public:
  CountingWindow(Screen& screen, int& drawings) : StageWindow(screen, "counting") {
    SetBackground(Picture("sky", {1200, 900}, [&drawings](QPainter& painter, QSizeF size) {
      ++drawings;
      painter.fillRect(QRectF({}, size), Qt::blue);
    }));
    new Item(&Stage(), {1000, 1000, 2000, 2000});
    viewport()->installEventFilter(this);
  }

  int Paints = 0;
  // Heard at the first paint.
  std::function<void()> OnFirstPaint;

 private:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && ++Paints == 1 && OnFirstPaint) OnFirstPaint();
    return false;
  }
};

TEST(StageWindow, ShownItIsPaintedOnceAndItsNewBackgroundIsDrawnOnce) {
  constexpr int kLeftAloneMs = 300;
  constexpr int kPatienceMs = 20'000;
  Screen screen(QString(), QSize(640, 480));
  int drawings = 0;
  CountingWindow window(screen, drawings);
  // Left alone from its first paint, however long a busy machine takes to come to it.
  window.OnFirstPaint = [&window] { QTimer::singleShot(kLeftAloneMs, &window, [&window] { window.Close(); }); };
  QTimer::singleShot(kPatienceMs, &window, [&window] { window.Close(); });
  window.Exec();
  EXPECT_EQ(window.Paints, 1);
  EXPECT_EQ(drawings, 1);
}

}  // namespace
}  // namespace quorvia
