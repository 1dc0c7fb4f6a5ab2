#pragma once

#include <QPainter>
#include <QPointF>
#include <QSizeF>

#include "platform/look.h"
#include "platform/media/media_library.h"

namespace quorvia {

// The containers of the litre exercises, under Khac/Doluong/: nineteen household containers of 100 px, the buckets
// xotru1-3 with their pouring pictures rotnuoc1-3 (and rotnuoc4, a jug poured into a bucket), the big containers
// lorot1-3, the pitcher rot1, the button doibinh that changes them and the arrows muitenlen and muitenxuong.
void AddCapacityPictures(MediaLibrary& media);

namespace capacity_art {

// Every container picture is a square of this side, with a plain light patch for its amount around kPatchMiddle.
inline constexpr double kContainerSide = 100 * kTwipsPerPixel;
inline constexpr QPointF kPatchMiddle{0.5, 0.6};   // shares of the picture's width and height
inline constexpr QPointF kBucketPatch{0.5, 0.64};  // of the buckets xotru1-3

// A pouring picture: the bucket stands at its lower left, where the still bucket stands, and the pitcher or jug leans
// over it from the upper right. The bucket's patch, and the middle of the jug, in shares of the picture's size.
inline constexpr QSizeF kPouringSize{160 * kTwipsPerPixel, 130 * kTwipsPerPixel};
inline constexpr QPointF kPouringBucketOffset{0, 30 * kTwipsPerPixel};  // the bucket's top left in the picture
inline constexpr QPointF kPouringBucketPatch{50.0 / 160, 94.0 / 130};
inline constexpr QPointF kPouringJugPatch{115.0 / 160, 56.0 / 130};

inline constexpr QSizeF kPitcherSize{64 * kTwipsPerPixel, 64 * kTwipsPerPixel};
inline constexpr QSizeF kBigContainerSize{110 * kTwipsPerPixel, 140 * kTwipsPerPixel};

// Big container 1 to 3 in the middle of `room`, as the teacher chooses it.
void PaintBigContainer(QPainter& painter, const QRectF& room, int kind);

}  // namespace capacity_art

}  // namespace quorvia
