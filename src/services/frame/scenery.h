#pragma once

#include "core/arithmetic.h"
#include "platform/media/picture.h"

// The backgrounds and mascots that all full windows share.
namespace quorvia {

class Screen;

inline constexpr int kBackgrounds = 4;
inline constexpr int kMascots = 10;

Picture BackgroundPicture(Screen& screen, int number);
QString MascotPath(Whole number);

// Loads and renders them bit by bit while `window` waits for the teacher, so that the first exercise opens as quickly
// as any other.
void PrepareScenery(StageWindow& window);

}  // namespace quorvia
