/*
 * Draws the parts of a balance and the goods weighed on it, and registers each drawing in the
 * media library as a named picture. Sizes are declared in twips, but the drawing functions work in
 * pixels: AddPixelSheet wraps each one in a callback that scales the painter first. The goods come
 * from a table that pairs a picture name with a drawing closure, mostly built from a few shared
 * shapes such as a plate, a heap or a sack. Many closures fetch further pictures from the same
 * library while they draw, so the library has to outlive the callbacks and hold those pictures by
 * then. Later shapes cover earlier ones, so the order of the calls within a drawing matters.
 */
#include "art/measures/scales_pictures.h"

#include <QPainterPath>

#include <numbers>
#include <span>

#include "art/kit/painting.h"
#include "art/kit/still.h"

namespace quorvia {

// The result is in twips. Kinds 0 and 1 have their own case and any other value gets the largest
// size, 62 x 74 px, although PaintWeight itself accepts only 0 to 2.
QSizeF scales_art::WeightSize(int kind) {
  switch (kind) {
    case 0:
      return QSizeF(54, 62) * kTwipsPerPixel;
    case 1:
      return QSizeF(58, 68) * kTwipsPerPixel;
    default:
      return QSizeF(62, 74) * kTwipsPerPixel;
  }
}

namespace {

// PaintEmoji spells this folder out again in its own path, so the two have to change together.
constexpr const char* kFolder = "Khac/Doluong/";
constexpr QColor kShadow{0x00, 0x00, 0x00, 0x30};
constexpr QColor kPlate{0xFF, 0xFD, 0xF6};
constexpr QColor kPlateRim{0xB9, 0xD9, 0xEE};
constexpr QColor kMetal{0xB8, 0xC7, 0xD6};
constexpr QColor kStand{0x5C, 0x8F, 0xC7};
constexpr QColor kSack{0xE2, 0xC2, 0x8E};

// The pen stays off and the brush stays set to `colour` after the call, so a caller that wants an
// outline next must set its own pen.
void FillOval(QPainter& painter, const QRectF& area, QColor colour) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawEllipse(area);
}

// A drawing in pixels of a picture of the given size in twips.
void AddPixelSheet(MediaLibrary& media, const QString& name, QSizeF size, std::function<void(QPainter&)> paint) {
  // `size` is in twips and `name` has no extension. The callback ignores the size it is handed:
  // after the scaling one unit is one pixel, and the drawing fills the picture because it derives
  // its measures from the same size constant.
  AddSheet(media, kFolder + name + ".gif", size, [paint = std::move(paint)](QPainter& painter, QSizeF) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kTwipsPerPixel, kTwipsPerPixel);
    paint(painter);
  });
}

// ---- The balance.

void PaintStand(QPainter& painter) {
  // The painter is already scaled to pixels, so the twips are divided out here; used as they are,
  // they would be scaled twice.
  const double width = scales_art::kStandSize.width() / kTwipsPerPixel;
  const double height = scales_art::kStandSize.height() / kTwipsPerPixel;
  FillRounded(painter, QRectF(14, height - 10, width - 28, 9), 4.5, kStand.darker(135));
  QPainterPath body;
  body.moveTo(24, 6);
  body.lineTo(width - 24, 6);
  body.quadTo(width - 10, 6, width - 8, 20);
  body.lineTo(width - 2, height - 16);
  body.quadTo(width - 2, height - 8, width - 10, height - 8);
  body.lineTo(10, height - 8);
  body.quadTo(2, height - 8, 2, height - 16);
  body.lineTo(8, 20);
  body.quadTo(10, 6, 24, 6);
  FillPath(painter, body, kStand);
  painter.save();
  painter.setClipPath(body);
  FillPath(
      painter,
      [&] {
        // A plain strip over the lowest 30 px is enough, as the clip to the body trims it to the
        // rounded lower corners.
        QPainterPath shade;
        shade.addRect(QRectF(0, height - 30, width, 30));
        return shade;
      }(),
      kStand.darker(112));
  // The clip must end before the sockets are drawn: they start at y 2, above the body's top edge
  // at y 6, and would lose their upper part.
  painter.restore();
  // The sockets of the two posts and the bezel of the dial between them.
  for (const double x : {80.0, width - 80}) FillOval(painter, QRectF(x - 16, 2, 32, 10), kStand.darker(140));
  FillOval(painter, RectAround({width / 2, 50}, {84, 84}), kStand.darker(125));
}

