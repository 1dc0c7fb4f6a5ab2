/*
 * Draws clock faces in several designs for a given hour and minute, and a framed window with the
 * sky of one part of the day. PaintClock and PaintDaySky each open a Sheet first, so the painters
 * they call work in fixed sheet units. The designs with hands paint their case from back to front
 * and then hand over to PaintDial; the digital one writes the time as text. Pen and brush are
 * state shared through the painter: the small helpers leave theirs set, so a shape sets its own
 * before it draws.
 */
#include "art/measures/clocks.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <numbers>
#include <vector>

#include "art/kit/painting.h"

namespace quorvia {
namespace {

// Clocks are drawn on a sheet of 200 by 200, skies on one of 300 by 200.
constexpr QSizeF kClockSheet{200, 200};
constexpr QSizeF kSkySheet{300, 200};
// Has to stay the middle of kClockSheet, since the flower and the wrist watch are built round it.
constexpr QPointF kMiddle{100, 100};

constexpr QColor kDial{0xFF, 0xFD, 0xF6};
constexpr QColor kHourHand = colour::kInk;
constexpr QColor kMinuteHand{0xD9, 0x45, 0x3C};
constexpr QColor kWood{0xC9, 0x8A, 0x4B};
constexpr QColor kWoodEdge{0x9A, 0x6E, 0x43};

// Angles run as on a clock: 0 points up and they grow clockwise, because y grows downwards and the
// cosine is negated. Towards({100, 100}, 90, 10) gives (110, 100), the direction of 3 o'clock.
QPointF Towards(QPointF centre, double degrees, double length) {
  const double angle = degrees * std::numbers::pi / 180;
  return centre + QPointF(std::sin(angle), -std::cos(angle)) * length;
}

// The two figures of 10, 11 and 12 stand close, as on a clock's face, so that the numbers can be larger.
QFont Numerals(double height) {
  QFont font = FontOf(Face::Friendly);
  font.setPixelSize(qRound(height));
  font.setBold(true);
  font.setLetterSpacing(QFont::PercentageSpacing, 85);
  // Hinting would fit the glyphs to whole pixels at the size they are set in; without it, what is
  // measured at ten times the size still holds when drawn a tenth as large.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

void Disc(QPainter& painter, QPointF centre, double radius, const QBrush& fill) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawEllipse(centre, radius, radius);
}

// Clears the brush as well, so a path drawn next is only outlined unless a brush is set after this
// call. The round caps add half of `width` beyond both ends of a line.
void Stroke(QPainter& painter, QColor colour, double width) {
  painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
}

// The twelve numbers of a dial of `radius` round `centre`, as large as the ring inside the hour marks allows: each
// touches from within the circle at kNumberReach of the radius, and every two neighbours stand more than a quarter of
// their size apart, so that 11 and 12 never read as 1112.
constexpr double kNumberReach = 0.85;
// A share of the font height being tried, not of the ink's own size.
constexpr double kNumberGap = 0.26;

struct DialNumber {
  QString Text;
  // The font's pixel size in sheet units, before kFontMagnification is applied.
  double Height;
  // Where drawText has to start so that the middle of the ink, not of the font's line box, falls
  // on the number's spoke.
  QPointF Baseline;
  // The ink's box on the sheet, needed only to measure the gaps between neighbours.
  QRectF Ink;
};

// The numbers are set in a font ten times as large and drawn a tenth as large, since a font's size is a whole number
// of pixels and a dial's sheet is small.
constexpr double kFontMagnification = 10;

std::vector<DialNumber> DialNumbersAt(QPointF centre, double radius, double height) {
  const QFontMetricsF metrics(Numerals(height * kFontMagnification));
  std::vector<DialNumber> numbers;
  for (int number = 1; number <= 12; ++number) {
    const QString text = QString::number(number);
    // The tight box is relative to the baseline's start, so its top is usually negative; that is
    // why the ink's centre is subtracted below to find the baseline.
    const QRectF magnified = metrics.tightBoundingRect(text);
    const QRectF ink(magnified.topLeft() / kFontMagnification, magnified.size() / kFontMagnification);
    const double angle = number * 30 * std::numbers::pi / 180;
    // Half the box's extent along the spoke. At 12 it is half the height and at 3 half the width,
    // so a wide number moves further in at the sides than at the top, and the outermost point
    // along each spoke lies at kNumberReach of the radius.
    const double reach = std::abs(std::sin(angle)) * ink.width() / 2 + std::abs(std::cos(angle)) * ink.height() / 2;
    const QPointF middle = Towards(centre, number * 30, radius * kNumberReach - reach);
    numbers.push_back({text, height, middle - ink.center(), RectAround(middle, ink.size())});
  }
  return numbers;
}

// The clear distance between two boxes along the axis where they are furthest apart, and negative
// when they overlap. Boxes 3 apart sideways that share the same rows give 3.
double Gap(const QRectF& a, const QRectF& b) {
  return std::max({a.left() - b.right(), b.left() - a.right(), a.top() - b.bottom(), b.top() - a.bottom()});
}

// The numbers as large as they can be with their gaps kept.
std::vector<DialNumber> DialNumbers(QPointF centre, double radius) {
  // Tries sizes downwards by 2 percent, so the first that fits is the largest to within one step.
  // On a radius of 73 it starts at 21.9 and gives up below 7.3, which bounds the loop to 56 tries
  // even if the font's ink never leaves the gap.
  for (double height = radius * 0.3;; height *= 0.98) {
    std::vector<DialNumber> numbers = DialNumbersAt(centre, radius, height);
    bool apart = true;
    // The remainder pairs 12 with 1, closing the ring.
    for (int i = 0; i < 12 && apart; ++i) apart = Gap(numbers[i].Ink, numbers[(i + 1) % 12].Ink) >= kNumberGap * height;
    if (apart || height < radius * 0.1) return numbers;
  }
}

// A dial with its sixty minute marks and twelve numbers. The hour hand moves on with the minutes, and the hands pass
// over the numbers, as on a real clock.
void PaintDial(QPainter& painter, QPointF centre, double radius, int hour, int minute, QColor ink = colour::kInk) {
  Disc(painter, centre, radius, kDial);
  for (int mark = 0; mark < 60; ++mark) {
    const bool at_hour = mark % 5 == 0;
    Stroke(painter, ink, radius * (at_hour ? 0.045 : 0.02));
    // An hour mark is 0.045 of the radius wide, so its round cap reaches in from 0.88 to 0.8575,
    // just short of the numbers' limit at kNumberReach. Making the marks longer or thicker means
    // moving that limit too.
    painter.drawLine(Towards(centre, mark * 6, radius * (at_hour ? 0.88 : 0.91)),
                     Towards(centre, mark * 6, radius * 0.95));
  }
  painter.setPen(ink);
  for (const DialNumber& number : DialNumbers(centre, radius)) {
    painter.save();
    // Translate before scaling: the baseline is in sheet units and would shrink to a tenth if the
    // scale came first. The text is then drawn at the origin, and restore undoes both, and the
    // font, for the next number.
    painter.translate(number.Baseline);
    painter.scale(1 / kFontMagnification, 1 / kFontMagnification);
    painter.setFont(Numerals(number.Height * kFontMagnification));
    TextListening::Note(painter, painter.font(), number.Text);
    painter.drawText(QPointF(), number.Text);
    painter.restore();
  }
  // Lives to the end of the function, so it spans the hands and the hub but not the numbers above.
  const TextListening::Aside hands;
  // Dividing by 60.0 keeps the fraction of the hour. 15:40 gives (3 + 0.667) * 30 = 110 degrees,
  // two thirds of the way from 3 to 4, and hour 24 counts as 0.
  const double hour_angle = (hour % 12 + minute / 60.0) * 30;
  Stroke(painter, kHourHand, radius * 0.1);
  // Adding 180 degrees starts the hand a little behind the centre, which gives it a short tail.
  // The hands keep their own colours whatever `ink` is.
  painter.drawLine(Towards(centre, hour_angle + 180, radius * 0.1), Towards(centre, hour_angle, radius * 0.48));
  Stroke(painter, kMinuteHand, radius * 0.06);
  painter.drawLine(Towards(centre, minute * 6 + 180, radius * 0.14), Towards(centre, minute * 6, radius * 0.8));
  // The hub comes last so that it covers the crossing of the two hands.
  Disc(painter, centre, radius * 0.08, colour::kGold);
  Disc(painter, centre, radius * 0.035, kHourHand);
}

// A translucent ellipse a seventh as high as it is wide: a width of 140 gives 140 by 20.
void PaintShadow(QPainter& painter, QPointF centre, double width) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x23, 0x38, 0x4A, 40));
  painter.drawEllipse(centre, width / 2, width / 14);
}

