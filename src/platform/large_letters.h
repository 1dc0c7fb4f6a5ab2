#pragma once

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPainter>

namespace quorvia {

// Qt keeps the rendered letters of a text up to 64 pixels high and fills every larger letter from its outline at
// every paint, which takes many times longer than the rest of a paint as soon as a board holds a few lines of them.
// Raising Qt's limit is no way out: the letters above 64 pixels that it then keeps are not painted at all. True when
// `font` has such letters on the raster image, pixmap or window that `painter` paints.
bool LettersFilledFromOutlines(const QPainter& painter, const QFont& font);

// Paints the letters of `runs`, laid out from `origin` in the painter's coordinates, in `ink`: each letter as the font
// renders it at the size that it has on the device, kept once rendered, and placed on the nearest whole pixel, which
// letters of such a size do not show. A painter that rotates, mirrors or stretches paints the runs as Qt does.
void PaintLargeLetters(QPainter& painter, const QList<QGlyphRun>& runs, QPointF origin, QColor ink);

}  // namespace quorvia
