#include "platform/stage/stage_window.h"

#include <QPainter>
#include <QTimer>

#include "platform/stage/label.h"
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

// Letters of every height a screen shows, up to those of a heading on a large projector, are painted whole: their ink
// covers as much of their line as the ink of small letters does.
TEST(StageWindow, PaintsTheLettersOfTextsOfEveryHeight) {
  constexpr int kPatienceMs = 20'000;
  Screen screen(QString(), QSize(1200, 900));  // a tenth of a pixel to a twip
  StageWindow window(screen, "letters");
  std::vector<Label*> lines;
  double top = 100;
  for (const double points : {20, 40, 80, 150}) {  // 40 to 300 pixels high
    lines.push_back(&window.Stage().Add<Label>("2 000 đồng", TextStyle{points, Qt::black}, QPointF(100, top)));
    top += lines.back()->Area().height() + 100;
  }
  QImage shown;
  QTimer::singleShot(0, &window, [&] {
    shown = window.grab().toImage();
    window.Close();
  });
  QTimer::singleShot(kPatienceMs, &window, [&window] { window.Close(); });
  window.Exec();
  ASSERT_FALSE(shown.isNull());
  const QTransform to_pixels = window.transform();
  for (const Label* line : lines) {
    const QRect area = to_pixels.mapRect(line->mapRectToScene(line->Rect())).toAlignedRect() & shown.rect();
    int inked = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) inked += qGray(shown.pixel(x, y)) < 128;
    }
    EXPECT_GT(inked, area.width() * area.height() / 20) << line->Style().Points << " points";
  }
}

}  // namespace
}  // namespace quorvia