void PaintRoundClock(QPainter& painter, int hour, int minute) {
  PaintShadow(painter, {100, 194}, 140);
  // Two bells and a handle make it an alarm clock, which children know.
  Stroke(painter, kWoodEdge, 7);
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from 3 o'clock, so this runs
  // from 20 to 160 degrees over the top.
  painter.drawArc(QRectF(70, 0, 60, 40), 20 * 16, 140 * 16);
  for (const double side : {-1.0, 1.0}) {
    painter.save();
    // Each bell is drawn round its own origin as the upper half of an ellipse and tilted outwards;
    // `side` mirrors both the place and the tilt.
    painter.translate(100 + side * 52, 28);
    painter.rotate(side * 35);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour::kGold);
    painter.drawChord(QRectF(-24, -20, 48, 44), 0, 180 * 16);
    painter.restore();
  }
  Stroke(painter, colour::kBlue.darker(130), 8);
  // The legs start 80 units from the clock's centre, inside the body of radius 86 painted after
  // them, so their upper ends are hidden.
  painter.drawLine(QPointF(52, 170), QPointF(40, 192));
  painter.drawLine(QPointF(148, 170), QPointF(160, 192));
  Disc(painter, {100, 106}, 86, colour::kBlue);
  Disc(painter, {100, 106}, 78, colour::kBlue.lighter(125));
  PaintDial(painter, {100, 106}, 73, hour, minute);
}

