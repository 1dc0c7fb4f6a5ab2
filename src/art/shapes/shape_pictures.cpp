/*
 * Paints flat figures, solids and everyday objects and registers them with the media library in
 * three numbered series. AddShapePictures gives each picture a callback, which sets up a
 * UnitSquare so that the painting below it works in fractions of the picture's side. PaintFigure
 * draws a polygon when the figure has corners, and otherwise chooses by its class, with
 * CurvedFigure for the rest; PaintSolid chooses by number alone. Both share the helpers for
 * solids, which paint in order of depth, so that nearer faces cover farther ones.
 */
#include "art/shapes/shape_pictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <map>
#include <numbers>

#include "art/kit/still.h"
#include "core/geometry/figure_kinds.h"
#include "platform/look.h"

namespace quorvia {
namespace {

constexpr double kFigurePixels = 126;
constexpr QSizeF kSolidSize{100 * kTwipsPerPixel, 100 * kTwipsPerPixel};
constexpr double kLine = 0.022;  // of the picture's side

const QColor kFills[] = {{0xE5, 0x39, 0x35}, {0xFB, 0x8C, 0x00}, {0xFD, 0xD8, 0x35}, {0x43, 0xA0, 0x47},
                         {0x00, 0xAC, 0xC1}, {0x1E, 0x88, 0xE5}, {0x8E, 0x24, 0xAA}, {0xD8, 0x1B, 0x60},
                         {0xC0, 0xCA, 0x33}, {0x5C, 0x6B, 0xC0}};

// The step of 7 has no factor in common with the 10 fills, so ten numbers in a row get ten
// different colours and neighbours lie far apart in the table: 1 takes index 7, 2 takes 4 and 3
// takes 1.
QColor FillOf(int number) { return kFills[(number * 7) % std::size(kFills)]; }

// The width is in units of the square and scales with the painter: on a figure of 126 pixels,
// 0.022 comes to about 2.8 pixels.
QPen Edge(QColor fill) { return QPen(fill.lighter(165), kLine, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }
QPen Hidden(QColor fill) {
  QPen pen(fill.lighter(180), kLine * 0.7, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin);
  // Dashes are measured in pen widths, so a dash and a gap are each 3 × 0.0154, or about 0.046 of
  // the side.
  pen.setDashPattern({3, 3});
  return pen;
}

// The painter draws in a square of side 1.
class UnitSquare {
 public:
  UnitSquare(QPainter& painter, QSizeF size) : painter_(painter) {
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    // The shorter side becomes the unit and the square is centred along the longer one: a picture
    // of 200 by 100 gets a square of 100 that starts at x 50. The shift comes before the scaling
    // because it is in the picture's own units.
    const double side = std::min(size.width(), size.height());
    painter_.translate((size.width() - side) / 2, (size.height() - side) / 2);
    painter_.scale(side, side);
  }
  ~UnitSquare() { painter_.restore(); }
  // The destructor's restore pairs with the one save in the constructor; a copy would restore a
  // second time and upset the painter's stack.
  UnitSquare(const UnitSquare&) = delete;
  UnitSquare& operator=(const UnitSquare&) = delete;

 private:
  QPainter& painter_;
};

void Polygon(QPainter& painter, const QPolygonF& corners, const QBrush& fill, const QPen& pen) {
  painter.setBrush(fill);
  painter.setPen(pen);
  painter.drawPolygon(corners);
}

// A box of width, height and depth, its depth drawn slanting back to the right (or the left).
void Cuboid(QPainter& painter, double width, double height, double depth, QColor fill, bool to_left = false) {
  const double dx = depth * 0.45 * (to_left ? -1 : 1);
  const double dy = depth * 0.45;
  // Centres the whole drawing, slanted part included, rather than the front face. With width 0.62
  // and depth 0.3, dx is 0.135, so the front starts at 0.1225 and the back ends at 0.8775.
  // Slanting left makes dx negative, and the same sum still centres it.
  const double x0 = 0.5 - (width + dx) / 2;
  const double y0 = 0.5 - (height + dy) / 2 + dy;
  const QPointF a(x0, y0), b(x0 + width, y0), c(x0 + width, y0 + height), d(x0, y0 + height);
  const QPointF back(dx, -dy);
  const QPen pen = Edge(fill);
  Polygon(painter, {a, b, b + back, a + back}, fill.lighter(125), pen);
  const QPointF side_near = to_left ? a : b;
  const QPointF side_low = to_left ? d : c;
  Polygon(painter, {side_near, side_near + back, side_low + back, side_low}, fill.darker(135), pen);
  Polygon(painter, {a, b, c, d}, fill, pen);
  painter.setPen(Hidden(fill));
  // The one corner out of sight is at the bottom of the back, on the side away from the visible
  // side face. Its three edges are dashed over the filled faces, so they must come after them.
  const QPointF hidden = (to_left ? c : d) + back;
  painter.drawLine(hidden, to_left ? c : d);
  painter.drawLine(hidden, (to_left ? d : c) + back);
  painter.drawLine(hidden, (to_left ? b : a) + back);
}

// The shade of the side of a round solid, lit from the left, across x from `left` to `right`.
QLinearGradient SideShade(double left, double right, QColor fill) {
  // The ends are in the same coordinates as the body that is filled, so the shade turns with a
  // cylinder that is turned.
  QLinearGradient shade(left, 0, right, 0);
  shade.setColorAt(0, fill.darker(150));
  shade.setColorAt(0.35, fill.lighter(125));
  shade.setColorAt(1, fill.darker(170));
  return shade;
}

// The outline of a round solid in its shade, and the back half of the ellipse of its base, hidden.
void RoundBody(QPainter& painter, const QPainterPath& body, const QBrush& shade, const QRectF& base, QColor fill) {
  painter.setPen(Edge(fill));
  painter.setBrush(shade);
  painter.drawPath(body);
  painter.setPen(Hidden(fill));
  painter.setBrush(Qt::NoBrush);
  // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock, so this is the
  // upper half of the ellipse. It comes after the body, whose fill would cover it.
  painter.drawArc(base, 0, 180 * 16);
}

// A cylinder standing, or lying when turned.
void Cylinder(QPainter& painter, double radius, double height, QColor fill, double degrees = 0) {
  painter.save();
  // With the origin at the centre of the square, the turn keeps the cylinder in the middle. A turn
  // of 90 is clockwise and brings the lid to the right.
  painter.translate(0.5, 0.5);
  painter.rotate(degrees);
  // The ellipses reach ry beyond the height at both ends: radius 0.28 and height 0.62 make a
  // drawing about 0.8 high, which has to fit in the square.
  const double ry = radius * 0.32;
  const double top = -height / 2;
  const double bottom = height / 2;
  const QRectF base(-radius, bottom - ry, 2 * radius, 2 * ry);
  QPainterPath body;
  body.moveTo(-radius, top);
  body.lineTo(-radius, bottom);
  // arcTo counts in whole degrees, not sixteenths. From 180 it runs anticlockwise through the
  // lowest point, which is the front of the base.
  body.arcTo(base, 180, 180);
  body.lineTo(radius, top);
  body.closeSubpath();
  RoundBody(painter, body, SideShade(-radius, radius, fill), base, fill);
  // The lid is painted last, to cover the straight edge that closes the body at the top.
  painter.setPen(Edge(fill));
  painter.setBrush(fill.lighter(135));
  painter.drawEllipse(QRectF(-radius, top - ry, 2 * radius, 2 * ry));
  painter.restore();
}

void Sphere(QPainter& painter, double radius, QColor fill, QPointF light = {-0.35, -0.4}) {
  const QPointF centre(0.5, 0.5);
  // The light is given in radii from the ball's centre, and the shade is centred on it. By default
  // it lies about 0.53 radii off, so the far edge is about 1.53 radii away, past the gradient's
  // 1.3, and takes the darkest colour.
  QRadialGradient shade(centre + light * radius, radius * 1.3, centre + light * radius * 0.9);
  shade.setColorAt(0, fill.lighter(190));
  shade.setColorAt(0.45, fill);
  shade.setColorAt(1, fill.darker(220));
  painter.setPen(Qt::NoPen);
  painter.setBrush(shade);
  painter.drawEllipse(centre, radius, radius);
  painter.setPen(QPen(fill.lighter(150), kLine * 0.5));
  painter.setBrush(Qt::NoBrush);
  // The lower half of a flat ellipse, which reads as the front of the ball's equator.
  painter.drawArc(QRectF(centre.x() - radius, centre.y() - radius * 0.25, 2 * radius, radius * 0.5), 180 * 16,
                  180 * 16);
}

void Cone(QPainter& painter, double radius, double height, QColor fill) {
  const double ry = radius * 0.32;
  const double apex = 0.5 - height / 2;
  // The base is raised by ry so that the front of the rim ends within the height, unlike the
  // cylinder's. For radius 0.32 and height 0.85 the apex is at 0.075, the base at about 0.823 and
  // the lowest point at 0.925.
  const double base = 0.5 + height / 2 - ry;
  const QRectF rim(0.5 - radius, base - ry, 2 * radius, 2 * ry);
  QPainterPath body;
  body.moveTo(0.5, apex);
  body.lineTo(0.5 - radius, base);
  body.arcTo(rim, 180, 180);
  body.closeSubpath();
  RoundBody(painter, body, SideShade(0.5 - radius, 0.5 + radius, fill), rim, fill);
}

// A pyramid on a square base, which is drawn slanting back.
void Pyramid(QPainter& painter, double side, double height, QColor fill) {
  const double dx = side * 0.4;
  const double dy = side * 0.3;
  const double x0 = 0.5 - (side + dx) / 2;
  const double y_base = 0.5 + height / 2;
  const QPointF front_left(x0, y_base), front_right(x0 + side, y_base), back_right(x0 + side + dx, y_base - dy),
      back_left(x0 + dx, y_base - dy);
  // The apex stands over the middle of the slanted base, which is always x 0.5, and the height is
  // measured from the front edge.
  const QPointF apex(x0 + (side + dx) / 2, y_base - height);
  const QPen pen = Edge(fill);
  Polygon(painter, {front_right, back_right, apex}, fill.darker(135), pen);
  Polygon(painter, {front_left, front_right, apex}, fill, pen);
  // The back left corner is the hidden one, so the three edges that meet there are dashed over the
  // painted faces.
  painter.setPen(Hidden(fill));
  painter.drawLine(back_left, front_left);
  painter.drawLine(back_left, back_right);
  painter.drawLine(back_left, apex);
}

// A prism on a regular polygon of `sides` sides, standing, or on a triangle lying along its length.
void Prism(QPainter& painter, int sides, double width, double height, QColor fill) {
  // The lying prism reads its measures differently: the width covers the front triangle and the
  // slant together, 0.55 and 0.45 of it, so 0.9 gives 0.495 and 0.405, and the height is the
  // triangle's own.
  if (sides == 3) {
    const double dx = width * 0.45;
    const double dy = width * 0.3;
    const double x0 = 0.5 - (width * 0.55 + dx) / 2;
    const double y0 = 0.5 + (height + dy) / 2;
    const QPointF a(x0, y0), b(x0 + width * 0.55, y0), c(x0 + width * 0.275, y0 - height);
    const QPointF back(dx, -dy);
    const QPen pen = Edge(fill);
    Polygon(painter, {b, b + back, c + back, c}, fill.darker(130), pen);
    Polygon(painter, {a, b, c}, fill.lighter(115), pen);
    painter.setPen(Hidden(fill));
    painter.drawLine(a + back, a);
    painter.drawLine(a + back, b + back);
    painter.drawLine(a + back, c + back);
    return;
  }
  const double ry = width * 0.18;
  const double top = 0.5 - height / 2 + ry;
  const double bottom = 0.5 + height / 2 - ry;
  // The base seen from above and flattened, centred on x 0.5 and y 0. It is shifted down to `top`
  // and `bottom` for the two ends, which are set in by ry so that the prism keeps within its
  // height.
  QPolygonF ring;
  for (int k = 0; k < sides; ++k) {
    const double angle = 2 * std::numbers::pi * k / sides;
    ring << QPointF(0.5 + width / 2 * std::cos(angle), ry * std::sin(angle));
  }
  const QPen pen = Edge(fill);
  for (int k = 0; k < sides; ++k) {
    const QPointF p = ring[k];
    const QPointF q = ring[(k + 1) % sides];
    // Since y grows downwards, an edge whose middle has a negative y lies behind. For six sides
    // this leaves the three front faces.
    if (p.y() + q.y() < 0) continue;  // a face at the back
    // How far the face's middle lies to the right of the centre. At width 0.6 the rightmost face
    // of six has 0.225, which darkens it by a factor of 133; faces to the left are all lightened
    // alike.
    const double light = (p.x() + q.x()) / 2 - 0.5;
    Polygon(painter, {p + QPointF(0, top), q + QPointF(0, top), q + QPointF(0, bottom), p + QPointF(0, bottom)},
            light < 0 ? fill.lighter(115) : fill.darker(100 + static_cast<int>(light * 150)), pen);
  }
  Polygon(painter, ring.translated(0, top), fill.lighter(140), pen);
}

void Dome(QPainter& painter, double radius, QColor fill) {
  const double ry = radius * 0.3;
  // Half a radius below the centre, so that the hemisphere above it is centred: with radius 0.42
  // it runs from 0.29 to 0.71, and the front of the rim reaches down to 0.836.
  const double base = 0.5 + radius / 2;
  QRadialGradient shade(QPointF(0.5 - radius * 0.35, base - radius * 0.6), radius * 1.2);
  shade.setColorAt(0, fill.lighter(180));
  shade.setColorAt(1, fill.darker(200));
  const QRectF rim(0.5 - radius, base - ry, 2 * radius, 2 * ry);
  QPainterPath dome;
  dome.moveTo(0.5 - radius, base);
  // Negative sweeps go clockwise: first from the left over the top to the right, then back along
  // the front of the rim to the start.
  dome.arcTo(QRectF(0.5 - radius, base - radius, 2 * radius, 2 * radius), 180, -180);
  dome.arcTo(rim, 0, -180);
  RoundBody(painter, dome, shade, rim, fill);
}

// The pictures of the figures with curves, and of the solids other than boxes, cylinders and spheres.
enum CurvedPicture {
  // The values are the numbers in the pictures' names, h92.gif for this one, so they cannot be
  // changed on their own.
  kLyingOval = 92,
  kStandingOval = 94,
  kHalfDisc = 95,
  kRing = 96,
  kDrop = 97,
  kHeart = 98,
  kQuarterDisc = 99,
  kCone = 101,
  kPyramid = 103,
  kTriangularPrism = 107,
  kDome = 110,
  kHexagonalPrism = 112,
};

// The figures that are neither polygons nor of the solids above.
void CurvedFigure(QPainter& painter, int number, QColor fill) {
  const QPen pen = Edge(fill);
  painter.setPen(pen);
  painter.setBrush(fill);
  const QPointF centre(0.5, 0.5);
  switch (number) {
    case kLyingOval:
      painter.drawEllipse(centre, 0.45, 0.27);
      return;
    case kStandingOval:
      painter.drawEllipse(centre, 0.26, 0.44);
      return;
    case kHalfDisc: {
      QPainterPath half;
      half.moveTo(0.05, 0.7);
      // The circle's centre is at y 0.7, level with the starting point, so the arc is its upper
      // half and closing the path draws the flat side.
      half.arcTo(QRectF(0.05, 0.25, 0.9, 0.9), 180, -180);
      half.closeSubpath();
      painter.drawPath(half);
      return;
    }
    case kRing: {
      // A path fills by the odd-even rule unless told otherwise, so the inner circle stays an open
      // hole.
      QPainterPath ring;
      ring.addEllipse(centre, 0.44, 0.44);
      ring.addEllipse(centre, 0.24, 0.24);
      painter.drawPath(ring);
      return;
    }
    case kDrop: {
      QPainterPath drop;
      drop.moveTo(0.5, 0.06);
      drop.cubicTo(0.62, 0.3, 0.82, 0.48, 0.82, 0.64);
      drop.arcTo(QRectF(0.18, 0.32, 0.64, 0.62), 0, -180);
      drop.cubicTo(0.18, 0.48, 0.38, 0.3, 0.5, 0.06);
      painter.drawPath(drop);
      return;
    }
    case kHeart: {
      QPainterPath heart;
      heart.moveTo(0.5, 0.9);
      heart.cubicTo(0.1, 0.62, 0.02, 0.38, 0.14, 0.22);
      heart.cubicTo(0.26, 0.06, 0.46, 0.1, 0.5, 0.3);
      heart.cubicTo(0.54, 0.1, 0.74, 0.06, 0.86, 0.22);
      heart.cubicTo(0.98, 0.38, 0.9, 0.62, 0.5, 0.9);
      painter.drawPath(heart);
      return;
    }
    case kQuarterDisc: {
      QPainterPath quarter;
      quarter.moveTo(0.12, 0.88);
      quarter.lineTo(0.12, 0.1);
      // The circle is centred on the corner at (0.12, 0.88) with radius 0.78. Only the quarter
      // from its top to its right is used, so it does not matter that the rectangle starts outside
      // the square.
      quarter.arcTo(QRectF(-0.66, 0.1, 1.56, 1.56), 90, -90);
      quarter.closeSubpath();
      painter.drawPath(quarter);
      return;
    }
    case kCone:
      return Cone(painter, 0.32, 0.85, fill);
    case kPyramid:
      return Pyramid(painter, 0.55, 0.78, fill);
    case kTriangularPrism:
      return Prism(painter, 3, 0.9, 0.55, fill);
    case kDome:
      return Dome(painter, 0.42, fill);
    case kHexagonalPrism:
      return Prism(painter, 6, 0.6, 0.85, fill);
    // A number without a case draws nothing and raises no error.
    default:
      return;
  }
}

struct SolidLook {
  // For a cuboid these are width, height and depth; for a cylinder A is the radius, B the height,
  // and C is not read. Turned makes a cuboid slant to the left and lays a cylinder on its side.
  double A, B, C;
  bool Turned = false;
};

// On a clear ground, so that the figure stands on the board itself.
void PaintFigure(QPainter& painter, QSizeF size, int number) {
  const UnitSquare unit(painter, size);
  const QColor fill = FillOf(number);
  // The number must have a class, since the result is used without a check. AddShapePictures keeps
  // to this by passing over numbers that have none.
  const FigureClass figure = *ClassOfFigure(number);
  // Corners take precedence over the class: the switch below is reached only by figures that have
  // none.
  if (const std::vector<QPointF> corners = FigureCorners(number); !corners.empty()) {
    return Polygon(painter, QPolygonF(QList<QPointF>(corners.begin(), corners.end())), fill, Edge(fill));
  }
  switch (figure) {
    case FigureClass::Circle: {
      // Sizes are looked up with at(), here and for cuboids and cylinders, so a number of that
      // class without an entry throws when it is painted. A new figure needs its row in the table.
      static const std::map<int, double> radii{{3, 0.42},  {49, 0.3}, {50, 0.45}, {51, 0.36},
                                               {52, 0.26}, {53, 0.4}, {54, 0.46}};
      painter.setPen(Edge(fill));
      painter.setBrush(fill);
      painter.drawEllipse(QPointF(0.5, 0.5), radii.at(number), radii.at(number));
      return;
    }
    case FigureClass::Cuboid: {
      static const std::map<int, SolidLook> looks{
          {5, {0.62, 0.32, 0.3}}, {6, {0.32, 0.6, 0.3}},         {7, {0.6, 0.22, 0.5, true}}, {8, {0.7, 0.3, 0.22}},
          {9, {0.4, 0.25, 0.62}}, {10, {0.3, 0.52, 0.55, true}}, {11, {0.55, 0.4, 0.18}}};
      const SolidLook& look = looks.at(number);
      return Cuboid(painter, look.A, look.B, look.C, fill, look.Turned);
    }
    case FigureClass::Cube: {
      // The number varies the cubes without a table: remainders 0, 1 and 2 by 3 give sides of
      // 0.44, 0.50 and 0.56, and odd numbers slant to the left.
      const double side = 0.44 + (number % 3) * 0.06;
      return Cuboid(painter, side, side, side, fill, number % 2 == 1);
    }
    case FigureClass::Cylinder: {
      static const std::map<int, SolidLook> looks{{55, {0.25, 0.62}}, {56, {0.33, 0.45}},
                                                  {57, {0.2, 0.7}},   {58, {0.22, 0.66, 0, true}},
                                                  {59, {0.36, 0.34}}, {60, {0.27, 0.55, 0, true}}};
      const SolidLook& look = looks.at(number);
      return Cylinder(painter, look.A, look.B, fill, look.Turned ? 90 : 0);
    }
    case FigureClass::Sphere:
      // The radius takes one of four steps from 0.3 to 0.435, and the light falls from the left
      // for even numbers and from the right for odd ones.
      return Sphere(painter, 0.3 + (number % 4) * 0.045, fill,
                    number % 2 == 0 ? QPointF(-0.35, -0.4) : QPointF(0.3, -0.4));
    default:
      return CurvedFigure(painter, number, fill);
  }
}

// The solids of the cylinder-and-sphere questions: 1 and 5 are cylinders, 8 and 9 spheres.
void PaintSolid(QPainter& painter, QSizeF size, int number) {
  const UnitSquare unit(painter, size);
  switch (number) {
    case 1:
      // The fills are picked by index here, not through FillOf, so reordering kFills recolours
      // these solids as well.
      return Cylinder(painter, 0.28, 0.62, kFills[5]);
    case 2:
      return Cuboid(painter, 0.52, 0.52, 0.52, kFills[1]);
    case 3:
      return Cone(painter, 0.32, 0.8, kFills[3]);
    case 4:
      return Cuboid(painter, 0.66, 0.34, 0.3, kFills[7]);
    case 5:
      return Cylinder(painter, 0.24, 0.66, kFills[0], 90);
    case 6:
      return Pyramid(painter, 0.56, 0.75, kFills[2]);
    case 7:
      return Prism(painter, 3, 0.9, 0.55, kFills[4]);
    case 8:
      return Sphere(painter, 0.42, kFills[0]);
    case 9:
      return Sphere(painter, 0.34, kFills[5], {0.3, -0.4});
    case 10:
      return Cuboid(painter, 0.48, 0.48, 0.48, kFills[6], true);
    case 11:
      return Cuboid(painter, 0.34, 0.62, 0.28, kFills[3]);
    case 12:
      return Cone(painter, 0.26, 0.85, kFills[7]);
    case 13:
      return Prism(painter, 6, 0.62, 0.82, kFills[8]);
    case 14:
      return Pyramid(painter, 0.6, 0.62, kFills[9]);
    default:
      return;
  }
}

// The margin of 0.08 leaves room for the outline, half of whose width, 0.0125, falls outside the
// rectangle.
constexpr QRectF kSquareObject{0.08, 0.08, 0.84, 0.84};
constexpr double kObjectLine = 0.025;

void Outlined(QPainter& painter, const QRectF& area, const QBrush& fill, QColor ink, double radius = 0.03) {
  painter.setPen(QPen(ink, kObjectLine, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(fill);
  painter.drawRoundedRect(area, radius, radius);
}

// Cells of equal size across a square, coloured in turn.
void Chequered(QPainter& painter, const QRectF& area, int cells, const std::vector<QColor>& colours) {
  // The cells take their side from the width alone, so the area has to be square. There must be at
  // least one colour, because the count is used as a divisor.
  const double side = area.width() / cells;
  painter.setPen(Qt::NoPen);
  for (int row = 0; row < cells; ++row) {
    for (int column = 0; column < cells; ++column) {
      // Cells on the same rising diagonal share a colour: two colours make a chessboard, three
      // make slanting stripes.
      painter.setBrush(colours[(row + column) % colours.size()]);
      painter.drawRect(QRectF(area.left() + column * side, area.top() + row * side, side, side));
    }
  }
}

void Chessboard(QPainter& painter) {
  const QRectF square = kSquareObject;
  Outlined(painter, square, QColor(0x8D, 0x5A, 0x3B), QColor(0x4E, 0x2F, 0x1C));
  Chequered(painter, square.adjusted(0.06, 0.06, -0.06, -0.06), 6, {{0xF6, 0xE7, 0xC1}, {0x6D, 0x43, 0x2A}});
}

// A photo in its frame.
void FramedPhoto(QPainter& painter) {
  const QRectF square = kSquareObject;
  const QRectF inner = kSquareObject.adjusted(0.09, 0.09, -0.09, -0.09);
  Outlined(painter, square, QColor(0xC8, 0x8A, 0x4A), QColor(0x6E, 0x44, 0x1E));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xBF, 0xE6, 0xFA));
  painter.drawRect(inner);
  painter.setBrush(QColor(0xFF, 0xD5, 0x4F));
  painter.drawEllipse(QPointF(0.66, 0.34), 0.08, 0.08);
  painter.setBrush(QColor(0x66, 0xBB, 0x6A));
  QPainterPath hills;
  // The path runs from one lower corner to the other and is left open; filling closes it along the
  // bottom of the photo.
  hills.moveTo(inner.bottomLeft());
  hills.lineTo(inner.left(), 0.62);
  hills.quadTo(0.36, 0.42, 0.56, 0.62);
  hills.quadTo(0.7, 0.52, inner.right(), 0.6);
  hills.lineTo(inner.bottomRight());
  painter.drawPath(hills);
}

// A note that sticks.
void StickyNote(QPainter& painter) {
  const QRectF square = kSquareObject;
  Outlined(painter, square, QColor(0xFF, 0xE0, 0x66), QColor(0xC9, 0x9A, 0x00), 0.01);
  painter.setPen(QPen(QColor(0xC9, 0x9A, 0x00), 0.02, Qt::SolidLine, Qt::RoundCap));
  for (int line = 0; line < 4; ++line)
    painter.drawLine(QPointF(0.2, 0.32 + line * 0.14), QPointF(0.8, 0.32 + line * 0.14));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xE5, 0x39, 0x35));
  painter.drawEllipse(QPointF(0.5, 0.16), 0.05, 0.05);
}

// A window of four panes.
void FourPaneWindow(QPainter& painter) {
  const QRectF square = kSquareObject;
  const QRectF inner = kSquareObject.adjusted(0.09, 0.09, -0.09, -0.09);
  Outlined(painter, square, Qt::white, QColor(0x5D, 0x6D, 0x7E));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x90, 0xCA, 0xF9));
  // The panes are separated by 0.06 of bare frame, which forms the crossbars: (0.66 - 0.06) / 2
  // gives panes of 0.3, starting at 0.17 and 0.53.
  const double half = (inner.width() - 0.06) / 2;
  for (int i = 0; i < 4; ++i) {
    painter.drawRect(QRectF(inner.left() + (i % 2) * (half + 0.06), inner.top() + (i / 2) * (half + 0.06), half, half));
  }
  // A translucent strip over the first pane only, so it must follow the panes.
  painter.setBrush(QColor(255, 255, 255, 150));
  painter.drawRect(QRectF(inner.left() + 0.05, inner.top() + 0.05, 0.05, half - 0.1));
}