void PaintPan(QPainter& painter) {
  const double width = scales_art::kPanSize.width() / kTwipsPerPixel;
  const double height = scales_art::kPanSize.height() / kTwipsPerPixel;
  // The post comes first and starts at y 18, so that the bowl, which reaches down to y 26 in the
  // middle, hides its upper end.
  FillRounded(painter, QRectF(width / 2 - 6, 18, 12, height - 18), 3, kMetal.darker(125));
  QPainterPath bowl;
  bowl.moveTo(6, 10);
  bowl.lineTo(width - 6, 10);
  bowl.quadTo(width - 14, 26, width / 2, 26);
  bowl.quadTo(14, 26, 6, 10);
  FillPath(painter, bowl, kMetal.darker(112));
  // The rim is an oval from y 4 to 16 around the bowl's straight upper edge at y 10, which it
  // covers; the lighter oval inside it makes the surface of the pan.
  FillOval(painter, QRectF(0, 4, width, 12), kMetal);
  FillOval(painter, QRectF(8, 6, width - 16, 7), kMetal.lighter(112));
}

// The dial with its needle: upright when level, leaning to the heavier side.
void PaintDial(QPainter& painter, int lean) {
  const double side = scales_art::kDialSize.width() / kTwipsPerPixel;
  // The needle's pivot lies 6 px below the middle of the face. The bands, the ticks and the needle
  // all use this point, so they stay concentric.
  const QPointF centre(side / 2, side / 2 + 6);
  FillOval(painter, RectAround({side / 2, side / 2}, {side - 4, side - 4}), QColor(0xFF, 0xF6, 0xDF));
  // Red for the item's side, green for level, blue for the weights' side.
  const QRectF arc = RectAround(centre, {side - 22, side - 22});
  // Degrees counterclockwise from three o'clock, as drawArc counts them. Red covers 105 to 150,
  // green 80 to 100 and blue 30 to 75, which leaves gaps of 5 degrees.
  const struct {
    int From;
    int Span;
    QColor Colour;
  } bands[] = {{105, 45, {0xF2, 0x8B, 0x82}}, {80, 20, {0x8C, 0xD8, 0x9B}}, {30, 45, {0x8F, 0xC4, 0xEE}}};
  for (const auto& [from, span, colour] : bands) {
    // A flat cap ends the band exactly at its angle; a round or square one would add 3 px at each
    // end and eat into the gaps.
    painter.setPen(QPen(colour, 6, Qt::SolidLine, Qt::FlatCap));
    // drawArc takes sixteenths of a degree.
    painter.drawArc(arc, from * 16, span * 16);
  }
  painter.setPen(QPen(colour::kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
  for (int tick = -4; tick <= 4; ++tick) {
    // Nine ticks, 15 degrees apart: -4 gives 150 degrees on the left, 0 is upright and 4 gives 30
    // degrees on the right. The sine is negated below because y grows downwards.
    const double angle = (90 - tick * 15) * std::numbers::pi / 180;
    const QPointF out(std::cos(angle), -std::sin(angle));
    painter.drawLine(centre + out * (side / 2 - 18), centre + out * (side / 2 - (tick == 0 ? 28 : 24)));
  }
  painter.save();
  painter.translate(centre);
  // A positive turn is clockwise. A lean of 1 puts the needle at 90 - 35 = 55 degrees, within the
  // blue band, and -1 puts it at 125, within the red one; 0 leaves it on green. The translation to
  // the pivot has to come first.
  painter.rotate(lean * 35);
  QPainterPath needle;
  needle.moveTo(-3.5, 0);
  needle.lineTo(0, -(side / 2 - 16));
  needle.lineTo(3.5, 0);
  needle.closeSubpath();
  FillPath(painter, needle, colour::kRed);
  painter.restore();
  // The hub goes on last, to cover the 7 px wide foot of the needle.
  FillOval(painter, RectAround(centre, {12, 12}), colour::kInk);
}

// A weight with its knob, its value cast on its front: the number as large as the front allows, its unit under it and
// a quarter of its size clear of it.
void PaintWeight(QPainter& painter, int kind, bool grams) {
  // All measures below are shares of this size in pixels, so one outline serves the three sizes;
  // only the small corner radii are fixed.
  const QSizeF size = scales_art::WeightSize(kind) / kTwipsPerPixel;
  const double w = size.width();
  const double h = size.height();
  const QColor body = grams ? QColor(0xE3, 0xB0, 0x4B) : QColor(0x7F, 0x90, 0xA8);
  FillOval(painter, QRectF(w * 0.38, 0, w * 0.24, h * 0.2), body.darker(112));
  FillRounded(painter, QRectF(w * 0.42, h * 0.14, w * 0.16, h * 0.14), 2, body.darker(125));
  QPainterPath shape;
  shape.moveTo(w * 0.22, h * 0.26);
  shape.lineTo(w * 0.78, h * 0.26);
  shape.quadTo(w * 0.9, h * 0.28, w * 0.92, h * 0.4);
  shape.lineTo(w, h - 4);
  shape.quadTo(w, h, w - 4, h);
  shape.lineTo(4, h);
  shape.quadTo(0, h, 0, h - 4);
  shape.lineTo(w * 0.08, h * 0.4);
  shape.quadTo(w * 0.1, h * 0.28, w * 0.22, h * 0.26);
  FillPath(painter, shape, body);
  painter.save();
  // The shaded side is drawn as a rectangle that runs far past the right edge, and the clip cuts
  // it to the weight's outline.
  painter.setClipPath(shape);
  painter.setBrush(body.darker(115));
  painter.drawRect(QRectF(w * 0.72, 0, w, h));
  painter.setBrush(QColor(255, 255, 255, 70));
  painter.drawRect(QRectF(w * 0.16, h * 0.34, w * 0.07, h * 0.5));
  painter.restore();
  // `kind` indexes both tables and must be 0 to 2. It also picks the size, so 500 g and 5 kg, both
  // kind 2, are equally large and differ in colour and caption.
  static constexpr int kKilograms[] = {1, 2, 5};
  static constexpr int kGrams[] = {100, 200, 500};
  const QString number = QString::number(grams ? kGrams[kind] : kKilograms[kind]);
  const QColor ink = grams ? QColor(0x6B, 0x45, 0x00) : colour::kWhite;
  DrawCaption(painter, QRectF(w * 0.07, h * 0.28, w * 0.86, h * 0.34), number, h * 0.37, ink);
  DrawCaption(painter, QRectF(w * 0.12, h * 0.69, w * 0.76, h * 0.29), grams ? "g" : "kg", h * 0.3, ink);
}

// ---- The items that are weighed, each on 100 x 69 px with its foot on the bottom edge.

using Emoji = const char*;

// One piece of a heap: the middle and the side of the square it is painted into, in pixels of the
// item's picture.
struct Scatter {
  QPointF Middle;
  double Side;
};

// Where the fruit of a plate lie: a heap, the back row first.
constexpr Scatter kHeapOf3[] = {{{50, 36}, 30}, {{36, 48}, 30}, {{64, 48}, 30}};
// The more pieces, the smaller each is, from 30 px for three to 22 px for seven. The lowest edge
// of a heap stays between y 61 and 63, so that it rests on the plate, which spans y 52 to 67.
constexpr Scatter kHeapOf4[] = {{{40, 34}, 28}, {{60, 34}, 28}, {{30, 48}, 28}, {{54, 49}, 28}};
constexpr Scatter kHeapOf5[] = {{{38, 32}, 26}, {{60, 32}, 26}, {{26, 47}, 26}, {{48, 48}, 26}, {{70, 47}, 26}};
constexpr Scatter kHeapOf7[] = {{{40, 28}, 22}, {{58, 28}, 22}, {{28, 40}, 22}, {{48, 40}, 22},
                                {{68, 40}, 22}, {{36, 50}, 22}, {{60, 50}, 22}};

// The shadow spans y 63 to 69, the last 6 px of the picture. It is translucent, so it has to be
// drawn before whatever stands on it, or it would darken its foot.
void Ground(QPainter& painter, double width = 80) { FillOval(painter, RectAround({50, 66}, {width, 6}), kShadow); }

void Plate(QPainter& painter) {
  Ground(painter, 92);
  FillOval(painter, QRectF(4, 52, 92, 15), kPlateRim);
  FillOval(painter, QRectF(12, 53, 76, 10), kPlate);
}

void PaintEmoji(QPainter& painter, MediaLibrary& media, Emoji name, const QRectF& area) {
  // The lookup is part of the drawing, so it is made when an item is painted rather than when it
  // is registered.
  media.FindPicture(QString("Khac/Doluong/qua/%1").arg(name)).PaintUncached(painter, area);
}

void Heap(QPainter& painter, MediaLibrary& media, Emoji name, std::span<const Scatter> heap) {
  // Pieces are painted in the order of the array, so the front row, listed last, overlaps the back
  // row.
  for (const Scatter& piece : heap) PaintEmoji(painter, media, name, SquareAround(piece.Middle, piece.Side));
}

// A sack tied at the neck, with what it holds showing at the top.
void Sack(QPainter& painter, QColor colour) {
  Ground(painter, 64);
  const QPainterPath sack =
      Outline("M 34 22 L 66 22 C 80 30 84 50 80 62 Q 78 67 70 67 L 30 67 Q 22 67 20 62 C 16 50 20 30 34 22");
  FillPath(painter, sack, colour);
  painter.save();
  painter.setClipPath(sack);
  painter.setBrush(colour.darker(112));
  painter.drawRect(QRectF(62, 0, 40, 70));
  painter.restore();
  // The tie covers y 20 to 26 and so hides the straight upper edge of the sack at y 22.
  FillRounded(painter, QRectF(36, 20, 28, 6), 3, colour.darker(135));
}

void Bricks(QPainter& painter) {
  Ground(painter, 86);
  const QColor brick{0xD9, 0x6C, 0x4A};
  const double width = 38;
  const double height = 13;
  for (int row = 0; row < 4; ++row) {
    // Rows are counted from the ground up, 14 px apart: row 0 starts at y 52 and row 3 at y 10.
    // Even rows hold two bricks, at x 10 and 50; odd rows hold one, shifted by half a brick to x
    // 29, across the joint below.
    const double y = 66 - (row + 1) * (height + 1);
    const double shift = row % 2 == 0 ? 0 : width / 2;
    for (int i = 0; i < (row % 2 == 0 ? 2 : 1); ++i) {
      const QRectF face(10 + shift + i * (width + 2), y, width, height);
      FillRounded(painter, face, 2, brick);
      FillRounded(painter, QRectF(face.left(), face.bottom() - 3, face.width(), 3), 1.5, brick.darker(120));
    }
  }
}

void Pumpkin(QPainter& painter) {
  Ground(painter, 78);
  const QColor skin{0xF5, 0x9A, 0x3C};
  // The middle lobe is listed last so that it lies over the two darker side lobes.
  for (const double x : {30.0, 70.0, 50.0}) {
    FillOval(painter, RectAround({x, 44}, {x == 50.0 ? 36.0 : 40.0, 44.0}), x == 50.0 ? skin : skin.darker(110));
  }
  FillRounded(painter, QRectF(47, 12, 7, 12), 3, QColor(0x6B, 0x8E, 0x3A));
  FillOval(painter, QRectF(54, 12, 14, 7), QColor(0x7C, 0xC3, 0x6A));
}

void DragonFruit(QPainter& painter) {
  Ground(painter, 64);
  const QColor skin{0xE9, 0x4F, 0x8C};
  FillOval(painter, QRectF(24, 22, 54, 44), skin);
  const QColor scale{0x8B, 0xC3, 0x4A};
  // The position of each scale and its turn in degrees, clockwise when positive, so that those at
  // the sides lean outwards. Only the first entry names std::tuple; it fixes the element type for
  // the braced ones after it.
  for (const auto& [x, y, turn] : {std::tuple{30.0, 30.0, -40.0},
                                   {52.0, 20.0, 0.0},
                                   {72.0, 32.0, 40.0},
                                   {40.0, 48.0, -20.0},
                                   {62.0, 48.0, 20.0},
                                   {50.0, 36.0, 0.0}}) {
    painter.save();
    painter.translate(x, y);
    painter.rotate(turn);
    QPainterPath leaf;
    leaf.moveTo(-4, 4);
    leaf.quadTo(0, -10, 4, 4);
    leaf.closeSubpath();
    FillPath(painter, leaf, scale);
    painter.restore();
  }
}

// A mangosteen: dark purple with its green cap.
void Mangosteen(QPainter& painter, QPointF middle, double side) {
  FillOval(painter, SquareAround(middle, side), QColor(0x6A, 0x2C, 0x5E));
  FillOval(painter, SquareAround(middle + QPointF(-side * 0.18, -side * 0.18), side * 0.28), QColor(0x8E, 0x4A, 0x80));
  for (int leaf = 0; leaf < 4; ++leaf) {
    painter.save();
    painter.translate(middle - QPointF(0, side * 0.42));
    // The four leaves of the cap fan out at -60, -20, 20 and 60 degrees around a point just inside
    // the top of the fruit.
    painter.rotate(-60 + leaf * 40);
    FillOval(painter, QRectF(-side * 0.08, -side * 0.22, side * 0.16, side * 0.24), QColor(0x5F, 0xA8, 0x55));
    painter.restore();
  }
}

using ItemDrawing = std::function<void(QPainter&, MediaLibrary&)>;

// The closure keeps the pointer and the span, not copies of what they refer to, so both must refer
// to static data, as string literals and the heap constants do.
ItemDrawing PlateOf(Emoji name, std::span<const Scatter> heap) {
  return [name, heap](QPainter& painter, MediaLibrary& media) {
    Plate(painter);
    Heap(painter, media, name, heap);
  };
}

ItemDrawing Single(Emoji name, double side = 64, double lift = 0) {
  return [name, side, lift](QPainter& painter, MediaLibrary& media) {
    Ground(painter, side * 0.9);
    // Without a lift the square ends at y 67, on the shadow. A side of 66 starts at y 1, so a side
    // over 67 would leave the picture at the top.
    PaintEmoji(painter, media, name, QRectF(50 - side / 2, 67 - side - lift, side, side));
  };
}

ItemDrawing SackOf(Emoji name, QColor colour) {
  return [name, colour](QPainter& painter, MediaLibrary& media) {
    // These two span y 4 to 28 and are painted before the sack, whose neck then covers their lower
    // part so that they seem to look out of it.
    for (const double x : {40.0, 60.0}) PaintEmoji(painter, media, name, SquareAround({x, 16}, 24));
    Sack(painter, colour);
    // This one also gets its picture on the front of the sack. The name is wrapped in a QString to
    // compare the text, since comparing the bare pointers would not.
    if (QString(name) == u"lua") PaintEmoji(painter, media, name, SquareAround({50, 46}, 26));
  };
}

// The table is built on the first call and kept until the program ends. Each key is the picture's
// file name without folder and extension.
const std::vector<std::pair<const char*, ItemDrawing>>& Items() {
  static const std::vector<std::pair<const char*, ItemDrawing>> items{
      // Weighed in grams.
      {"can16", Single("thit", 62)},
      {"can21", Single("ngo", 64)},
      {"can22", PlateOf("oi", kHeapOf4)},
      {"can27", PlateOf("dautay", kHeapOf7)},
      {"can28", PlateOf("raucai", kHeapOf3)},
      {"can29", PlateOf("cachua", kHeapOf5)},
      {"can30", Single("dua", 66)},
      {"can31", PlateOf("thitmieng", kHeapOf4)},
      {"can32",
       [](QPainter& painter, MediaLibrary&) {
         Plate(painter);
         for (const Scatter& piece : kHeapOf5) Mangosteen(painter, piece.Middle + QPointF(0, 2), piece.Side * 0.9);
       }},
      {"can33", PlateOf("khoailang", kHeapOf4)},
      {"can34", PlateOf("dao", kHeapOf4)},
      {"can35",
       [](QPainter& painter, MediaLibrary& media) {
         Ground(painter, 70);
         // The middle bunch is painted last, over the two outer ones, and the band that ties them
         // follows on top.
         for (const double x : {36.0, 64.0, 50.0}) PaintEmoji(painter, media, "rau", SquareAround({x, 38}, 50));
         FillRounded(painter, QRectF(42, 44, 16, 8), 3, QColor(0xE5, 0x58, 0x4F));
       }},
      {"can36", PlateOf("chanh", kHeapOf5)},
      {"can37",
       [](QPainter& painter, MediaLibrary& media) {
         Plate(painter);
         PaintEmoji(painter, media, "ca", QRectF(20, 8, 60, 60));
       }},
      {"can5", Single("nho", 64)},
      {"do10", [](QPainter& painter, MediaLibrary&) { DragonFruit(painter); }},
      {"can24", PlateOf("cam", kHeapOf5)},
      // Weighed in kilograms.
      {"do1", [](QPainter& painter, MediaLibrary&) { Bricks(painter); }},
      {"do2", PlateOf("khoaitay", kHeapOf5)},
      {"do3", Single("raucai", 64)},
      {"do4", Single("ga", 66)},
      {"do5", [](QPainter& painter, MediaLibrary&) { Pumpkin(painter); }},
      {"do6",
       [](QPainter& painter, MediaLibrary& media) {
         // The fruit come before the basket, which is painted over them; the third one overlaps
         // the inner edges of the other two.
         for (const auto& [name, x] : {std::pair{"cam", 38.0}, {"tao", 62.0}, {"nho", 50.0}}) {
           PaintEmoji(painter, media, name, SquareAround({x, 24}, 26));
         }
         Ground(painter, 70);
         PaintEmoji(painter, media, "gio", QRectF(18, 3, 64, 64));
       }},
      {"do7", SackOf("cam", QColor(0xF2, 0xD8, 0xA7))},
      {"do8", SackOf("lua", kSack)},
      {"do12", Single("vit", 64)},
      {"do13", Single("tuido", 66)},
      {"do14", SackOf("ngo", QColor(0xD8, 0xB9, 0x7C))},
  };
  return items;
}

}  // namespace

void AddScalesPictures(MediaLibrary& media) {
  AddPixelSheet(media, "giacan", scales_art::kStandSize, PaintStand);
  AddPixelSheet(media, "diacan", scales_art::kPanSize, PaintPan);
  for (int lean : {0, 1, -1}) {
    // The number in the file name: muiten1 is level, muiten2 leans right to the weights' side and
    // muiten3 leans left to the item's side.
    const int number = lean == 0 ? 1 : lean == 1 ? 2 : 3;
    AddPixelSheet(media, QString("muiten%1").arg(number), scales_art::kDialSize,
                  [lean](QPainter& painter) { PaintDial(painter, lean); });
  }
  for (int kind = 0; kind < 3; ++kind) {
    for (const bool grams : {false, true}) {
      // The suffix tells the units apart: quacan0 is the 1 kg weight and quacan0g the 100 g one.
      AddPixelSheet(media, QString("quacan%1%2").arg(kind).arg(grams ? "g" : ""), scales_art::WeightSize(kind),
                    [kind, grams](QPainter& painter) { PaintWeight(painter, kind, grams); });
    }
  }
  for (const auto& [name, drawing] : Items()) {
    // The callback holds its own copy of the drawing but only a reference to the library, which
    // must therefore still exist whenever the picture is painted.
    AddPixelSheet(media, name, scales_art::kItemSize,
                  [&media, drawing](QPainter& painter) { drawing(painter, media); });
  }
}

}  // namespace quorvia
