/*
 * Draws the vessels for lessons on capacity and registers them as pictures: household containers,
 * big containers, buckets, pouring scenes and a few buttons. Most vessels are rows in a table that
 * Draw paints from back to front, with outlines written as text and small functions for what an
 * outline cannot say. Drawing is done in pixels; AddPixelSheet sets the scale from the twips of
 * the registered picture. The pictures are painted after registration, so the tables they refer to
 * must stay alive.
 */
#include "art/measures/capacity_pictures.h"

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
  // addPolygon leaves the outline open, so the last side has to be added here.
  path.addPolygon(QPolygonF(points));
  path.closeSubpath();
  return path;
}

// A flat body with a darker side away from the light and a soft highlight near its left edge.
void Body(QPainter& painter, const QPainterPath& path, QColor colour) {
  // FillPath also turns the pen off, and the shade and highlight below count on that to have no
  // outline.
  FillPath(painter, path, colour);
  painter.save();
  painter.setClipPath(path);
  const QRectF box = path.boundingRect();
  painter.setBrush(colour.darker(114));
  // The shade starts at 70 percent of the width and runs on past the right side. The clip cuts it
  // to the body's outline, whatever its shape.
  painter.drawRect(QRectF(box.left() + box.width() * 0.7, box.top(), box.width(), box.height()));
  painter.setBrush(QColor(255, 255, 255, 80));
  painter.drawRoundedRect(
      QRectF(box.left() + box.width() * 0.12, box.top() + box.height() * 0.12, 5, box.height() * 0.5), 2.5, 2.5);
  painter.restore();
}

// The plain light middle on which the amount is written.
void Patch(QPainter& painter, double width = 54, double height = 28, QPointF middle = {50, 60}) {
  FillRounded(painter, RectAround(middle, {width, height}), 8, kPatch);
}

void Ground(QPainter& painter, double middle, double width, double y = 95) {
  // The shadow is 6 high around `y`, so by default it covers 92 to 98, just under bodies that end
  // at 94.
  FillPill(painter, RectAround({middle, y}, {width, 6}), kShadow);
}