void FloorTile(QPainter& painter) {
  const QRectF square = kSquareObject;
  Outlined(painter, square, QColor(0x4F, 0xA3, 0xC7), QColor(0x1F, 0x5F, 0x7A), 0.01);
  painter.setPen(QPen(Qt::white, 0.03));
  painter.setBrush(QColor(0xFF, 0xF3, 0xD6));
  painter.drawPolygon(QPolygonF({QPointF(0.5, 0.18), QPointF(0.82, 0.5), QPointF(0.5, 0.82), QPointF(0.18, 0.5)}));
  painter.setBrush(QColor(0xF4, 0x6D, 0x43));
  painter.drawEllipse(QPointF(0.5, 0.5), 0.1, 0.1);
}

// A cushion with its button.
void Cushion(QPainter& painter) {
  const QRectF square = kSquareObject;
  Outlined(painter, square, QColor(0xAB, 0x47, 0xBC), QColor(0x6A, 0x1B, 0x9A), 0.08);
  painter.setPen(QPen(QColor(0xE1, 0xBE, 0xE7), 0.02, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(square.adjusted(0.07, 0.07, -0.07, -0.07), 0.05, 0.05);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x6A, 0x1B, 0x9A));
  painter.drawEllipse(QPointF(0.5, 0.5), 0.06, 0.06);
}

