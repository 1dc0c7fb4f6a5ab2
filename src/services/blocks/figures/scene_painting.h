#pragma once

#include <QRectF>

#include <optional>

class QPainter;

namespace quorvia {

// Paints a scene of filled figures as large as it fits into `area`, in the middle. With a kind (0 square, 1 circle,
// 2 rectangle, 3 triangle) every figure of that kind carries its number, from 1.
void PaintScene(QPainter& painter, const QRectF& area, int scene, std::optional<int> numbered_kind = std::nullopt);

}  // namespace quorvia
