/*
 * Paints the pictures of the measuring exercises and registers them by name with the media
 * library. AddCapacityPictures passes every drawing through AddPixelSheet, which scales the
 * painter so that the drawings can use plain pixel numbers. Household containers are functions
 * with fixed coordinates, while buckets, pourings and big containers take a kind, counted from 1.
 * A household container is layered from back to front: shadow, parts that stick out behind, Body,
 * lids and bands, and last the patch for the amount. PaintBigContainer offers one of the drawings
 * directly to other code.
 */
#include "art/capacity_pictures.h"

#include <QPainterPath>

#include "art/kit/painting.h"
#include "art/kit/still.h"

namespace quorvia {
namespace {

using capacity_art::kContainerSide;

constexpr const char* kFolder = "Khac/Doluong/";
constexpr QColor kPatch{0xFF, 0xFD, 0xF4};
constexpr QColor kWater{0x7E, 0xC8, 0xF0};
constexpr QColor kGlass{0xD8, 0xF0, 0xFA};
constexpr QColor kShadow{0x00, 0x00, 0x00, 0x30};

// The drawings below are in pixels of the picture's logical size.
using Drawing = void (*)(QPainter&);

// Leaves the painter without a pen and with `colour` as its brush. Callers that stroke a line
// afterwards therefore set their pen again, and Body counts on the missing pen for its shade and
// highlight.
void Fill(QPainter& painter, const QPainterPath& path, QColor colour) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawPath(path);
}

QPainterPath Rounded(const QRectF& area, double radius) {
  QPainterPath path;
  path.addRoundedRect(area, radius, radius);
  return path;
}

QPainterPath Oval(const QRectF& area) {
  QPainterPath path;
  path.addEllipse(area);
  return path;
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
  QPainterPath path;
  path.addPolygon(QPolygonF(points));
  path.closeSubpath();
  return path;
}

// A flat body with a darker side away from the light and a soft highlight near its left edge.
void Body(QPainter& painter, const QPainterPath& path, QColor colour) {
  // This comes before save(), so that restore() brings back the state Fill leaves, no pen and a
  // brush of `colour`, and drops only the clip and the two brushes set below.
  Fill(painter, path, colour);
  painter.save();
  // The shade begins at 70 percent of the box and is as wide as the whole box, so it needs the
  // clip to end at the outline. For the sugar jar, 68 wide from 16, it runs from 63.6 to 131.6 and
  // is cut off at 84.
  painter.setClipPath(path);
  const QRectF box = path.boundingRect();
  painter.setBrush(colour.darker(114));
  painter.drawRect(QRectF(box.left() + box.width() * 0.7, box.top(), box.width(), box.height()));
  painter.setBrush(QColor(255, 255, 255, 80));
  painter.drawRoundedRect(
      QRectF(box.left() + box.width() * 0.12, box.top() + box.height() * 0.12, 5, box.height() * 0.5), 2.5, 2.5);
  painter.restore();
}

// The plain light middle on which the amount is written.
void Patch(QPainter& painter, double width = 54, double height = 28, QPointF middle = {50, 60}) {
  // With the defaults it covers 23 to 77 across and 46 to 74 down. Narrow containers pass a
  // smaller width, as the milk bottle does with 40 on a body of 48, so that it stays within the
  // outline.
  FillRounded(painter, RectAround(middle, {width, height}), 8, kPatch);
}

void Ground(QPainter& painter, double middle, double width, double y = 95) {
  FillPill(painter, RectAround({middle, y}, {width, 6}), kShadow);
}

// A bucket from `top` to the ground, wider at the rim, with its handle.
void Bucket(QPainter& painter, const QRectF& area, QColor colour) {
  const double slant = area.width() * 0.1;
  Ground(painter, area.center().x(), area.width() * 0.9, area.bottom() - 1);
  painter.setPen(QPen(colour.darker(150), 3.5, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  const QRectF arc(area.left() + 6, area.top() - area.height() * 0.32, area.width() - 12, area.height() * 0.72);
  // Qt takes arc angles in sixteenths of a degree, counter-clockwise from three o'clock, as a
  // start and a length: this one goes from 20 to 160 degrees, over the top.
  painter.drawArc(arc, 20 * 16, 140 * 16);
  Body(painter,
       Polygon({area.topLeft() + QPointF(0, 8), area.topRight() + QPointF(0, 8), area.bottomRight() - QPointF(slant, 3),
                area.bottomLeft() + QPointF(slant, -3)}),
       colour);
  // The rim lies 4 to 13 px below the top of the area and the body's upper edge at 8, so the rim
  // has to be painted after the body to cover that edge.
  FillRounded(painter, QRectF(area.left() - 3, area.top() + 4, area.width() + 6, 9), 4.5, colour.darker(125));
  FillRounded(painter, QRectF(area.left() + slant - 2, area.bottom() - 10, area.width() - 2 * slant + 4, 7), 3.5,
              colour.darker(125));
}

// A pitcher standing up in `area`: a round belly, a spout on the left and a handle on the right.
void Pitcher(QPainter& painter, const QRectF& area, QColor colour, bool with_patch) {
  const double w = area.width();
  const double h = area.height();
  // Maps fractions of the area to points, which lets one drawing serve both the small standing
  // pitcher and the 70 px one that pours. In an area of 54 by 56 at (4, 4), at(0.5, 0.62) is (31,
  // 38.72).
  const auto at = [&](double x, double y) { return area.topLeft() + QPointF(x * w, y * h); };
  painter.setPen(QPen(colour.darker(120), w * 0.08, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  // From six o'clock through three to twelve, the right half of an oval. The body is painted later
  // and overlaps its ends, so that the two join without a gap.
  painter.drawArc(QRectF(at(0.62, 0.28), QSizeF(w * 0.34, h * 0.42)), -90 * 16, 180 * 16);
  QPainterPath body;
  body.moveTo(at(0.08, 0.1));
  body.lineTo(at(0.74, 0.1));
  body.cubicTo(at(0.78, 0.4), at(0.9, 0.62), at(0.78, 0.98));
  body.lineTo(at(0.2, 0.98));
  body.cubicTo(at(0.1, 0.62), at(0.24, 0.4), at(0.26, 0.24));
  body.closeSubpath();
  Body(painter, body, colour);
  FillRounded(painter, QRectF(at(0.02, 0.04), QSizeF(w * 0.76, h * 0.1)), h * 0.05, colour.darker(118));
  if (with_patch) FillRounded(painter, RectAround(at(0.5, 0.62), {w * 0.5, h * 0.26}), h * 0.07, kPatch);
}

// ---- The nineteen household containers, each on a 100 px square.

void SugarJar(QPainter& painter) {
  Ground(painter, 50, 66);
  Body(painter, Rounded({16, 30, 68, 64}, 20), kGlass);
  Fill(painter, Rounded({20, 62, 60, 28}, 12), QColor(0xFF, 0xFF, 0xFF, 0xC0));
  Fill(painter, Rounded({12, 20, 76, 14}, 7), QColor(0xE9, 0x6E, 0x6E));
  Fill(painter, Rounded({40, 10, 20, 12}, 6), QColor(0xD0, 0x55, 0x55));
  Patch(painter);
}

void SquareJar(QPainter& painter) {
  Ground(painter, 50, 66);
  Body(painter, Rounded({18, 28, 64, 66}, 8), QColor(0xF6, 0xC7, 0x7A));
  Fill(painter, Rounded({14, 18, 72, 13}, 4), QColor(0x4F, 0xB3, 0xA9));
  Fill(painter, Rounded({36, 10, 28, 10}, 4), QColor(0x3E, 0x9A, 0x90));
  Patch(painter);
}

void MilkBottle(QPainter& painter) {
  Ground(painter, 50, 52);
  Body(painter, Rounded({26, 30, 48, 64}, 13), QColor(0xF4, 0xFA, 0xFF));
  // The pen is set only now, since Fill inside Body has taken it away, and the next Fill takes it
  // away again. The ticks stand at 78, 83 and 88.
  painter.setPen(QPen(QColor(0x8F, 0xB8, 0xD8), 1.6, Qt::SolidLine, Qt::RoundCap));
  for (int tick = 0; tick < 3; ++tick) painter.drawLine(QPointF(64, 78 + tick * 5), QPointF(70, 78 + tick * 5));
  Fill(painter, Rounded({24, 22, 52, 11}, 5), QColor(0x6F, 0xB5, 0xE8));
  Fill(painter, Rounded({38, 6, 24, 19}, 10), QColor(0xF7, 0xC4, 0x8E));
  Patch(painter, 40, 26);
}

void WaterCooler(QPainter& painter) {
  Ground(painter, 50, 68);
  QPainterPath body;
  body.moveTo(40, 16);
  body.lineTo(60, 16);
  body.cubicTo(62, 26, 82, 24, 82, 38);
  body.lineTo(82, 86);
  body.quadTo(82, 94, 74, 94);
  body.lineTo(26, 94);
  body.quadTo(18, 94, 18, 86);
  body.lineTo(18, 38);
  body.cubicTo(18, 24, 38, 26, 40, 16);
  Body(painter, body, QColor(0x9C, 0xD4, 0xF2));
  for (const double y : {42.0, 80.0}) Fill(painter, Rounded({18, y, 64, 4}, 2), QColor(0x7D, 0xBC, 0xE2));
  Fill(painter, Rounded({37, 6, 26, 12}, 4), QColor(0x2F, 0x80, 0xC9));
  Patch(painter);
}

void WaterMug(QPainter& painter) {
  Ground(painter, 48, 62);
  const QColor colour{0xF4, 0xA6, 0xA6};
  painter.setPen(QPen(colour.darker(118), 8, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawArc(QRectF(62, 36, 26, 40), -90 * 16, 180 * 16);
  Body(painter, Polygon({{16, 22}, {76, 22}, {72, 94}, {22, 94}}), colour);
  Fill(painter, Polygon({{8, 16}, {22, 22}, {16, 28}}), colour.darker(110));
  Fill(painter, Rounded({12, 18, 68, 8}, 4), colour.darker(122));
  Patch(painter, 50, 28, {47, 60});
}

// A jerrycan with its handle cut out at the top and a capped spout.
void Jerrycan(QPainter& painter, QColor colour) {
  Ground(painter, 50, 70);
  Fill(painter, Rounded({22, 8, 14, 16}, 3), colour.darker(130));
  QPainterPath body = Rounded({16, 18, 68, 76}, 10);
  // A real hole rather than a light shape painted on top: what lies behind the picture shows
  // through it, and Body's clip keeps the shade and the highlight out of it too.
  body = body.subtracted(Rounded({46, 24, 28, 10}, 5));
  Body(painter, body, colour);
  painter.setPen(QPen(colour.darker(125), 2.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawLine(QPointF(22, 42), QPointF(78, 42));
  painter.drawLine(QPointF(22, 84), QPointF(78, 84));
  Patch(painter);
}

void OilCan(QPainter& painter) { Jerrycan(painter, {0xEE, 0x8C, 0x6A}); }
void GreenCan(QPainter& painter) { Jerrycan(painter, {0x7C, 0xC3, 0x8A}); }

void SoftenerJug(QPainter& painter) {
  Ground(painter, 50, 66);
  const QColor colour{0xB7, 0x9C, 0xE0};
  QPainterPath body;
  body.moveTo(36, 20);
  body.lineTo(64, 20);
  body.cubicTo(84, 26, 84, 40, 84, 52);
  body.lineTo(84, 86);
  body.quadTo(84, 94, 76, 94);
  body.lineTo(24, 94);
  body.quadTo(16, 94, 16, 86);
  body.lineTo(16, 42);
  body.cubicTo(16, 30, 24, 22, 36, 20);
  body = body.subtracted(Rounded({64, 30, 10, 20}, 5));
  Body(painter, body, colour);
  Fill(painter, Rounded({34, 8, 24, 14}, 4), QColor(0xF2, 0x9C, 0xC0));
  Patch(painter);
}

void OilBottle(QPainter& painter) {
  Ground(painter, 50, 50);
  QPainterPath body;
  body.moveTo(42, 18);
  body.lineTo(58, 18);
  body.cubicTo(58, 28, 74, 28, 74, 40);
  body.lineTo(74, 90);
  body.quadTo(74, 94, 70, 94);
  body.lineTo(30, 94);
  body.quadTo(26, 94, 26, 90);
  body.lineTo(26, 40);
  body.cubicTo(26, 28, 42, 28, 42, 18);
  Body(painter, body, QColor(0xF5, 0xD0, 0x61));
  Fill(painter, Rounded({40, 6, 20, 14}, 4), QColor(0xE5, 0x58, 0x4F));
  Patch(painter, 44, 28);
}

void FoodCarrier(QPainter& painter) {
  Ground(painter, 50, 64);
  const QColor steel{0xA9, 0xCB, 0xDE};
  painter.setPen(QPen(steel.darker(135), 4, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawLine(QPointF(24, 20), QPointF(24, 88));
  painter.drawLine(QPointF(76, 20), QPointF(76, 88));
  painter.drawArc(QRectF(24, 4, 52, 32), 0, 180 * 16);
  // Tops and heights go together: the tiers end at 42, 66 and 94, with gaps of 2 and 4 between
  // them in which the rods show. The lowest one is taller so that it ends at 94, the base line of
  // the other containers.
  for (const double top : {20.0, 44.0, 70.0}) {
    Body(painter, Rounded({20, top, 60, top == 70.0 ? 24.0 : 22.0}, 5), steel);
    Fill(painter, Rounded({18, top, 64, 4}, 2), steel.darker(118));
  }
  Patch(painter, 50, 22, {50, 58});
}

void EarthenJar(QPainter& painter) {
  Ground(painter, 50, 64);
  QPainterPath body;
  body.moveTo(34, 16);
  body.lineTo(66, 16);
  body.cubicTo(70, 24, 92, 34, 90, 56);
  body.cubicTo(88, 80, 74, 94, 62, 94);
  body.lineTo(38, 94);
  body.cubicTo(26, 94, 12, 80, 10, 56);
  body.cubicTo(8, 34, 30, 24, 34, 16);
  Body(painter, body, QColor(0xC9, 0x8B, 0x5B));
  Fill(painter, Rounded({28, 10, 44, 9}, 4.5), QColor(0xA9, 0x6D, 0x42));
  Patch(painter, 56, 28);
}

void Glass(QPainter& painter) {
  Ground(painter, 50, 50);
  const QPainterPath glass = Polygon({{24, 14}, {76, 14}, {70, 94}, {30, 94}});
  Body(painter, glass, kGlass);
  painter.save();
  // The water is a block from 34 down that is wider than the glass; the clip gives it the slanting
  // sides. restore() lifts the clip again before the patch is painted.
  painter.setClipPath(glass);
  Fill(painter, Rounded({0, 34, 100, 70}, 0), kWater.lighter(112));
  painter.restore();
  Patch(painter, 40, 26);
}

void CeramicJug(QPainter& painter) {
  Ground(painter, 48, 62);
  const QColor colour{0x6C, 0xC1, 0xC9};
  painter.setPen(QPen(colour.darker(118), 7, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawArc(QRectF(60, 22, 28, 44), -100 * 16, 200 * 16);
  QPainterPath body;
  body.moveTo(32, 12);
  body.lineTo(62, 12);
  body.cubicTo(60, 26, 80, 38, 80, 62);
  body.cubicTo(80, 84, 70, 94, 58, 94);
  body.lineTo(38, 94);
  body.cubicTo(26, 94, 16, 84, 16, 62);
  body.cubicTo(16, 38, 34, 26, 32, 12);
  Body(painter, body, colour);
  Fill(painter, Polygon({{22, 6}, {38, 10}, {34, 16}}), colour.darker(110));
  Fill(painter, Rounded({28, 8, 38, 7}, 3.5), colour.darker(120));
  Patch(painter, 50, 28, {48, 62});
}

void FlowerVase(QPainter& painter) {
  Ground(painter, 50, 50);
  painter.setPen(QPen(QColor(0x5F, 0xA8, 0x55), 2.5, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(46, 26), QPointF(36, 10));
  painter.drawLine(QPointF(50, 26), QPointF(52, 6));
  painter.drawLine(QPointF(54, 26), QPointF(66, 12));
  // Only the first entry names std::tuple; the element type comes from it and the braced entries
  // convert to it. The points repeat the stems' upper ends above, so a stem and its blossom have
  // to be moved together.
  for (const auto& [x, y, colour] : {std::tuple{36.0, 10.0, QColor(0xFF, 0xC9, 0x3C)},
                                     {52.0, 6.0, QColor(0xE5, 0x58, 0x4F)},
                                     {66.0, 12.0, QColor(0xFF, 0x9E, 0xC4)}}) {
    Fill(painter, Oval(SquareAround({x, y}, 10)), colour);
    Fill(painter, Oval(SquareAround({x, y}, 3.5)), QColor(0xFF, 0xF6, 0xDF));
  }
  QPainterPath body;
  body.moveTo(40, 24);
  body.lineTo(60, 24);
  body.cubicTo(60, 36, 78, 44, 78, 66);
  body.cubicTo(78, 86, 68, 94, 60, 94);
  body.lineTo(40, 94);
  body.cubicTo(32, 94, 22, 86, 22, 66);
  body.cubicTo(22, 44, 40, 36, 40, 24);
  Body(painter, body, QColor(0xF2, 0x9C, 0xB2));
  Patch(painter, 46, 26, {50, 64});
}

void JuiceBottle(QPainter& painter) {
  Ground(painter, 50, 48);
  QPainterPath body;
  body.moveTo(43, 16);
  body.lineTo(57, 16);
  body.lineTo(57, 24);
  body.cubicTo(57, 30, 72, 32, 72, 44);
  body.lineTo(72, 90);
  body.quadTo(72, 94, 68, 94);
  body.lineTo(32, 94);
  body.quadTo(28, 94, 28, 90);
  body.lineTo(28, 44);
  body.cubicTo(28, 32, 43, 30, 43, 24);
  // The outline stops at (43, 24), short of its start at (43, 16); filling and clipping both close
  // it with a straight line, the left side of the neck.
  Body(painter, body, QColor(0xF7, 0xA4, 0x40));
  Fill(painter, Rounded({41, 6, 18, 12}, 4), QColor(0x4C, 0xAF, 0x50));
  Fill(painter, Oval(QRectF(58, 4, 12, 7)), QColor(0x7C, 0xC3, 0x6A));
  Patch(painter, 42, 26);
}

void BlueBucket(QPainter& painter) {
  Bucket(painter, {14, 28, 72, 68}, {0x64, 0xB5, 0xE8});
  Patch(painter, 50, 28);
}

void GreenBucket(QPainter& painter) {
  Bucket(painter, {16, 30, 68, 66}, {0x8B, 0xCB, 0x7E});
  Patch(painter, 48, 28);
}

void BigCup(QPainter& painter) {
  Ground(painter, 46, 62);
  const QColor colour{0xF9, 0xD5, 0x6E};
  painter.setPen(QPen(colour.darker(120), 8, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(QRectF(66, 34, 18, 40), 8, 8);
  Body(painter, Rounded({14, 16, 60, 78}, 9), colour);
  Fill(painter, Rounded({12, 14, 64, 9}, 4.5), colour.darker(115));
  Patch(painter, 50, 28, {44, 60});
}

void Crock(QPainter& painter) {
  Ground(painter, 50, 76);
  QPainterPath body;
  body.moveTo(24, 18);
  body.lineTo(76, 18);
  body.cubicTo(92, 30, 92, 64, 84, 82);
  body.quadTo(80, 94, 68, 94);
  body.lineTo(32, 94);
  body.quadTo(20, 94, 16, 82);
  body.cubicTo(8, 64, 8, 30, 24, 18);
  Body(painter, body, QColor(0xD9, 0x82, 0x5B));
  Fill(painter, Rounded({18, 12, 64, 10}, 5), QColor(0xB8, 0x65, 0x42));
  Fill(painter, Rounded({12, 78, 76, 4}, 2), QColor(0xB8, 0x65, 0x42));
  Patch(painter, 58, 28);
}

// In the order of the container table's picture files.
constexpr std::pair<const char*, Drawing> kContainers[] = {
    {"audungduong", SugarJar}, {"auvuong", SquareJar},      {"binhsua", MilkBottle},  {"binhtoong", WaterCooler},
    {"cadungnuoc", WaterMug},  {"candungdau", OilCan},      {"canxanh", GreenCan},    {"nuocxa", SoftenerJug},
    {"candau", OilBottle},     {"caplongcom", FoodCarrier}, {"chum", EarthenJar},     {"coc", Glass},
    {"lo1", CeramicJug},       {"lohoa", FlowerVase},       {"nuoccam", JuiceBottle}, {"xo", BlueBucket},
    {"xotru", BigCup},         {"coctru", GreenBucket},     {"do22", Crock},
};

// The buckets of the pouring game, by picture kind 1 to 3, and the bucket of the jug poured in the litre exercises.
constexpr QColor kBucketColours[] = {{0x64, 0xB5, 0xE8}, {0xF2, 0x8B, 0x82}, {0x8B, 0xCB, 0x7E}, {0xF9, 0xC7, 0x4F}};
constexpr QColor kPitcherColour{0xF6, 0xB2, 0x6B};
constexpr QColor kJugColour{0x6C, 0xC1, 0xC9};
constexpr QRectF kBucketArea{14, 30, 72, 66};

// `kind` has to be 1 to 4, since it picks kBucketColours[kind - 1]. The still pictures use 1 to 3;
// 4 comes only from PaintPouring.
void PaintBucket(QPainter& painter, int kind) {
  Bucket(painter, kBucketArea, kBucketColours[kind - 1]);
  FillRounded(painter, RectAround({50, 64}, {48, 26}), 8, kPatch);
}

// The bucket at the lower left, where the still one stands, and the pitcher or jug over it, pouring.
void PaintPouring(QPainter& painter, int kind) {
  painter.save();
  // The bucket's area, 30 to 96 down the sheet, moves to 60 to 126. The restore matters for the
  // stream, whose points count from the sheet's own corner.
  painter.translate(0, 30);
  PaintBucket(painter, kind);
  painter.restore();
  // The jug leans to the left over the bucket, and its stream falls from the spout into it.
  const bool jug = kind == 4;
  painter.save();
  // Moving first and turning second makes the jug turn about its own middle at (110, 50), as its
  // area is centred on the origin. The other way round, the move itself would be turned. A
  // negative angle turns counter-clockwise in Qt, here towards the bucket.
  painter.translate(110, 50);
  painter.rotate(-40);
  Pitcher(painter, RectAround({}, {70, 70}), jug ? kJugColour : kPitcherColour, false);
  painter.restore();
  QPainterPath stream;
  // The stream's points are fixed numbers that fit the turned jug: the upper left corner of its
  // rim band, about (-34, -32) from its middle, lands near (64, 47). A change to the angle or the
  // place above needs new points here.
  stream.moveTo(68, 44);
  stream.cubicTo(58, 46, 54, 56, 54, 70);
  stream.lineTo(47, 70);
  stream.cubicTo(47, 52, 54, 42, 66, 38);
  Fill(painter, stream, kWater);
  Fill(painter, Oval(RectAround({51, 70}, {26, 6})), kWater.lighter(110));
}

// A big container to pour from, by kind: a tank with a tap, a jar, a barrel.
void DrawBigContainer(QPainter& painter, int kind) {
  Ground(painter, 55, 96, 136);
  switch (kind) {
    case 1: {
      const QColor colour{0x8E, 0xCC, 0xF0};
      Body(painter, Rounded({12, 20, 86, 114}, 14), colour);
      Fill(painter, Rounded({8, 12, 94, 14}, 7), colour.darker(120));
      Fill(painter, Rounded({40, 4, 30, 10}, 4), colour.darker(135));
      Fill(painter, Rounded({2, 104, 14, 8}, 3), QColor(0x9A, 0xA6, 0xB0));
      Fill(painter, Rounded({2, 104, 5, 14}, 2), QColor(0x9A, 0xA6, 0xB0));
      break;
    }
    case 2: {
      QPainterPath body;
      body.moveTo(36, 14);
      body.lineTo(74, 14);
      body.cubicTo(80, 26, 106, 40, 104, 72);
      body.cubicTo(102, 108, 86, 134, 70, 134);
      body.lineTo(40, 134);
      body.cubicTo(24, 134, 8, 108, 6, 72);
      body.cubicTo(4, 40, 30, 26, 36, 14);
      Body(painter, body, QColor(0xC9, 0x8B, 0x5B));
      Fill(painter, Rounded({28, 6, 54, 12}, 6), QColor(0xA9, 0x6D, 0x42));
      Fill(painter, Rounded({10, 96, 90, 5}, 2.5), QColor(0xA9, 0x6D, 0x42));
      break;
    }
    // Kind 3 arrives here, and so does any number other than 1 and 2.
    default: {
      const QColor colour{0x7C, 0xC3, 0x8A};
      Body(painter, Rounded({14, 14, 82, 120}, 16), colour);
      for (const double y : {40.0, 100.0}) Fill(painter, Rounded({10, y, 90, 7}, 3.5), colour.darker(125));
      Fill(painter, Rounded({40, 6, 30, 12}, 5), colour.darker(135));
      break;
    }
  }
}

// The button that changes the containers: a big container between two turning arrows.
void PaintChangeButton(QPainter& painter) {
  FillPill(painter, {2, 2, 56, 56}, QColor(0xFF, 0xF6, 0xDF));
  painter.save();
  // Reduced to a fifth, the tank's middle at 55 lies 11 from its origin, and 19 + 11 puts it at
  // 30, the middle of the round button.
  painter.translate(19, 15);
  painter.scale(0.2, 0.2);
  DrawBigContainer(painter, 1);
  painter.restore();
  painter.setPen(QPen(colour::kOrange, 4, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  // The arcs cover 110 to 230 and -70 to 50 degrees, half a turn apart. The arrowheads below sit
  // where they end, near (16, 47) and (44, 13).
  painter.drawArc(QRectF(8, 8, 44, 44), 110 * 16, 120 * 16);
  painter.drawArc(QRectF(8, 8, 44, 44), -70 * 16, 120 * 16);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour::kOrange);
  painter.drawPolygon(QPolygonF({{44, 5}, {53, 13}, {42, 16}}));
  painter.drawPolygon(QPolygonF({{16, 55}, {7, 47}, {18, 44}}));
}

// A round-tipped arrow up or down, for paging through the numbers.
void PaintPageArrow(QPainter& painter, bool up) {
  // Half the pen's width, 3 px, goes outside the triangle and rounds its corners. Tip and base at
  // 6 and 24 therefore reach 3 and 27, which stays inside a sheet 30 high.
  painter.setPen(QPen(colour::kGold, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(colour::kGold);
  const double tip = up ? 6 : 24;
  const double base = up ? 24 : 6;
  painter.drawPolygon(QPolygonF({{30, tip}, {12, base}, {48, base}}));
}

// `paint` works in pixels while the library is given the size in twips, so the painter is scaled
// before the call. The size handed to the painting function is left unused because the coordinates
// are fixed.
void AddPixelSheet(MediaLibrary& media, const QString& name, QSizeF pixels, std::function<void(QPainter&)> paint) {
  AddSheet(media, kFolder + name + ".gif", pixels * kTwipsPerPixel,
           [paint = std::move(paint)](QPainter& painter, QSizeF) {
             painter.setRenderHint(QPainter::Antialiasing);
             painter.scale(kTwipsPerPixel, kTwipsPerPixel);
             paint(painter);
           });
}

}  // namespace

void capacity_art::PaintBigContainer(QPainter& painter, const QRectF& room, int kind) {
  const QSizeF pixels = kBigContainerSize / kTwipsPerPixel;
  // Fits the pixel coordinates to `room`, so callers may paint the container at a size of their
  // own. Antialiasing is turned on here because this path goes past AddPixelSheet, which does it
  // for the registered pictures.
  const Sheet sheet(painter, room, pixels);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawBigContainer(painter, kind);
}

void AddCapacityPictures(MediaLibrary& media) {
  const QSizeF square{100, 100};
  for (const auto& [name, drawing] : kContainers) AddPixelSheet(media, name, square, drawing);
  // The painting functions can run after these loops have ended, so each keeps its own copy of
  // `kind`; a reference would point to a variable that is gone.
  for (int kind = 1; kind <= 3; ++kind) {
    AddPixelSheet(media, QString("xotru%1").arg(kind), square,
                  [kind](QPainter& painter) { PaintBucket(painter, kind); });
    AddPixelSheet(media, QString("lorot%1").arg(kind), capacity_art::kBigContainerSize / kTwipsPerPixel,
                  [kind](QPainter& painter) { DrawBigContainer(painter, kind); });
  }
  for (int kind = 1; kind <= 4; ++kind) {
    AddPixelSheet(media, QString("rotnuoc%1").arg(kind), capacity_art::kPouringSize / kTwipsPerPixel,
                  [kind](QPainter& painter) { PaintPouring(painter, kind); });
  }
  AddPixelSheet(media, "doibinh", {60, 60}, PaintChangeButton);
  AddPixelSheet(media, "muitenlen", {60, 30}, [](QPainter& painter) { PaintPageArrow(painter, true); });
  AddPixelSheet(media, "muitenxuong", {60, 30}, [](QPainter& painter) { PaintPageArrow(painter, false); });
  AddPixelSheet(media, "rot1", capacity_art::kPitcherSize / kTwipsPerPixel, [](QPainter& painter) {
    Ground(painter, 30, 40, 61);
    Pitcher(painter, {4, 4, 54, 56}, kPitcherColour, false);
  });
}

}  // namespace quorvia
