#pragma once

#include <QColor>

#include "platform/media/media_library.h"

namespace quorvia {

// The pictures PhanSo/<n><d>.jpg of the fractions n/d with 1 <= n < d <= 10: one figure cut into d equal parts, n of
// them coloured. A denominator always has the same figure: a disc in sectors, a square grid or a bar.
void AddFractionPictures(MediaLibrary& media);

// The fills of the parts, which a test tells apart.
namespace fraction_art {
inline constexpr QColor kColoured{0xF2, 0x6B, 0x3A};
inline constexpr QColor kPlain{0xFF, 0xFF, 0xFF};
inline constexpr int kLargestDenominator = 10;
}  // namespace fraction_art

}  // namespace quorvia