void PaintFlowerClock(QPainter& painter, int hour, int minute) {
  const QColor petals[] = {{0xFF, 0x8F, 0xB1}, {0xFF, 0xB3, 0xC9}};
  for (int petal = 0; petal < 12; ++petal) {
    // The extra 15 degrees put the petals between the hours. Their centres lie 76 out with a
    // radius of 24, so they just reach the sheet's edge at 100, and the gold disc covers their
    // inner parts.
    Disc(painter, Towards(kMiddle, petal * 30 + 15, 76), 24, petals[petal % 2]);
  }
  Disc(painter, kMiddle, 76, colour::kGold);
  PaintDial(painter, kMiddle, 70, hour, minute, QColor(0x8A, 0x2E, 0x5B));
}

void PaintWristWatch(QPainter& painter, int hour, int minute) {
  const QColor strap{0x8A, 0x5A, 0x2B};
  FillRounded(painter, QRectF(66, 0, 68, 70), 10, strap);
  FillRounded(painter, QRectF(66, 130, 68, 70), 10, strap);
  for (const double y : {160.0, 176.0, 192.0}) Disc(painter, {100, y}, 3.5, strap.darker(150));
  // The winding knob goes under the case, which hides its inner end and leaves about 8 units
  // showing.
  FillRounded(painter, QRectF(176, 88, 14, 24), 4, QColor(0xB8, 0xBF, 0xC6));
  Disc(painter, kMiddle, 82, QColor(0xB8, 0xBF, 0xC6));
  Disc(painter, kMiddle, 77, QColor(0xE4, 0xE9, 0xEE));
  PaintDial(painter, kMiddle, 71, hour, minute);
}

