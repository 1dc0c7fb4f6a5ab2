#pragma once

#include "services/answers/toggled_objects.h"

// What the counting lessons and games put before the pupil.
namespace quorvia {

class RandomSource;

// A cake with two rows of unlit candles of chance colours. A click lights a candle; one on its flame puts it out.
std::vector<Toggle*> AddCakeWithCandles(Item& parent, int count, RandomSource& random);

// Something that a click brings out, and the next puts back.
struct Sleeper {
  const char* Asleep;  // pictures
  const char* Awake;
  const char* Tool;  // the pointer over it while it sleeps; null for the hand
};

inline constexpr Sleeper kEgg{"Games/egg", "Games/chick", nullptr};
inline constexpr Sleeper kBud{"Games/bud", "Games/flower", "Games/watering-can"};

// In rows of seven.
std::vector<Toggle*> AddSleepers(Item& parent, int count, const Sleeper& kind);

// The ribbon under the title that says what to do.
Item& AddRibbon(Item& page);

}  // namespace quorvia
