#pragma once

#include <QLineF>
#include <QRectF>
#include <QString>

#include <vector>

class QGraphicsItem;

namespace quorvia {
class StageWindow;
}

namespace quorvia::robot {

// What the items of a window put on the stage as they paint, item by item: each line of text with the rectangle of
// its ink, and each straight stroke, in the order they are painted, with what is painted opaque over them. A text
// that a later fill covers, or that a clipping parent cuts away, is left out, as are ornaments painted aside
// (TextListening::Aside).
struct PaintedMarks {
  struct Text {
    QString Words;
    QRectF Ink;           // on the stage
    double Baseline = 0;  // its height on the stage
    double Size = 0;      // of its letters, on the stage
    const QGraphicsItem* Painter = nullptr;
    int Order = 0;
    // The characters of the text that its font has no glyph for, which another font would have to paint.
    QString WithoutGlyph;
    QString Family;  // of the font that paints it, when it is not the font asked for
  };
  struct Stroke {
    QLineF Line;  // on the stage
    double Width = 0;
    const QGraphicsItem* Painter = nullptr;
    int Order = 0;
  };
  // Whether something painted opaque after the stroke covers the whole of the area.
  bool IsCovered(const Stroke& stroke, const QRectF& area) const;
  std::vector<Text> Texts;
  std::vector<Stroke> Strokes;

  struct Fill {
    QRectF Area;  // on the stage, as far as the fill reaches
    int Order = 0;
  };
  std::vector<Fill> Fills;
};
PaintedMarks MarksOf(StageWindow& window);

}  // namespace quorvia::robot
