#pragma once

#include "core/geometry/vector_figure.h"
#include "platform/stage/item.h"
#include "services/blocks/drawing/point_letters.h"

namespace quorvia {

// A figure of lettered points, lines and circles, drawn as large as it fits into its area, in the middle, its letters
// at the size of the text beside it and clear of its lines.
class FigurePicture final : public Item, public LetteredDrawing {
 public:
  FigurePicture(Item* parent, const QRectF& area, VectorFigure figure, double letter_points);

  const LetterPlaces& Letters() const override { return letters_; }

 private:
  void Paint(QPainter& painter) override;
  QPointF Place(double x, double y) const { return origin_ + QPointF(x, y) * scale_; }
  // The side on which a point's letter would rather stand: away from the lines that leave the point.
  QPointF LetterDirection(int point) const;

  VectorFigure figure_;
  double scale_ = 1;
  QPointF origin_;
  LetterPlaces letters_;
};

}  // namespace quorvia
