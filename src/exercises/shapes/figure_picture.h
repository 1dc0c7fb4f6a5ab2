#pragma once

#include "core/geometry/vector_figure.h"
#include "platform/stage/item.h"

namespace quorvia {

// A figure of lettered points, lines and circles, drawn as large as it fits into its area, in the middle.
class FigurePicture final : public Item {
 public:
  FigurePicture(Item* parent, const QRectF& area, VectorFigure figure);

 private:
  void Paint(QPainter& painter) override;
  // Where a point's letter stands: away from the lines that leave the point.
  QPointF LetterDirection(int point) const;

  VectorFigure figure_;
  QRectF extent_;
};

}  // namespace quorvia