void Cracker(QPainter& painter) {
  const QRectF square = kSquareObject;
  Outlined(painter, square, QColor(0xF2, 0xB8, 0x5A), QColor(0xA8, 0x6A, 0x1E), 0.04);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xA8, 0x6A, 0x1E));
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      painter.drawEllipse(QPointF(0.26 + column * 0.24, 0.26 + row * 0.24), 0.03, 0.03);
    }
  }
}

// The face of a puzzle cube.
void PuzzleCubeFace(QPainter& painter) {
  const QRectF square = kSquareObject;
  Outlined(painter, square, QColor(0x21, 0x21, 0x21), QColor(0x21, 0x21, 0x21), 0.05);
  const QColor faces[] = {{0xE5, 0x39, 0x35}, {0xFF, 0xFF, 0xFF}, {0x43, 0xA0, 0x47},
                          {0xFD, 0xD8, 0x35}, {0x1E, 0x88, 0xE5}, {0xFB, 0x8C, 0x00},
                          {0x43, 0xA0, 0x47}, {0xE5, 0x39, 0x35}, {0xFD, 0xD8, 0x35}};
  // The border of 0.04 on each side leaves 0.76, or about 0.253 a cell. Each sticker is drawn
  // 0.015 inside its cell, so the black ground shows between them as lines of 0.03.
  const double cell = (square.width() - 0.08) / 3;
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < 9; ++i) {
    painter.setBrush(faces[i]);
    painter.drawRoundedRect(QRectF(square.left() + 0.04 + (i % 3) * cell + 0.015,
                                   square.top() + 0.04 + (i / 3) * cell + 0.015, cell - 0.03, cell - 0.03),
                            0.02, 0.02);
  }
}

