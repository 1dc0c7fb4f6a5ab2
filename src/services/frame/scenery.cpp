/*
 * Finds backgrounds and mascots by number, and warms them up in timed steps on the window's event
 * loop.
 */
#include "services/frame/scenery.h"

#include <QTimer>

#include "platform/look.h"
#include "platform/stage/screen.h"
#include "platform/stage/stage_window.h"

namespace quorvia {

Picture BackgroundPicture(Screen& screen, int number) {
  return screen.Media().FindPicture(QString("Anh/picBG%1.svg").arg(number));
}

QString MascotPath(Whole number) { return QString("Anh/picAnimal%1").arg(number); }

void PrepareScenery(StageWindow& window) {
  constexpr int kPauseMs = 100;
  Screen& screen = window.Display();
  int delay = 0;
  // Each step is due 100 ms after the one before: typeface at 100, four backgrounds at 200 to 500,
  // mascots at 600. The window is the timers' context, so destroying it drops the remaining steps.
  const auto later = [&](auto step) { QTimer::singleShot(delay += kPauseMs, &window, step); };
  later([] { TextStyle{}.Width("0"); });  // loads the typeface of the mathematics
  for (int i = 0; i < kBackgrounds; ++i) later([&screen, i] { screen.Backdrop(BackgroundPicture(screen, i)); });
  later([&screen] {
    for (int i = 0; i < kMascots; ++i) screen.Media().FindPicture(MascotPath(i));
  });
}

}  // namespace quorvia
