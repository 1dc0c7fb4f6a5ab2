#pragma once

#include <QSizeF>

#include "platform/look.h"
#include "platform/media/media_library.h"

namespace quorvia {

// The pictures of the scales, under Khac/Doluong/: the stand giacan and the pan diacan, the dial muiten1-3 (level,
// the weights heavier, the item heavier), the weights quacan0-2 (1, 2, 5 kg) and quacan0g-2g (100, 200, 500 g), and
// the items that are weighed: can5 ... can37 and do1 ... do14.
void AddScalesPictures(MediaLibrary& media);

namespace scales_art {

// An item stands with its foot on the bottom edge of its picture.
inline constexpr QSizeF kItemSize{100 * kTwipsPerPixel, 69 * kTwipsPerPixel};
// A weight of the kind 0 to 2 (the smallest first) fills its picture, its foot on the bottom edge.
QSizeF WeightSize(int kind);
// The pan's dish has its surface this far below the top of its picture; its post reaches down into the stand.
inline constexpr QSizeF kPanSize{2600, 1200};
inline constexpr double kPanSurface = 150;
inline constexpr QSizeF kStandSize{5200, 1500};
inline constexpr QSizeF kDialSize{1100, 1100};

}  // namespace scales_art

}  // namespace quorvia