void PaintHouseClock(QPainter& painter, int hour, int minute) {
  PaintShadow(painter, {100, 196}, 180);
  // The chimney is painted before the roof, whose slope crosses it between about y 29 and 43 and
  // hides its foot at 52.
  FillRounded(painter, QRectF(136, 12, 20, 40), 2, QColor(0x8A, 0x5A, 0x2B));
  FillRounded(painter, QRectF(22, 60, 156, 136), 6, QColor(0xFF, 0xE9, 0xA8));
  QPainterPath roof;
  roof.moveTo(8, 68);
  roof.lineTo(100, 4);
  roof.lineTo(192, 68);
  roof.closeSubpath();
  Stroke(painter, QColor(0xB8, 0x50, 0x3C), 8);
  // Must follow Stroke, which clears the brush; otherwise the roof would be an outline.
  painter.setBrush(QColor(0xD9, 0x69, 0x4F));
  painter.drawPath(roof);
  // The little window under the roof's point, where a cuckoo would come out.
  Disc(painter, {100, 36}, 10, QColor(0x8A, 0x5A, 0x2B));
  // The dial stands over the eaves, as large as the house is wide.
  Disc(painter, {100, 128}, 70, QColor(0x8A, 0x5A, 0x2B));
  PaintDial(painter, {100, 128}, 64, hour, minute);
}

void PaintDigitalClock(QPainter& painter, int hour, int minute) {
  PaintShadow(painter, {100, 168}, 170);
  const QRectF body = FillRaised(painter, QRectF(8, 40, 184, 124), 22, 8, colour::kPurple, colour::kPurple.darker(140));
  FillRounded(painter, QRectF(40, 28, 34, 16), 5, colour::kGold);
  FillRounded(painter, QRectF(126, 28, 34, 16), 5, colour::kRed);
  const QRectF screen = body.adjusted(16, 18, -16, -18);
  FillRounded(painter, screen, 10, QColor(0x14, 0x24, 0x33));
  // Midnight is 24:00 on the dot and 00:MM after it.
  const int shown_hour = hour == 24 && minute > 0 ? 0 : hour;
  // Both parts are padded to two digits: 7 and 5 give 07:05, 24 and 0 give 24:00, 24 and 30 give
  // 00:30.
  const QString time = QString("%1:%2").arg(shown_hour, 2, 10, QChar('0')).arg(minute, 2, 10, QChar('0'));
  QFont font = FontOf(Face::Sans);
  font.setPixelSize(54);
  font.setBold(true);
  font.setHintingPreference(QFont::PreferNoHinting);
  painter.setFont(font);
  painter.setPen(QColor(0x8C, 0xF0, 0x9B));
  TextListening::Note(painter, painter.font(), time);
  painter.drawText(screen, Qt::AlignCenter, time);
}

// Sky, ground and lights of one part of the day.
struct Sky {
  QColor Top;
  QColor Middle;
  QColor Horizon;
  QColor Hills;
  QColor NearHills;
};

// Indexed by the sky's number, so the order has to agree with the cases of PaintView and with its
// tests for dark skies and lit lamps.
constexpr Sky kSkies[kDaySkies] = {
    {{0x1B, 0x2A, 0x5C}, {0x5A, 0x4E, 0x9E}, {0xFF, 0xA8, 0x80}, {0x3A, 0x3F, 0x85}, {0x2B, 0x55, 0x60}},  // dawn
    {{0x8F, 0xD3, 0xF4}, {0xC8, 0xEC, 0xFB}, {0xFF, 0xF4, 0xD0}, {0x8F, 0xCD, 0x88}, {0x5F, 0xAF, 0x63}},  // morning
    {{0x3F, 0xA9, 0xEE}, {0x8F, 0xD3, 0xF4}, {0xD8, 0xF2, 0xFF}, {0x6F, 0xC9, 0x6A}, {0x4F, 0xA5, 0x5A}},  // noon
    {{0xF6, 0xC0, 0x6A}, {0xFF, 0xA8, 0x5C}, {0xFF, 0x80, 0x4A}, {0x9A, 0x9E, 0x4A}, {0x6B, 0x86, 0x3E}},  // afternoon
    {{0x2B, 0x34, 0x78}, {0x7A, 0x5B, 0xB5}, {0xE5, 0x6A, 0x6F}, {0x3A, 0x3F, 0x85}, {0x2B, 0x2F, 0x66}},  // evening
    {{0x0B, 0x14, 0x33}, {0x16, 0x22, 0x50}, {0x24, 0x34, 0x6E}, {0x1C, 0x2A, 0x52}, {0x12, 0x1D, 0x3C}},  // night
};