// A bucket from `top` to the ground, wider at the rim, with its handle.
void Bucket(QPainter& painter, const QRectF& area, QColor colour) {
  // The bottom is narrower by this much on either side: an area 72 wide loses 7.2 at each end and
  // is 57.6 wide at the foot.
  const double slant = area.width() * 0.1;
  Ground(painter, area.center().x(), area.width() * 0.9, area.bottom() - 1);
  painter.setPen(QPen(colour.darker(150), 3.5, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  const QRectF arc(area.left() + 6, area.top() - area.height() * 0.32, area.width() - 12, area.height() * 0.72);
  // Qt counts arcs in sixteenths of a degree, counter-clockwise from the right, so this one runs
  // over the top from 20 to 160 degrees. It is drawn before the body and the rim, which cover what
  // reaches below the rim.
  painter.drawArc(arc, 20 * 16, 140 * 16);
  Body(painter,
       Polygon({area.topLeft() + QPointF(0, 8), area.topRight() + QPointF(0, 8), area.bottomRight() - QPointF(slant, 3),
                area.bottomLeft() + QPointF(slant, -3)}),
       colour);
  // The rim is wider than the body by 3 on each side and covers its upper edge, which lies 8 below
  // the top of the area.
  FillRounded(painter, QRectF(area.left() - 3, area.top() + 4, area.width() + 6, 9), 4.5, colour.darker(125));
  FillRounded(painter, QRectF(area.left() + slant - 2, area.bottom() - 10, area.width() - 2 * slant + 4, 7), 3.5,
              colour.darker(125));
}

// A pitcher standing up in `area`: a round belly, a spout on the left and a handle on the right.
void Pitcher(QPainter& painter, const QRectF& area, QColor colour, bool with_patch) {
  const double w = area.width();
  const double h = area.height();
  // Turns fractions of the area into points, so the pitcher keeps its shape in an area of any
  // size.
  const auto at = [&](double x, double y) { return area.topLeft() + QPointF(x * w, y * h); };
  painter.setPen(QPen(colour.darker(120), w * 0.08, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  // The right half of an oval, from its bottom to its top. The belly is painted afterwards and
  // hides where the ends join it.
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

// ---- The containers, each drawn from the top of a table by one routine.

// A piece filled in one colour.
struct Part {
  const char* Outline;
  QColor Colour;
};

// What is drawn with a pen, or otherwise than by parts, in the container's colour.
using Strokes = void (*)(QPainter&, QColor);

// One row of the tables. The members are in an order that the rows must follow, since designated
// initialisers may leave members out but not swap them. A vessel without a Body is drawn wholly by
// its Strokes, and the patch comes last, over everything else.
struct Container {
  const char* Name;
  double GroundMiddle = 50;
  double GroundWidth = 0;  // none when 0
  double GroundY = 95;
  QColor Colour;
  Strokes Behind = nullptr;  // what stands behind the body: a handle, flowers
  const char* Body = nullptr;
  const char* Cut = nullptr;  // what is cut out of the body
  std::vector<Part> Parts;    // the lids, rims and bands over the body
  Strokes Over = nullptr;     // over the body and its parts
  double PatchWidth = 54;     // no patch when 0
  double PatchHeight = 28;
  QPointF PatchMiddle{50, 60};
};

void Draw(QPainter& painter, const Container& container) {
  if (container.GroundWidth > 0) {
    Ground(painter, container.GroundMiddle, container.GroundWidth, container.GroundY);
  }
  if (container.Behind != nullptr) container.Behind(painter, container.Colour);
  if (container.Body != nullptr) {
    QPainterPath body = Outline(container.Body);
    // The cut makes a real hole, so the shade and highlight stay out of it too and what lies
    // behind shows through, as in the grip of a jerrycan.
    if (container.Cut != nullptr) body = body.subtracted(Outline(container.Cut));
    Body(painter, body, container.Colour);
  }
  // Parts are painted in the order of the list, so a later one covers an earlier one where they
  // meet.
  for (const Part& part : container.Parts) FillPath(painter, Outline(part.Outline), part.Colour);
  if (container.Over != nullptr) container.Over(painter, container.Colour);
  if (container.PatchWidth > 0) {
    Patch(painter, container.PatchWidth, container.PatchHeight, container.PatchMiddle);
  }
}

// A handle: an arc of `span` degrees from `start`.
void Handle(QPainter& painter, QColor colour, double width, const QRectF& arc, int start, int span) {
  painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  // Angles are given in whole degrees, counter-clockwise from the right. A start of -90 and a span
  // of 180 go from the bottom through the right side to the top.
  painter.drawArc(arc, start * 16, span * 16);
}

void MilkTicks(QPainter& painter, QColor) {
  painter.setPen(QPen(QColor(0x8F, 0xB8, 0xD8), 1.6, Qt::SolidLine, Qt::RoundCap));
  // The marks lie at y 78, 83 and 88. The bottle's patch ends at 73, so it does not cover them,
  // though it is painted later.
  for (int tick = 0; tick < 3; ++tick) painter.drawLine(QPointF(64, 78 + tick * 5), QPointF(70, 78 + tick * 5));
}

constexpr const char* kJerrycanCap = "R 22 8 14 16 3";

void JerrycanLines(QPainter& painter, QColor colour) {
  painter.setPen(QPen(colour.darker(125), 2.5));
  painter.setBrush(Qt::NoBrush);
  // The lines at 42 and 84 leave room between them for the patch, which covers 46 to 74.
  painter.drawLine(QPointF(22, 42), QPointF(78, 42));
  painter.drawLine(QPointF(22, 84), QPointF(78, 84));
}

// The cap reaches down to 24 and the can begins at 18. As it is painted behind the can, its lower
// end is hidden and it seems to come out of the top.
void JerrycanCap(QPainter& painter, QColor colour) { FillPath(painter, Outline(kJerrycanCap), colour.darker(130)); }

void FoodCarrier(QPainter& painter, QColor steel) {
  painter.setPen(QPen(steel.darker(135), 4, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  // The rods go first, so that the tiers cover them and they show only in the gaps.
  painter.drawLine(QPointF(24, 20), QPointF(24, 88));
  painter.drawLine(QPointF(76, 20), QPointF(76, 88));
  // The box of the arc has its middle at y 20, so the half circle ends just where the two rods
  // begin.
  painter.drawArc(QRectF(24, 4, 52, 32), 0, 180 * 16);
  // The tiers cover 20 to 42, 44 to 66 and 70 to 94, the last one being 2 higher. The patch has
  // its middle at 58 and so lies mainly on the second tier.
  for (const double top : {20.0, 44.0, 70.0}) {
    Body(painter, Rounded({20, top, 60, top == 70.0 ? 24.0 : 22.0}, 5), steel);
    FillPath(painter, Rounded({18, top, 64, 4}, 2), steel.darker(118));
  }
}

constexpr const char* kGlassOutline = "M 24 14 L 76 14 L 70 94 L 30 94 Z";

void WaterInGlass(QPainter& painter, QColor) {
  painter.save();
  // The water is a plain rectangle from y 34 down, wider than the glass. The clip gives it the
  // sloping sides of the same outline that forms the glass, so both change together.
  painter.setClipPath(Outline(kGlassOutline));
  FillPath(painter, Rounded({0, 34, 100, 70}, 0), kWater.lighter(112));
  painter.restore();
}

void Flowers(QPainter& painter, QColor) {
  painter.setPen(QPen(QColor(0x5F, 0xA8, 0x55), 2.5, Qt::SolidLine, Qt::RoundCap));
  // The stems end at y 26, a little below the vase's mouth at 24. The vase is painted over them
  // and hides the ends.
  painter.drawLine(QPointF(46, 26), QPointF(36, 10));
  painter.drawLine(QPointF(50, 26), QPointF(52, 6));
  painter.drawLine(QPointF(54, 26), QPointF(66, 12));
  for (const auto& [x, y, colour] : {std::tuple{36.0, 10.0, QColor(0xFF, 0xC9, 0x3C)},
                                     {52.0, 6.0, QColor(0xE5, 0x58, 0x4F)},
                                     {66.0, 12.0, QColor(0xFF, 0x9E, 0xC4)}}) {
    // Each blossom is painted after the stems and covers the tip of its own.
    FillPath(painter, Oval(SquareAround({x, y}, 10)), colour);
    FillPath(painter, Oval(SquareAround({x, y}, 3.5)), QColor(0xFF, 0xF6, 0xDF));
  }
}

void CupHandle(QPainter& painter, QColor colour) {
  painter.setPen(QPen(colour.darker(120), 8, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  // A whole ring from x 66 to 84, painted before the cup. The cup's right side is at 74 and hides
  // the left part, so the rest looks like a handle.
  painter.drawRoundedRect(QRectF(66, 34, 18, 40), 8, 8);
}

// These colours have names because a table row uses them more than once, for the body and for
// darker lids and rims, or because several rows share them.
constexpr QColor kMugColour{0xF4, 0xA6, 0xA6};
constexpr QColor kCeramicColour{0x6C, 0xC1, 0xC9};
constexpr QColor kCupColour{0xF9, 0xD5, 0x6E};
constexpr QColor kEarthen{0xC9, 0x8B, 0x5B};
constexpr QColor kEarthenRim{0xA9, 0x6D, 0x42};
constexpr QColor kCrockRim{0xB8, 0x65, 0x42};
constexpr QColor kTankColour{0x8E, 0xCC, 0xF0};
constexpr QColor kTap{0x9A, 0xA6, 0xB0};
constexpr QColor kBarrelColour{0x7C, 0xC3, 0x8A};

// The nineteen household containers, each on a 100 px square, in the order of the container table's picture files.
const std::vector<Container>& HouseholdContainers() {
  // Built at the first call and kept until the program ends. The registered pictures hold
  // references to its rows, so it must stay static and must not change.
  static const std::vector<Container> containers{
      {.Name = "audungduong",
       .GroundWidth = 66,
       .Colour = kGlass,
       .Body = "R 16 30 68 64 20",
       .Parts = {{"R 20 62 60 28 12", QColor(0xFF, 0xFF, 0xFF, 0xC0)},
                 {"R 12 20 76 14 7", QColor(0xE9, 0x6E, 0x6E)},
                 {"R 40 10 20 12 6", QColor(0xD0, 0x55, 0x55)}}},
      {.Name = "auvuong",
       .GroundWidth = 66,
       .Colour = QColor(0xF6, 0xC7, 0x7A),
       .Body = "R 18 28 64 66 8",
       .Parts = {{"R 14 18 72 13 4", QColor(0x4F, 0xB3, 0xA9)}, {"R 36 10 28 10 4", QColor(0x3E, 0x9A, 0x90)}}},
      {.Name = "binhsua",
       .GroundWidth = 52,
       .Colour = QColor(0xF4, 0xFA, 0xFF),
       .Body = "R 26 30 48 64 13",
       .Parts = {{"R 24 22 52 11 5", QColor(0x6F, 0xB5, 0xE8)}, {"R 38 6 24 19 10", QColor(0xF7, 0xC4, 0x8E)}},
       .Over = MilkTicks,
       .PatchWidth = 40,
       .PatchHeight = 26},
      {.Name = "binhtoong",
       .GroundWidth = 68,
       .Colour = QColor(0x9C, 0xD4, 0xF2),
       .Body = "M 40 16 L 60 16 C 62 26 82 24 82 38 L 82 86 Q 82 94 74 94 L 26 94 Q 18 94 18 86 L 18 38 "
               "C 18 24 38 26 40 16",
       .Parts = {{"R 18 42 64 4 2", QColor(0x7D, 0xBC, 0xE2)},
                 {"R 18 80 64 4 2", QColor(0x7D, 0xBC, 0xE2)},
                 {"R 37 6 26 12 4", QColor(0x2F, 0x80, 0xC9)}}},
      {.Name = "cadungnuoc",
       .GroundMiddle = 48,
       .GroundWidth = 62,
       .Colour = kMugColour,
       .Behind =
           [](QPainter& painter, QColor colour) {
             // The ends of the arc lie at x 75, about where the mug's right side runs.
             Handle(painter, colour.darker(118), 8, {62, 36, 26, 40}, -90, 180);
           },
       .Body = "M 16 22 L 76 22 L 72 94 L 22 94 Z",
       .Parts = {{"M 8 16 L 22 22 L 16 28 Z", kMugColour.darker(110)}, {"R 12 18 68 8 4", kMugColour.darker(122)}},
       .PatchWidth = 50,
       .PatchMiddle = {47, 60}},
      {.Name = "candungdau",
       .GroundWidth = 70,
       .Colour = QColor(0xEE, 0x8C, 0x6A),
       .Behind = JerrycanCap,
       .Body = "R 16 18 68 76 10",
       .Cut = "R 46 24 28 10 5",
       .Over = JerrycanLines},
      {.Name = "canxanh",
       .GroundWidth = 70,
       .Colour = QColor(0x7C, 0xC3, 0x8A),
       .Behind = JerrycanCap,
       .Body = "R 16 18 68 76 10",
       .Cut = "R 46 24 28 10 5",
       .Over = JerrycanLines},
      {.Name = "nuocxa",
       .GroundWidth = 66,
       .Colour = QColor(0xB7, 0x9C, 0xE0),
       .Body = "M 36 20 L 64 20 C 84 26 84 40 84 52 L 84 86 Q 84 94 76 94 L 24 94 Q 16 94 16 86 L 16 42 "
               "C 16 30 24 22 36 20",
       .Cut = "R 64 30 10 20 5",
       .Parts = {{"R 34 8 24 14 4", QColor(0xF2, 0x9C, 0xC0)}}},
      {.Name = "candau",
       .GroundWidth = 50,
       .Colour = QColor(0xF5, 0xD0, 0x61),
       .Body = "M 42 18 L 58 18 C 58 28 74 28 74 40 L 74 90 Q 74 94 70 94 L 30 94 Q 26 94 26 90 L 26 40 "
               "C 26 28 42 28 42 18",
       .Parts = {{"R 40 6 20 14 4", QColor(0xE5, 0x58, 0x4F)}},
       .PatchWidth = 44},
      {.Name = "caplongcom",
       .GroundWidth = 64,
       .Colour = QColor(0xA9, 0xCB, 0xDE),
       .Behind = FoodCarrier,
       .PatchWidth = 50,
       .PatchHeight = 22,
       .PatchMiddle = {50, 58}},
      {.Name = "chum",
       .GroundWidth = 64,
       .Colour = kEarthen,
       .Body = "M 34 16 L 66 16 C 70 24 92 34 90 56 C 88 80 74 94 62 94 L 38 94 C 26 94 12 80 10 56 "
               "C 8 34 30 24 34 16",
       .Parts = {{"R 28 10 44 9 4.5", kEarthenRim}},
       .PatchWidth = 56},
      {.Name = "coc",
       .GroundWidth = 50,
       .Colour = kGlass,
       .Body = kGlassOutline,
       .Over = WaterInGlass,
       .PatchWidth = 40,
       .PatchHeight = 26},
      {.Name = "lo1",
       .GroundMiddle = 48,
       .GroundWidth = 62,
       .Colour = kCeramicColour,
       .Behind =
           [](QPainter& painter, QColor colour) {
             // The arc goes 10 degrees past straight up and straight down, which bends its ends
             // back towards the jug's body.
             Handle(painter, colour.darker(118), 7, {60, 22, 28, 44}, -100, 200);
           },
       .Body = "M 32 12 L 62 12 C 60 26 80 38 80 62 C 80 84 70 94 58 94 L 38 94 C 26 94 16 84 16 62 "
               "C 16 38 34 26 32 12",
       .Parts = {{"M 22 6 L 38 10 L 34 16 Z", kCeramicColour.darker(110)},
                 {"R 28 8 38 7 3.5", kCeramicColour.darker(120)}},
       .PatchWidth = 50,
       .PatchMiddle = {48, 62}},
      {.Name = "lohoa",
       .GroundWidth = 50,
       .Colour = QColor(0xF2, 0x9C, 0xB2),
       .Behind = Flowers,
       .Body = "M 40 24 L 60 24 C 60 36 78 44 78 66 C 78 86 68 94 60 94 L 40 94 C 32 94 22 86 22 66 "
               "C 22 44 40 36 40 24",
       .PatchWidth = 46,
       .PatchHeight = 26,
       .PatchMiddle = {50, 64}},
      {.Name = "nuoccam",
       .GroundWidth = 48,
       .Colour = QColor(0xF7, 0xA4, 0x40),
       .Body = "M 43 16 L 57 16 L 57 24 C 57 30 72 32 72 44 L 72 90 Q 72 94 68 94 L 32 94 Q 28 94 28 90 L 28 44 "
               "C 28 32 43 30 43 24",
       .Parts = {{"R 41 6 18 12 4", QColor(0x4C, 0xAF, 0x50)}, {"O 58 4 12 7", QColor(0x7C, 0xC3, 0x6A)}},
       .PatchWidth = 42,
       .PatchHeight = 26},
      {.Name = "xo",
       .Colour = QColor(0x64, 0xB5, 0xE8),
       .Behind =
           [](QPainter& painter, QColor colour) {
             // Bucket paints its own shadow, so this row leaves GroundWidth at 0; otherwise there
             // would be two. Without a Body, only the patch is added on top.
             Bucket(painter, {14, 28, 72, 68}, colour);
           },
       .PatchWidth = 50},
      {.Name = "xotru",
       .GroundMiddle = 46,
       .GroundWidth = 62,
       .Colour = kCupColour,
       .Behind = CupHandle,
       .Body = "R 14 16 60 78 9",
       .Parts = {{"R 12 14 64 9 4.5", kCupColour.darker(115)}},
       .PatchWidth = 50,
       .PatchMiddle = {44, 60}},
      {.Name = "coctru",
       .Colour = QColor(0x8B, 0xCB, 0x7E),
       .Behind =
           [](QPainter& painter, QColor colour) {
             // Smaller than the other bucket, but its area also ends at y 96, so both stand on the
             // same ground.
             Bucket(painter, {16, 30, 68, 66}, colour);
           },
       .PatchWidth = 48},
      {.Name = "do22",
       .GroundWidth = 76,
       .Colour = QColor(0xD9, 0x82, 0x5B),
       .Body = "M 24 18 L 76 18 C 92 30 92 64 84 82 Q 80 94 68 94 L 32 94 Q 20 94 16 82 C 8 64 8 30 24 18",
       .Parts = {{"R 18 12 64 10 5", kCrockRim}, {"R 12 78 76 4 2", kCrockRim}},
       .PatchWidth = 58},
  };
  return containers;
}

// The big containers to pour from, by kind 1 to 3: a tank with a tap, a jar, a barrel.
const std::vector<Container>& BigContainers() {
  // The rows need no Name, since the caller forms the file names from the kind. They are larger
  // than the household ones, with the middle at x 55 and the ground at y 136, and carry no patch.
  static const std::vector<Container> containers{
      {.GroundMiddle = 55,
       .GroundWidth = 96,
       .GroundY = 136,
       .Colour = kTankColour,
       .Body = "R 12 20 86 114 14",
       .Parts = {{"R 8 12 94 14 7", kTankColour.darker(120)},
                 {"R 40 4 30 10 4", kTankColour.darker(135)},
                 {"R 2 104 14 8 3", kTap},
                 {"R 2 104 5 14 2", kTap}},
       .PatchWidth = 0},
      {.GroundMiddle = 55,
       .GroundWidth = 96,
       .GroundY = 136,
       .Colour = kEarthen,
       .Body = "M 36 14 L 74 14 C 80 26 106 40 104 72 C 102 108 86 134 70 134 L 40 134 C 24 134 8 108 6 72 "
               "C 4 40 30 26 36 14",
       .Parts = {{"R 28 6 54 12 6", kEarthenRim}, {"R 10 96 90 5 2.5", kEarthenRim}},
       .PatchWidth = 0},
      {.GroundMiddle = 55,
       .GroundWidth = 96,
       .GroundY = 136,
       .Colour = kBarrelColour,
       .Body = "R 14 14 82 120 16",
       .Parts = {{"R 10 40 90 7 3.5", kBarrelColour.darker(125)},
                 {"R 10 100 90 7 3.5", kBarrelColour.darker(125)},
                 {"R 40 6 30 12 5", kBarrelColour.darker(135)}},
       .PatchWidth = 0},
  };
  return containers;
}

// The buckets of the pouring game, by picture kind 1 to 3, and the bucket of the jug poured in the litre exercises.
constexpr QColor kBucketColours[] = {{0x64, 0xB5, 0xE8}, {0xF2, 0x8B, 0x82}, {0x8B, 0xCB, 0x7E}, {0xF9, 0xC7, 0x4F}};
constexpr QColor kPitcherColour{0xF6, 0xB2, 0x6B};
constexpr QColor kJugColour{0x6C, 0xC1, 0xC9};
// PaintPouring moves this same area down by 30, so the bucket there covers y 60 to 126.
constexpr QRectF kBucketArea{14, 30, 72, 66};

void PaintBucket(QPainter& painter, int kind) {
  // The kind counts from 1 and must be 1 to 4, as it is not checked before it picks the colour.
  Bucket(painter, kBucketArea, kBucketColours[kind - 1]);
  FillRounded(painter, RectAround({50, 64}, {48, 26}), 8, kPatch);
}

// The bucket at the lower left, where the still one stands, and the pitcher or jug over it, pouring.
void PaintPouring(QPainter& painter, int kind) {
  painter.save();
  // Moves the bucket down to leave room for the pitcher above it.
  painter.translate(0, 30);
  PaintBucket(painter, kind);
  painter.restore();
  // The jug leans to the left over the bucket, and its stream falls from the spout into it.
  const bool jug = kind == 4;
  painter.save();
  painter.translate(110, 50);
  // Less than zero turns to the left. The pitcher is centred on the origin, so it turns about its
  // own middle, and the left corner of its belly lands near (70, 47), where the stream begins.
  painter.rotate(-40);
  Pitcher(painter, RectAround({}, {70, 70}), jug ? kJugColour : kPitcherColour, false);
  painter.restore();
  QPainterPath stream;
  // The outline goes down one side of the stream and up the other; filling closes the short gap at
  // the spout. It comes after the pitcher, so the water lies over the spout, and ends at y 70 in
  // the oval drawn below.
  stream.moveTo(68, 44);
  stream.cubicTo(58, 46, 54, 56, 54, 70);
  stream.lineTo(47, 70);
  stream.cubicTo(47, 52, 54, 42, 66, 38);
  FillPath(painter, stream, kWater);
  FillPath(painter, Oval(RectAround({51, 70}, {26, 6})), kWater.lighter(110));
}

void DrawBigContainer(QPainter& painter, int kind) {
  // A kind other than 1 or 2 gives the barrel, so the index stays within the three rows.
  Draw(painter, BigContainers()[kind == 1 ? 0 : kind == 2 ? 1 : 2]);
}

// The button that changes the containers: a big container between two turning arrows.
void PaintChangeButton(QPainter& painter) {
  // An area with equal sides makes this a disc. It is centred on (30, 30), the middle of the
  // button.
  FillPill(painter, {2, 2, 56, 56}, QColor(0xFF, 0xF6, 0xDF));
  painter.save();
  painter.translate(19, 15);
  // At a fifth of its size the container's middle, x 55, comes to 11, and the shift of 19 puts it
  // at 30.
  painter.scale(0.2, 0.2);
  DrawBigContainer(painter, 1);
  painter.restore();
  painter.setPen(QPen(colour::kOrange, 4, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  // The two arcs are half a turn apart, 110 and -70 degrees, and both run counter-clockwise, so
  // the arrows chase each other.
  painter.drawArc(QRectF(8, 8, 44, 44), 110 * 16, 120 * 16);
  painter.drawArc(QRectF(8, 8, 44, 44), -70 * 16, 120 * 16);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour::kOrange);
  // This head sits on the upper end of the right arc, near (44, 13). The next one is the same head
  // after half a turn about (30, 30): (44, 5) becomes (16, 55).
  painter.drawPolygon(QPolygonF({{44, 5}, {53, 13}, {42, 16}}));
  painter.drawPolygon(QPolygonF({{16, 55}, {7, 47}, {18, 44}}));
}

// A round-tipped arrow up or down, for paging through the numbers.
void PaintPageArrow(QPainter& painter, bool up) {
  painter.setPen(QPen(colour::kGold, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(colour::kGold);
  // y grows downwards, so the tip of the arrow that points up has the smaller value.
  const double tip = up ? 6 : 24;
  const double base = up ? 24 : 6;
  // The pen of 6 rounds the corners and adds 3 all round, so the arrow covers 3 to 27 of the 30
  // pixels in height.
  painter.drawPolygon(QPolygonF({{30, tip}, {12, base}, {48, base}}));
}

void AddPixelSheet(MediaLibrary& media, const QString& name, QSizeF pixels, std::function<void(QPainter&)> paint) {
  // The sheet's size is given in twips, and the scale below turns one unit of the drawing into one
  // pixel, so `paint` can use the same numbers as `pixels`.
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
  // This sheet is measured in pixels from the start, so the drawing needs no further scale, unlike
  // in AddPixelSheet. The painter is given back as it was when the sheet ends.
  const Sheet sheet(painter, room, pixels);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawBigContainer(painter, kind);
}

void AddCapacityPictures(MediaLibrary& media) {
  const QSizeF square{100, 100};
  for (const Container& container : HouseholdContainers()) {
    // Keeps a reference to the row and not a copy, which holds because the list is static.
    AddPixelSheet(media, container.Name, square, [&container](QPainter& painter) { Draw(painter, container); });
  }
  for (int kind = 1; kind <= 3; ++kind) {
    // These names differ from the household picture xotru by their number, so neither replaces the
    // other.
    AddPixelSheet(media, QString("xotru%1").arg(kind), square,
                  [kind](QPainter& painter) { PaintBucket(painter, kind); });
    AddPixelSheet(media, QString("lorot%1").arg(kind), capacity_art::kBigContainerSize / kTwipsPerPixel,
                  [kind](QPainter& painter) { DrawBigContainer(painter, kind); });
  }
  // One kind more than above: the fourth is the jug with its own bucket colour, which appears only
  // in a pouring scene.
  for (int kind = 1; kind <= 4; ++kind) {
    AddPixelSheet(media, QString("rotnuoc%1").arg(kind), capacity_art::kPouringSize / kTwipsPerPixel,
                  [kind](QPainter& painter) { PaintPouring(painter, kind); });
  }
  AddPixelSheet(media, "doibinh", {60, 60}, PaintChangeButton);
  AddPixelSheet(media, "muitenlen", {60, 30}, [](QPainter& painter) { PaintPageArrow(painter, true); });
  AddPixelSheet(media, "muitenxuong", {60, 30}, [](QPainter& painter) { PaintPageArrow(painter, false); });
  AddPixelSheet(media, "rot1", capacity_art::kPitcherSize / kTwipsPerPixel, [](QPainter& painter) {
    // The shadow goes first, at y 61, so that the pitcher, whose area ends at 60, stands on it.
    Ground(painter, 30, 40, 61);
    Pitcher(painter, {4, 4, 54, 56}, kPitcherColour, false);
  });
}

}  // namespace quorvia
