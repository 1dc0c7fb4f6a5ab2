#include "services/blocks/moving/blinker.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include "support/testing.h"

namespace quorvia {
namespace {

bool WaitUntil(const std::function<bool()>& done, int milliseconds = 2000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  return done();
}

// Three changes a second apart and gone at the fourth tick; a stop keeps the marks as they are.
TEST(Blinker, ChangesColourOnEachTickAndVanishesAfterTheLastChange) {
  QObject owner;
  std::vector<bool> colours;
  int vanished = 0;
  Blinker blinker(
      &owner, {.TickMilliseconds = 5, .Changes = 3}, [&](bool second) { colours.push_back(second); },
      [&] { ++vanished; });
  blinker.Start();
  ASSERT_TRUE(WaitUntil([&] { return vanished == 1; }));
  EXPECT_EQ(colours, (std::vector<bool>{true, false, true}));
  EXPECT_FALSE(blinker.IsRunning());

  colours.clear();
  blinker.Start();
  ASSERT_TRUE(WaitUntil([&] { return colours.size() == 1; }));
  blinker.Stop();
  WaitUntil([] { return false; }, 30);
  EXPECT_EQ(colours.size(), 1u);
  EXPECT_EQ(vanished, 1);
  EXPECT_EQ(blinker.Changes(), 1);

  blinker.Start();  // starts over from the first change
  EXPECT_EQ(blinker.Changes(), 0);
  ASSERT_TRUE(WaitUntil([&] { return vanished == 2; }));
  EXPECT_EQ(colours, (std::vector<bool>{true, true, false, true}));
}

}  // namespace
}  // namespace quorvia