// `count` must not exceed the twelve entries of kPlaces, which are shares of the glass. A smaller
// count takes the first ones, so the same stars appear in the same places in each sky.
void PaintStars(QPainter& painter, const QRectF& glass, int count, int alpha) {
  constexpr QPointF kPlaces[] = {{0.08, 0.12}, {0.22, 0.3},  {0.35, 0.08}, {0.5, 0.22},  {0.62, 0.06}, {0.72, 0.32},
                                 {0.88, 0.14}, {0.14, 0.45}, {0.42, 0.4},  {0.82, 0.44}, {0.56, 0.5},  {0.94, 0.3}};
  for (int star = 0; star < count; ++star) {
    const QPointF at(glass.left() + kPlaces[star].x() * glass.width(),
                     glass.top() + kPlaces[star].y() * glass.height());
    FillStar(painter, at, star % 3 == 0 ? 5 : 3.5, QColor(0xFF, 0xF6, 0xDF, alpha));
  }
}

void PaintSun(QPainter& painter, QPointF centre, double radius, QColor sun, bool rays) {
  // The glow is a larger translucent disc in the sun's own colour; the opaque disc painted last
  // covers its middle.
  Disc(painter, centre, radius * 1.5, QColor(sun.red(), sun.green(), sun.blue(), 60));
  if (rays) {
    Stroke(painter, sun, radius * 0.18);
    for (int ray = 0; ray < 12; ++ray) {
      painter.drawLine(Towards(centre, ray * 30, radius * 1.25), Towards(centre, ray * 30, radius * 1.6));
    }
  }
  Disc(painter, centre, radius, sun);
}

void PaintMoon(QPainter& painter, QPointF centre, double radius, QColor behind, bool full) {
  Disc(painter, centre, radius * 1.5, QColor(0xFF, 0xF3, 0xB0, 40));
  Disc(painter, centre, radius, QColor(0xFF, 0xF3, 0xB0));
  // The crescent comes from covering part of the moon with a disc in the colour `behind`, which
  // therefore has to be close to the sky there; PaintView passes the top colour, as its moons hang
  // high. The disc reaches about 1.36 radii from the moon's centre, past the rim but inside the
  // glow.
  if (!full) Disc(painter, centre + QPointF(radius * 0.45, -radius * 0.25), radius * 0.85, behind);
}

void PaintCloud(QPainter& painter, QPointF at, double size, QColor cloud) {
  for (const QPointF& puff : {QPointF(-1, 0), QPointF(0, -0.5), QPointF(1, 0), QPointF(0.3, 0.1)}) {
    // The one puff that lies higher is also the larger. The whole cloud is 3.4 times `size` wide,
    // about 48 units for a size of 14.
    Disc(painter, at + puff * size, size * (puff.y() < 0 ? 0.9 : 0.7), cloud);
  }
}

void PaintBirds(QPainter& painter, QPointF at) {
  Stroke(painter, QColor(0x5A, 0x3A, 0x2A), 2.2);
  for (const QPointF& bird : {QPointF(0, 0), QPointF(16, -8), QPointF(30, 4)}) {
    const QPointF p = at + bird;
    QPainterPath wings(p + QPointF(-7, -3));
    wings.quadTo(p + QPointF(-3, -5), p);
    wings.quadTo(p + QPointF(3, -5), p + QPointF(7, -3));
    painter.drawPath(wings);
  }
}

