#include "services/blocks/moving/blinker.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include "support/testing.h"

namespace quorvia {
namespace {

// Patient enough for a machine that is busy with other work.
bool WaitUntil(const std::function<bool()>& done, int milliseconds = 20'000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  return done();
}

// Three changes a tick apart and gone at the fourth tick; a stop keeps the marks as they are.
TEST(Blinker, ChangesColourOnEachTickAndVanishesAfterTheLastChange) {
  QObject owner;
  std::vector<bool> colours;
  int vanished = 0;
  bool stops_at_a_change = false;
  Blinker blinker(
      &owner, {.TickMilliseconds = 5, .Changes = 3},
      [&](bool second) {
        colours.push_back(second);
        if (stops_at_a_change) blinker.Stop();
      },
      [&] { ++vanished; });
  blinker.Start();
  ASSERT_TRUE(WaitUntil([&] { return vanished == 1; }));
  EXPECT_EQ(colours, (std::vector<bool>{true, false, true}));
  EXPECT_FALSE(blinker.IsRunning());

  // Stopped at its first change, however late the next tick would have come.
  colours.clear();
  stops_at_a_change = true;
  blinker.Start();
  ASSERT_TRUE(WaitUntil([&] { return !blinker.IsRunning(); }));
  WaitUntil([] { return false; }, 30);
  EXPECT_EQ(colours.size(), 1u);
  EXPECT_EQ(vanished, 1);
  EXPECT_EQ(blinker.Changes(), 1);

  stops_at_a_change = false;
  blinker.Start();  // starts over from the first change
  EXPECT_EQ(blinker.Changes(), 0);
  ASSERT_TRUE(WaitUntil([&] { return vanished == 2; }));
  EXPECT_EQ(colours, (std::vector<bool>{true, true, false, true}));
}

}  // namespace
}  // namespace quorvia
