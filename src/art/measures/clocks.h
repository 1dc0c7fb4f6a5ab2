#pragma once

#include "platform/stage/item.h"

class QPainter;

// The clocks of the time exercises, drawn to show a time and standing still, and the sky of the hour.
namespace quorvia {

// The faces, as the problem's ClockFace holds them; the digital one is the last.
inline constexpr int kRoundFace = 1, kFlowerFace = 2, kWristWatchFace = 3, kHouseFace = 4, kDigitalFace = 5;
inline constexpr int kClockFaces = 5;
// Dawn, morning, noon, afternoon, evening and night.
inline constexpr int kDaySkies = 6;

// A clock with `face` showing hour 1 to 24 and minute 0 to 59, as large as fits into `area`. The hands of a dial move
// as the minutes pass; the digital face shows 24:00 at midnight and 00:MM after it.
void PaintClock(QPainter& painter, const QRectF& area, int face, int hour, int minute);
// The view through a window at one of the six parts of the day.
void PaintDaySky(QPainter& painter, const QRectF& area, int sky);

class Clock final : public Item {
 public:
  Clock(Item* parent, const QRectF& area, int face, int hour, int minute)
      : Item(parent, area), face_(face), hour_(hour), minute_(minute) {}

 private:
  void Paint(QPainter& painter) override { PaintClock(painter, Rect(), face_, hour_, minute_); }

  int face_;
  int hour_;
  int minute_;
};

class DaySky final : public Item {
 public:
  DaySky(Item* parent, const QRectF& area, int sky) : Item(parent, area), sky_(sky) {}

 private:
  void Paint(QPainter& painter) override { PaintDaySky(painter, Rect(), sky_); }

  int sky_;
};

}  // namespace quorvia