// A house far away; at night its window is lit.
void PaintHouse(QPainter& painter, QPointF foot, QColor wall, QColor roof, std::optional<QColor> light) {
  // `foot` is the middle of the house's ground line. The roof overhangs the walls by 6 units on
  // each side and starts 1 unit below their top, so no sky shows between them.
  FillRounded(painter, QRectF(foot + QPointF(-16, -20), QSizeF(32, 20)), 1, wall);
  QPainterPath top(foot + QPointF(-22, -19));
  top.lineTo(foot + QPointF(0, -36));
  top.lineTo(foot + QPointF(22, -19));
  top.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.setBrush(roof);
  painter.drawPath(top);
  FillRounded(painter, QRectF(foot + QPointF(-8, -15), QSizeF(9, 8)), 1, light.value_or(wall.darker(130)));
}

// The shapes are measured from the glass's left and bottom edges in sheet units, so they suit the
// one size of glass that PaintDaySky makes. The far hills come first and the near ones overlap
// them.
void PaintLand(QPainter& painter, const QRectF& glass, const Sky& sky) {
  QPainterPath far(QPointF(glass.left(), glass.bottom() - 50));
  far.quadTo(glass.left() + 70, glass.bottom() - 80, glass.left() + 150, glass.bottom() - 52);
  far.quadTo(glass.left() + 220, glass.bottom() - 30, glass.right(), glass.bottom() - 62);
  far.lineTo(glass.bottomRight());
  far.lineTo(glass.bottomLeft());
  painter.setPen(Qt::NoPen);
  painter.setBrush(sky.Hills);
  painter.drawPath(far);
  QPainterPath near(QPointF(glass.left(), glass.bottom() - 22));
  near.quadTo(glass.center().x(), glass.bottom() - 44, glass.right(), glass.bottom() - 18);
  near.lineTo(glass.bottomRight());
  near.lineTo(glass.bottomLeft());
  painter.setBrush(sky.NearHills);
  painter.drawPath(near);
}

void PaintView(QPainter& painter, const QRectF& glass, int sky_index) {
  const Sky& sky = kSkies[sky_index];
  QLinearGradient air(glass.topLeft(), glass.bottomLeft());
  air.setColorAt(0, sky.Top);
  air.setColorAt(0.5, sky.Middle);
  air.setColorAt(0.85, sky.Horizon);
  painter.fillRect(glass, air);
  const QPointF high(glass.center().x(), glass.top() + 34);
  switch (sky_index) {
    case 0:  // the first light in the east, under a waning moon
      PaintStars(painter, glass, 6, 170);
      Disc(painter, QPointF(glass.left() + 60, glass.bottom() - 40), 60, QColor(0xFF, 0xC0, 0x80, 70));
      PaintMoon(painter, QPointF(glass.right() - 50, glass.top() + 36), 16, sky.Top, false);
      break;
    case 1:  // the sun low in the east
      PaintCloud(painter, QPointF(glass.right() - 70, glass.top() + 42), 14, colour::kWhite);
      PaintSun(painter, QPointF(glass.left() + 62, glass.bottom() - 78), 20, QColor(0xFF, 0xD8, 0x3C), true);
      break;
    case 2:  // the sun high overhead
      PaintCloud(painter, QPointF(glass.left() + 52, glass.top() + 62), 13, colour::kWhite);
      PaintCloud(painter, QPointF(glass.right() - 48, glass.top() + 70), 11, colour::kWhite);
      PaintSun(painter, high, 22, colour::kGold, true);
      break;
    case 3:  // a large sun going down in the west, birds flying home
      PaintSun(painter, QPointF(glass.right() - 66, glass.bottom() - 58), 26, QColor(0xF5, 0x6A, 0x23), false);
      PaintBirds(painter, QPointF(glass.left() + 60, glass.top() + 44));
      break;
    case 4:  // the sky still red in the west, the first stars and the lamps lit
      PaintStars(painter, glass, 5, 220);
      PaintMoon(painter, QPointF(glass.left() + 48, glass.top() + 40), 14, sky.Top, false);
      break;
    default:  // deep night under the full moon
      PaintStars(painter, glass, 12, 255);
      PaintMoon(painter, QPointF(glass.right() - 60, glass.top() + 40), 20, sky.Top, true);
      break;
  }
  // The land follows the sun and moon so that it can hide them: the afternoon sun reaches down to
  // 32 units above the bottom, while the far hills there are about 43 high, so it sinks behind
  // them.
  PaintLand(painter, glass, sky);
  const bool dark = sky_index == 0 || sky_index >= 4;
  // The lamps burn only in sky 4. In the others, including the remaining dark ones, the empty
  // value makes the window a darker shade of the wall.
  const std::optional<QColor> lamp = sky_index == 4 ? std::optional(colour::kGold) : std::nullopt;
  PaintHouse(painter, QPointF(glass.left() + 80, glass.bottom() - 26),
             dark ? QColor(0x6A, 0x62, 0x8E) : QColor(0xFF, 0xE9, 0xA8),
             dark ? QColor(0x4A, 0x3A, 0x6A) : QColor(0xD9, 0x69, 0x4F), lamp);
  PaintHouse(painter, QPointF(glass.left() + 190, glass.bottom() - 30),
             dark ? QColor(0x6A, 0x62, 0x8E) : QColor(0xFF, 0xF6, 0xDF),
             dark ? QColor(0x4A, 0x3A, 0x6A) : QColor(0xC5, 0x5B, 0x44), lamp);
}

}  // namespace

