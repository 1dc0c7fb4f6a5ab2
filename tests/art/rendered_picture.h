#pragma once

#include <QImage>
#include <QPainter>

#include "platform/look.h"
#include "platform/media/picture.h"

namespace quorvia {

// The picture at its own size, a pixel for each kTwipsPerPixel twips, on a transparent ground.
inline QImage Rendered(const Picture& picture) {
  QImage image((picture.Size() / kTwipsPerPixel).toSize(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  picture.PaintUncached(painter, QRectF(QPointF(), image.size()));
  return image;
}

}  // namespace quorvia
