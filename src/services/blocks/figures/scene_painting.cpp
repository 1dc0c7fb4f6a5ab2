/*
 * Paints a scene of sky, ground and shapes, then, if a kind is asked for, numbered badges on the
 * shapes of that kind. The scene is laid out in steps with y growing downwards, and PaintScene()
 * fits `kExtent` into the area with one scale for both directions. Shapes are drawn under a scaled
 * painter; badges follow in a second pass in the area's own coordinates, so no later shape can
 * cover a number.
 */
#include "services/blocks/figures/scene_painting.h"

#include <QPainter>
#include <QPainterPath>

#include "core/geometry/counting_pictures.h"
#include "platform/look.h"

namespace quorvia {
namespace {

constexpr QRectF kExtent{-1, -4, 54, 34};  // every scene, in its steps
constexpr QColor kSky{0xDD, 0xF1, 0xFB};
constexpr QColor kGrass{0x9C, 0xD6, 0x7A};
constexpr QColor kOutline{0x3A, 0x3A, 0x48};
constexpr QColor kBadge{0x1F, 0x2A, 0x44};

QColor ColourOf(char code) {
  switch (code) {
    case 'c':
      return {0xF6, 0xE7, 0xC1};
    case 'n':
      return {0x8D, 0x5A, 0x3B};
    case 'r':
      return {0xE5, 0x53, 0x3D};
    case 'b':
      return {0x9F, 0xD8, 0xF5};
    case 'y':
      return {0xFF, 0xD5, 0x4F};
    case 'o':
      return {0xFF, 0x9F, 0x43};
    case 'p':
      return {0xA7, 0x7B, 0xDB};
    case 'g':
      return {0x4C, 0xAF, 0x50};
    case 's':
      return {0xB0, 0xBE, 0xC5};
    default:
      break;
  }
  return Qt::white;
}

// For shapes with corners, X and Y are the top left of the box around them. A triangle has its tip
// at the top middle, a pennant at the right.
QPolygonF Outline(const SceneShape& s) {
  switch (s.Kind) {
    case SceneShapeKind::Triangle:
      return QPolygonF({QPointF(s.X + s.W / 2.0, s.Y), QPointF(s.X + s.W, s.Y + s.H), QPointF(s.X, s.Y + s.H)});
    case SceneShapeKind::Pennant:
      return QPolygonF({QPointF(s.X, s.Y), QPointF(s.X + s.W, s.Y + s.H / 2.0), QPointF(s.X, s.Y + s.H)});
    default:
      break;
  }
  return QPolygonF(QRectF(s.X, s.Y, s.W, s.H));
}

// Where a figure's number stands.
QPointF Middle(const SceneShape& s) {
  const QPointF shift(s.LabelDx, s.LabelDy);
  if (s.Kind == SceneShapeKind::Circle) return QPointF(s.X, s.Y) + shift;
  const QPolygonF outline = Outline(s);
  // Three corners mean a triangle or a pennant, since a rectangle's polygon has five points, the
  // first repeated. The mean of the corners sits where the shape is broad: a triangle 6 wide and 6
  // high has it 4 below the tip, not 3.
  if (outline.size() == 3) return (outline[0] + outline[1] + outline[2]) / 3 + shift;
  return outline.boundingRect().center() + shift;
}

// The sky and the ground are no figures to count: the sky is arched, and the ground rolls in two hills, never below
// the height 28 on which the figures stand.
constexpr double kSideTop = -1;  // where the arch of the sky meets the sides
constexpr QPointF kHillLine[] = {{-1, 27}, {13, 25.9}, {26, 27.9}, {39, 25.9}, {53, 27}};
constexpr double kCorner = 1.5;

// Down the right side from `top`, round the bottom corners, and up the left side.
void CloseBelow(QPainterPath& path, double top) {
  const QRectF e = kExtent;
  path.lineTo(e.right(), std::max(top, e.bottom() - kCorner));
  path.quadTo(e.bottomRight(), {e.right() - kCorner, e.bottom()});
  path.lineTo(e.left() + kCorner, e.bottom());
  path.quadTo(e.bottomLeft(), {e.left(), e.bottom() - kCorner});
  path.closeSubpath();
}

QPainterPath SkyOutline() {
  const QRectF e = kExtent;
  QPainterPath sky({e.left(), kSideTop});
  // A quadratic curve rises half way to its control point, so that point lies as far above the top
  // as the sides lie below it: 2 * -4 - -1 = -7, and the arch peaks at (-1 + -7) / 2 = -4.
  sky.quadTo(e.center().x(), 2 * e.top() - kSideTop, e.right(), kSideTop);
  CloseBelow(sky, kSideTop);
  return sky;
}

// Level at the tops of the hills and at the dip between them.
QPainterPath GroundOutline() {
  QPainterPath ground(kHillLine[0]);
  for (std::size_t i = 1; i < std::size(kHillLine); ++i) {
    const QPointF from = kHillLine[i - 1], to = kHillLine[i];
    const double half = (to.x() - from.x()) / 2;
    // Control points level with the ends make the pieces join smoothly and keep each between the
    // heights of its ends, so the ground dips no lower than 27.9.
    ground.cubicTo(from + QPointF(half, 0), to - QPointF(half, 0), to);
  }
  CloseBelow(ground, kHillLine[std::size(kHillLine) - 1].y());
  return ground;
}

}  // namespace

void PaintScene(QPainter& painter, const QRectF& area, int scene, std::optional<int> numbered_kind) {
  // An area of 1080 by 340 allows 20 across and 10 down, so the scene is drawn at 10, 540 wide,
  // with equal room left and right.
  const double scale = std::min(area.width() / kExtent.width(), area.height() / kExtent.height());
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The shift is in the area's units, so it must come before the scaling.
  painter.translate(area.center() - kExtent.center() * scale);
  painter.scale(scale, scale);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kSky);
  painter.drawPath(SkyOutline());
  painter.setBrush(kGrass);
  painter.drawPath(GroundOutline());
  const std::vector<SceneShape>& shapes = SceneShapes(scene);
  for (const SceneShape& s : shapes) {
    // Set again for each shape, because a pole replaces the pen. Widths are in steps here and grow
    // with the scene.
    painter.setPen(QPen(kOutline, 0.22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(ColourOf(s.Colour));
    if (s.Kind == SceneShapeKind::Circle) {
      // A circle's X and Y are its centre and W its radius.
      painter.drawEllipse(QPointF(s.X, s.Y), s.W, s.W);
    } else if (s.Kind == SceneShapeKind::Pole) {
      painter.setPen(QPen(ColourOf(s.Colour), 0.35, Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(QPointF(s.X, s.Y), QPointF(s.X + s.W, s.Y + s.H));
    } else {
      painter.drawPolygon(Outline(s));
    }
  }
  painter.restore();
  if (!numbered_kind) return;
  const QPointF origin = area.center() - kExtent.center() * scale;
  // The painter is no longer scaled, so sizes are multiplied by hand: at 200 twips a step the type
  // is 1.1 * 200 / 20 = 11 points.
  const TextStyle style{.Points = 1.1 * scale / kTwipsPerPoint, .Colour = Qt::white, .Typeface = Face::Sans};
  int number = 0;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  for (const SceneShape& s : shapes) {
    if (s.CountedKind() != *numbered_kind) continue;
    const QPointF at = origin + Middle(s) * scale;
    painter.setPen(QPen(Qt::white, 0.15 * scale));
    painter.setBrush(kBadge);
    painter.drawEllipse(at, 0.9 * scale, 0.9 * scale);
    DrawLine(painter, QRectF(at - QPointF(1.2, 1.2) * scale, QSizeF(2.4, 2.4) * scale), QString::number(++number),
             style);
  }
  painter.restore();
}

}  // namespace quorvia
