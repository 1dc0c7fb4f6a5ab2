/*
 * Holds the data of the numbered pictures: their polygon corners, their class, and the kinds of
 * figure with their picture lists. The picture number links the tables, so a new or changed
 * picture has to agree in FigureCorners, ClassOfFigure and the lists of FigureKinds. IsOfKind then
 * widens a class to the kinds that include it, counting kinds from 1 in the order of FigureKinds.
 * The two large tables are built on first use and stay unchanged afterwards.
 */
#include "core/geometry/figure_kinds.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <numbers>

namespace quorvia {
namespace {

// Both ends of a range belong to it, so a single number is written as a pair of equal ones, such
// as {4, 4}.
bool Among(int number, std::initializer_list<std::pair<int, int>> ranges) {
  return std::ranges::any_of(ranges,
                             [number](const auto& range) { return number >= range.first && number <= range.second; });
}

// Corners round the middle of the square, turned by `degrees` clockwise.
std::vector<QPointF> Turned(std::vector<QPointF> corners, double degrees) {
  const double angle = degrees * std::numbers::pi / 180;
  for (QPointF& corner : corners) {
    // Corners come in relative to the origin, and adding 0.5 moves them to the middle after the
    // turn. With y downwards a positive angle turns clockwise: (0, -0.5) at 90 degrees goes from
    // the top to (1, 0.5), the right edge.
    corner = QPointF(0.5 + corner.x() * std::cos(angle) - corner.y() * std::sin(angle),
                     0.5 + corner.x() * std::sin(angle) + corner.y() * std::cos(angle));
  }
  return corners;
}

// The size is the distance from middle to corner, not the side: 0.5 gives a side of about 0.71. Up
// to 0.5 the square stays inside the unit square at any turn; 0.6 fits unturned, reaching from
// about 0.08 to 0.92.
std::vector<QPointF> Square(double half_diagonal, double degrees) {
  std::vector<QPointF> corners;
  for (int k = 0; k < 4; ++k) {
    // Starting at 45 degrees makes the sides level and upright when `degrees` is 0.
    const double angle = (45 + 90 * k) * std::numbers::pi / 180;
    corners.emplace_back(half_diagonal * std::cos(angle), half_diagonal * std::sin(angle));
  }
  return Turned(corners, degrees);
}

// Width and height are those before the turn, so a quarter turn swaps them on the screen.
std::vector<QPointF> Oblong(double width, double height, double degrees) {
  return Turned(
      {{-width / 2, -height / 2}, {width / 2, -height / 2}, {width / 2, height / 2}, {-width / 2, height / 2}},
      degrees);
}

// `across` and `down` are the full diagonals, and the corners run top, right, bottom, left. Equal
// diagonals would give a square.
std::vector<QPointF> Rhombus(double across, double down, double degrees) {
  return Turned({{0, -down / 2}, {across / 2, 0}, {0, down / 2}, {-across / 2, 0}}, degrees);
}

// The top side is `shift` to the right of the bottom one.
std::vector<QPointF> Parallelogram(double base, double height, double shift, double degrees) {
  // Each side takes half of the shift, which keeps the figure centred. Its full width is the base
  // plus the size of the shift: 0.6 and 0.3 for picture 73 span 0.05 to 0.95. A negative shift
  // leans it to the left.
  return Turned({{-base / 2 + shift / 2, -height / 2},
                 {base / 2 + shift / 2, -height / 2},
                 {base / 2 - shift / 2, height / 2},
                 {-base / 2 - shift / 2, height / 2}},
                degrees);
}

// The top side of length `top` has its middle `shift` to the right of the bottom side's.
std::vector<QPointF> Trapezium(double bottom, double top, double height, double shift, double degrees) {
  // Only the top side moves, the bottom one stays centred. In picture 29 the top ends at 0.22 +
  // 0.4 / 2 = 0.42, just above the bottom corner at 0.84 / 2 = 0.42, which makes a right angle
  // there. A turn of 180 degrees puts the longer side on top.
  return Turned({{shift - top / 2, -height / 2},
                 {shift + top / 2, -height / 2},
                 {bottom / 2, height / 2},
                 {-bottom / 2, height / 2}},
                degrees);
}

// A regular polygon, or a star when `inner` is not 1.
std::vector<QPointF> Regular(int points, double radius, double degrees, double inner = 1) {
  std::vector<QPointF> corners;
  // A star needs an inner corner between each two tips, so it has twice as many corners: picture
  // 102 has 10 for its 5 points.
  const int count = inner == 1 ? points : 2 * points;
  for (int k = 0; k < count; ++k) {
    // Minus a quarter circle puts the first corner at the top, as y grows downwards.
    const double angle = -std::numbers::pi / 2 + 2 * std::numbers::pi * k / count;
    // Odd corners of a star are drawn in to `inner` times the radius, so picture 102 alternates
    // between 0.47 and 0.47 * 0.45 = 0.2115.
    const double r = k % 2 == 1 && inner != 1 ? radius * inner : radius;
    corners.emplace_back(r * std::cos(angle), r * std::sin(angle));
  }
  return Turned(corners, degrees);
}

// For corners already given as places in the unit square, which must not be moved to the middle
// again as Turned would do.
std::vector<QPointF> Plain(std::vector<QPointF> corners) { return corners; }

}  // namespace

std::vector<QPointF> FigureCorners(int number) {
  // Keyed by picture number and built once, on the first call. The corners of an entry must follow
  // the outline in order, since they are read as a polygon.
  static const std::map<int, std::vector<QPointF>> corners{
      // Triangles.
      {18, Plain({{0.5, 0.08}, {0.95, 0.86}, {0.05, 0.86}})},
      {19, Plain({{0.15, 0.1}, {0.15, 0.9}, {0.9, 0.9}})},
      {20, Plain({{0.05, 0.75}, {0.95, 0.85}, {0.35, 0.2}})},
      {22, Plain({{0.5, 0.05}, {0.8, 0.95}, {0.2, 0.95}})},
      {23, Plain({{0.1, 0.2}, {0.9, 0.45}, {0.3, 0.92}})},
      {24, Plain({{0.1, 0.1}, {0.9, 0.1}, {0.1, 0.75}})},
      {25, Plain({{0.08, 0.15}, {0.92, 0.15}, {0.5, 0.9}})},
      {26, Plain({{0.05, 0.68}, {0.95, 0.68}, {0.62, 0.28}})},
      {27, Plain({{0.2, 0.08}, {0.92, 0.8}, {0.08, 0.6}})},
      {28, Plain({{0.1, 0.9}, {0.9, 0.9}, {0.9, 0.1}})},
      // Squares.
      {4, Square(0.6, 0)},
      {67, Square(0.5, 0)},
      {68, Square(0.46, 15)},
      {69, Square(0.42, 0)},
      {70, Square(0.46, 30)},
      {71, Square(0.56, 0)},
      {72, Square(0.46, -20)},
      // Rectangles that are not squares.
      {85, Oblong(0.85, 0.45, 0)},
      {86, Oblong(0.4, 0.85, 0)},
      {87, Oblong(0.8, 0.45, 20)},
      {88, Oblong(0.9, 0.35, 0)},
      {89, Oblong(0.72, 0.38, -30)},
      {90, Oblong(0.45, 0.8, 10)},
      // Trapezia.
      {1, Trapezium(0.9, 0.5, 0.55, 0, 0)},
      {29, Trapezium(0.84, 0.4, 0.6, 0.22, 0)},
      {30, Trapezium(0.85, 0.45, 0.6, -0.2, 0)},
      {31, Trapezium(0.8, 0.3, 0.7, -0.1, 0)},
      {32, Trapezium(0.9, 0.5, 0.5, 0, 180)},
      {33, Trapezium(0.9, 0.6, 0.45, 0.15, 0)},
      {34, Trapezium(0.85, 0.45, 0.55, 0, 90)},
      {36, Trapezium(0.7, 0.35, 0.75, 0, 0)},
      {37, Trapezium(0.85, 0.5, 0.55, 0.175, 0)},
      {38, Trapezium(0.8, 0.45, 0.5, 0.05, -15)},
      {40, Trapezium(0.92, 0.25, 0.55, -0.2, 0)},
      {41, Trapezium(0.8, 0.5, 0.6, 0.1, 270)},
      {42, Trapezium(0.9, 0.55, 0.4, 0, 0)},
      // Quadrilaterals with no side parallel to another.
      {21, Plain({{0.5, 0.05}, {0.85, 0.4}, {0.5, 0.95}, {0.15, 0.4}})},
      {35, Plain({{0.08, 0.15}, {0.6, 0.1}, {0.92, 0.9}, {0.12, 0.6}})},
      {39, Plain({{0.1, 0.1}, {0.9, 0.35}, {0.55, 0.9}, {0.2, 0.6}})},
      // Rhombuses that are not squares.
      {2, Rhombus(0.9, 0.55, 0)},
      {43, Rhombus(0.5, 0.9, 0)},
      {44, Rhombus(0.9, 0.5, 30)},
      {45, Rhombus(0.6, 0.92, 0)},
      {46, Rhombus(0.92, 0.42, -20)},
      {47, Rhombus(0.7, 0.92, 15)},
      {48, Rhombus(0.9, 0.6, 60)},
      // Parallelograms that are neither rectangles nor rhombuses.
      {73, Parallelogram(0.6, 0.4, 0.3, 0)},
      {74, Parallelogram(0.5, 0.55, 0.35, 0)},
      {75, Parallelogram(0.62, 0.35, -0.28, 0)},
      {76, Parallelogram(0.6, 0.4, 0.28, 90)},
      {77, Parallelogram(0.55, 0.3, 0.25, 15)},
      {78, Parallelogram(0.7, 0.3, 0.2, 0)},
      // Polygons of none of the kinds.
      {61, Plain({{0.15, 0.3}, {0.55, 0.08}, {0.92, 0.4}, {0.75, 0.9}, {0.2, 0.82}})},
      {66, Regular(6, 0.44, 30)},
      {91, Regular(5, 0.45, 0)},
      {93, Regular(6, 0.45, 0)},
      {100, Plain({{0.5, 0.06}, {0.9, 0.42}, {0.9, 0.92}, {0.1, 0.92}, {0.1, 0.42}})},
      {102, Regular(5, 0.47, 0, 0.45)},
      {104, Regular(8, 0.46, 22.5)},
      {105, Plain({{0.05, 0.38}, {0.55, 0.38}, {0.55, 0.15}, {0.95, 0.5}, {0.55, 0.85}, {0.55, 0.62}, {0.05, 0.62}})},
      {106, Plain({{0.36, 0.08},
                   {0.64, 0.08},
                   {0.64, 0.36},
                   {0.92, 0.36},
                   {0.92, 0.64},
                   {0.64, 0.64},
                   {0.64, 0.92},
                   {0.36, 0.92},
                   {0.36, 0.64},
                   {0.08, 0.64},
                   {0.08, 0.36},
                   {0.36, 0.36}})},
      {108, Regular(6, 0.46, 0, 0.58)},
      {109, Plain({{0.15, 0.08}, {0.45, 0.08}, {0.45, 0.62}, {0.88, 0.62}, {0.88, 0.92}, {0.15, 0.92}})},
  };
  const auto found = corners.find(number);
  // An empty result does not mean that the picture is missing: circles and solids have none, and
  // neither has 103, which ClassOfFigure counts as Other.
  return found == corners.end() ? std::vector<QPointF>{} : found->second;
}

std::optional<FigureClass> ClassOfFigure(int number) {
  // The gaps must be turned away first, because any number that passes here and matches no range
  // below ends as Other.
  if (number < 1 || number > 112 || Among(number, {{62, 65}, {111, 111}})) return std::nullopt;
  if (Among(number, {{18, 20}, {22, 28}})) return FigureClass::Triangle;
  if (Among(number, {{4, 4}, {67, 72}})) return FigureClass::Square;
  if (Among(number, {{85, 90}})) return FigureClass::Oblong;
  if (Among(number, {{3, 3}, {49, 54}})) return FigureClass::Circle;
  // The ranges leave out 35 and 39, which have no parallel sides and are caught by the next test.
  if (Among(number, {{1, 1}, {29, 34}, {36, 38}, {40, 42}})) return FigureClass::Trapezium;
  if (Among(number, {{21, 21}, {35, 35}, {39, 39}})) return FigureClass::Quadrilateral;
  if (Among(number, {{2, 2}, {43, 48}})) return FigureClass::Rhombus;
  if (Among(number, {{73, 78}})) return FigureClass::Parallelogram;
  if (Among(number, {{5, 11}})) return FigureClass::Cuboid;
  if (Among(number, {{12, 17}})) return FigureClass::Cube;
  if (Among(number, {{55, 60}})) return FigureClass::Cylinder;
  if (Among(number, {{79, 84}})) return FigureClass::Sphere;
  // Numbers such as 61, 66 and 91 arrive here: they have a picture but belong to no kind that is
  // asked about.
  return FigureClass::Other;
}

const std::vector<FigureKind>& FigureKinds() {
  static const std::vector<FigureKind> kinds = [] {
    // The two lists use different separators, semicolons for the right pictures and commas for the
    // distractors. A wrong one would leave several names together in a single entry.
    const auto kind = [](const char* name, const char* right, const char* distractors) {
      return FigureKind{name, QString(right).split(';'), QString(distractors).split(',')};
    };
    // The order is fixed by the case numbers of IsOfKind: the entry at index 0 is kind 1 and the
    // one at index 11 is kind 12. Putting a kind in the middle would shift those after it.
    return std::vector<FigureKind>{
        kind("tam giác", "h18;h19;h20;h22;h23;h24;h25;h26;h27;h28",
             "h102,h103,h104,h105,h106,h107,h110,h91,h1,h4,h33,h45,h51,h61,h85"),
        kind("hình vuông", "h4;h72;h68;h69;h70;h71;h67",
             "h102,h103,h104,h105,h106,h107,h110,h91,h93,h108,h33,h30,h11,h2,h87,h96"),
        kind("hình tròn", "h3;h49;h50;h51;h52;h53;h54",
             "h92,h94,h95,h96,h97,h98,h99,h102,h103,h104,h105,h106,h107,h83,h79,h75,h85,h71,h40,h41,h28,h26"),
        kind("hình chữ nhật", "h85;h86;h87;h88;h89;h90;h4;h72;h68;h69",
             "h20,h33,h35,h17,h112,h9,h108,h109,h110,h91,h93,h97,h99,h105,h107,h106,h104"),
        kind("tứ giác",
             "h4;h72;h68;h69;h70;h71;h67;h85;h86;h87;h88;h89;h90;h1;h2;h21;h29;h30;h31;h32;h33;h34;h35;h36;h37;h38;h39;"
             "h40;h41;h42;h43;h44;h45;h46;h47;h48",
             "h108,h109,h105,h106,h104,h102,h100,h93,h92,h112,h14,h22,h56"),
        kind("hình thang", "h1;h29;h30;h31;h32;h33;h34;h36;h37;h38;h40;h41;h42",
             "h108,h109,h105,h106,h104,h102,h100,h93,h92,h112,h14,h22,h56,h61,h24"),
        kind("hình bình hành", "h4;h72;h68;h69;h70;h71;h67;h85;h86;h87;h88;h89;h90;h4;h73;h74;h75;h76;h77;h78",
             "h108,h109,h105,h106,h104,h102,h100,h93,h92,h112,h14,h22,h56,h61,h66,h42,h24,h33,h40"),
        kind("hình thoi", "h4;h72;h68;h69;h70;h71;h67;h43;h44;h45;h46;h47;h48;h2",
             "h108,h109,h105,h106,h104,h102,h100,h93,h92,h112,h14,h22,h56,h61,h66,h42,h24,h33,h40,h76,h77,h78,h85,h89,"
             "h88,h90"),
        kind("hình hộp chữ nhật", "h5;h6;h7;h8;h9;h10;h11",
             "h83,h84,h79,h85,h90,h100,h101,h102,h103,h104,h105,h106,h107,h93,h92,h99,h96,h112,h22,h23,h3,h2,h1,h4"),
        kind("hình lập phương", "h12;h13;h14;h15;h16;h17",
             "h83,h84,h79,h85,h90,h100,h101,h102,h103,h104,h105,h106,h107,h93,h92,h99,h96,h112,h22,h23,h3,h2,h1,h4,h6,"
             "h5,h10,h9"),
        kind("hình cầu", "h79;h80;h81;h82;h83;h84",
             "h85,h90,h100,h101,h102,h103,h104,h105,h106,h107,h93,h92,h99,h96,h112,h22,h23,h3,h2,h1,h4,h6,h5,h12,h16"),
        kind("hình trụ", "h55;h56;h57;h58;h59;h60",
             "h83,h84,h79,h85,h90,h100,h101,h102,h103,h104,h105,h106,h107,h93,h92,h99,h96,h112,h22,h23,h3,h2,h1,h4,h6,"
             "h5,h12,h16,h79,h84,h83"),
    };
  }();
  // The list is static, so the reference stays good between calls and every caller reads the same
  // one.
  return kinds;
}

// Decides from the class alone, without looking at the picture lists. Other appears in no case and
// so is of no kind.
bool IsOfKind(FigureClass figure, int kind) {
  using enum FigureClass;
  switch (kind) {
    case 1:
      return figure == Triangle;
    case 2:
      return figure == Square;
    case 3:
      return figure == Circle;
    case 4:
      return figure == Square || figure == Oblong;
    case 5:
      // Every class with four straight sides has to be named here, as a class carries no count of
      // its sides.
      return figure == Square || figure == Oblong || figure == Trapezium || figure == Quadrilateral ||
             figure == Rhombus || figure == Parallelogram;
    case 6:
      // Rectangles and parallelograms are not trapezia here, since that class has only one pair of
      // parallel sides.
      return figure == Trapezium;
    case 7:
      // The classes with two pairs of parallel sides; a trapezium is a quadrilateral under kind 5
      // but fails here.
      return figure == Square || figure == Oblong || figure == Rhombus || figure == Parallelogram;
    case 8:
      // An oblong is missing because its sides differ in length, though it passes as a
      // parallelogram under kind 7.
      return figure == Square || figure == Rhombus;
    case 9:
      // This goes one way only: a cube passes as a cuboid, but a cuboid fails kind 10.
      return figure == Cuboid || figure == Cube;
    case 10:
      return figure == Cube;
    case 11:
      return figure == Sphere;
    case 12:
      return figure == Cylinder;
    default:
      // Kinds outside 1 to 12, such as 0 or an index not yet raised by one, match nothing.
      return false;
  }
}

}  // namespace quorvia