void Handkerchief(QPainter& painter) {
  const QRectF square = kSquareObject;
  Outlined(painter, square, Qt::white, QColor(0xC6, 0x28, 0x28), 0.01);
  painter.setClipRect(square);
  Chequered(painter, square, 7, {{0xEF, 0x53, 0x50}, {0xFF, 0xFF, 0xFF}, {0xFF, 0xCD, 0xD2}});
  // This switches clipping off altogether instead of bringing back an earlier clip; the caller's
  // UnitSquare restores the painter's former state afterwards.
  painter.setClipping(false);
  // The cells fill the square to its edge and cover the inner half of the first outline, so the
  // border is drawn again on top.
  painter.setPen(QPen(QColor(0xC6, 0x28, 0x28), kObjectLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(square);
}

// A triangle that rings, with its beater.
void RingingTriangle(QPainter& painter) {
  painter.setPen(QPen(QColor(0xCF, 0xD8, 0xDC), 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  QPainterPath triangle;
  triangle.moveTo(0.16, 0.86);
  triangle.lineTo(0.5, 0.16);
  triangle.lineTo(0.86, 0.86);
  // The last side stops 0.1 short of the start and the path is not closed, which leaves the corner
  // open. The round ends of the 0.07 pen narrow the gap to about 0.03.
  triangle.lineTo(0.26, 0.86);
  painter.drawPath(triangle);
  painter.setPen(QPen(QColor(0xE5, 0x39, 0x35), 0.025, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(0.5, 0.16), QPointF(0.5, 0.05));
  painter.setPen(QPen(QColor(0x54, 0x6E, 0x7A), 0.035, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(0.62, 0.5), QPointF(0.95, 0.3));
}

// The square objects of the shape cards, and a triangle that rings, by the number of their picture.
struct PaintedObject {
  int Number;
  // Called with the painter already scaled to the unit square, which these functions rely on and
  // do not set up themselves.
  void (*Paint)(QPainter& painter);
};
constexpr PaintedObject kObjects[] = {{21, Chessboard},   {22, FramedPhoto},    {23, StickyNote}, {24, FourPaneWindow},
                                      {25, FloorTile},    {26, Cushion},        {27, Cracker},    {28, PuzzleCubeFace},
                                      {29, Handkerchief}, {49, RingingTriangle}};

}  // namespace

void AddShapePictures(MediaLibrary& media) {
  const double side = kFigurePixels * kTwipsPerPixel;
  // The upper bound is the highest number in CurvedPicture, so a figure numbered above 112 needs
  // it raised too.
  for (int number = 1; number <= 112; ++number) {
    if (!ClassOfFigure(number)) continue;
    AddSheet(media, QString("Hinhhoc/Geomertry/h%1.gif").arg(number), {side, side},
             [number](QPainter& painter, QSizeF size) { PaintFigure(painter, size, number); });
  }
  // The bound matches the cases of PaintSolid, where a number beyond them would give an empty
  // picture.
  for (int number = 1; number <= 14; ++number) {
    AddSheet(media, QString("Khac/hinh/TruCau%1.gif").arg(number), kSolidSize,
             [number](QPainter& painter, QSizeF size) { PaintSolid(painter, size, number); });
  }
  for (const PaintedObject& object : kObjects) {
    AddSheet(media, QString("HinhHoc/%1.gif").arg(object.Number), kSolidSize,
             [paint = object.Paint](QPainter& painter, QSizeF size) {
               const UnitSquare unit(painter, size);
               paint(painter);
             });
  }
}

}  // namespace quorvia