void PaintClock(QPainter& painter, const QRectF& area, int face, int hour, int minute) {
  const Sheet sheet(painter, area, kClockSheet);
  painter.setRenderHint(QPainter::Antialiasing);
  // A face without a case of its own gets the round alarm clock, so no number leaves the area
  // empty.
  switch (face) {
    case kFlowerFace:
      return PaintFlowerClock(painter, hour, minute);
    case kWristWatchFace:
      return PaintWristWatch(painter, hour, minute);
    case kHouseFace:
      return PaintHouseClock(painter, hour, minute);
    case kDigitalFace:
      return PaintDigitalClock(painter, hour, minute);
    default:
      return PaintRoundClock(painter, hour, minute);
  }
}

void PaintDaySky(QPainter& painter, const QRectF& area, int sky) {
  const Sheet sheet(painter, area, kSkySheet);
  painter.setRenderHint(QPainter::Antialiasing);
  // The frame is 8 units lower than the sheet to leave room for its darker copy, shifted down by 6
  // as a visible edge.
  const QRectF frame(0, 0, kSkySheet.width(), kSkySheet.height() - 8);
  FillRounded(painter, frame.translated(0, 6), 8, kWoodEdge);
  FillRounded(painter, frame, 8, kWood);
  const QRectF glass = frame.adjusted(14, 14, -14, -14);
  painter.save();
  // Parts of the view run over the glass, such as the dawn glow, which extends 20 units below it.
  // The restore after PaintView lifts the clip again for the bars and the sill.
  painter.setClipRect(glass);
  // The number indexes kSkies directly, so it is held in range here: -1 shows the dawn.
  PaintView(painter, glass, std::clamp(sky, 0, kDaySkies - 1));
  painter.restore();
  painter.setPen(Qt::NoPen);
  painter.setBrush(kWood);
  // The bars go over the finished view, which is what makes it look seen through a window. The
  // crossbar sits above the middle, its top 42 percent of the way down the glass.
  painter.drawRect(QRectF(glass.center().x() - 4, glass.top(), 8, glass.height()));
  painter.drawRect(QRectF(glass.left(), glass.top() + glass.height() * 0.42, glass.width(), 8));
  // The sill is wider than the frame and reaches 4 units past the sheet on both sides.
  FillRounded(painter, QRectF(-4, frame.bottom() - 12, kSkySheet.width() + 8, 16), 4, kWoodEdge);
}

}  // namespace quorvia
