#pragma once

#include <QObject>

#include <functional>

class QTimer;

namespace quorvia {

// Marks that a hint makes blink, such as the stars on the pictures to choose: on every tick they change between their
// two colours, a given number of times, and at the tick after the last change they vanish. The window says what a
// change and vanishing mean for its marks. A stop leaves the marks as they are until the window clears them.
class Blinker : public QObject {
 public:
  struct Schedule {
    int TickMilliseconds = 1000;
    int Changes = 3;
  };
  // `recolour` hears true for the second colour and false for the first, alternately from the first change on.
  Blinker(QObject* parent, Schedule schedule, std::function<void(bool second_colour)> recolour,
          std::function<void()> vanish);

  // Starts the blinking from its first change; a blinking that is running starts over.
  void Start();
  void Stop();
  bool IsRunning() const;
  // How many changes the current blinking has made.
  int Changes() const { return changes_; }

 private:
  void Tick();

  Schedule schedule_;
  std::function<void(bool)> recolour_;
  std::function<void()> vanish_;
  QTimer* timer_;
  int changes_ = 0;
};

}  // namespace quorvia
