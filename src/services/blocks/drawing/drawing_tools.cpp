#include "services/blocks/drawing/drawing_tools.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <vector>

#include "platform/look.h"
#include "platform/media/picture.h"
#include "platform/rectangles.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

constexpr QSizeF kSetSquareBox{1700, 1700};
constexpr double kLegAcross = 1605;
constexpr double kLegUp = 1290;
constexpr double kFrame = 260;  // the width of the set square's rim
constexpr double kCentimetre = 840;
// Nine centimetres, with a margin of wood before 0 and after 9.
constexpr double kRulerBeforeZero = 200;
constexpr QSizeF kRulerSize{9 * kCentimetre + 2 * kRulerBeforeZero, 600};
constexpr QColor kPlastic{0xFF, 0xE3, 0x8A, 0xD8};
constexpr QColor kRulerWood{0xF4, 0xD9, 0x9A};
constexpr double kScaleMargin = 40;  // between an end figure and the ruler's edge
constexpr TextStyle kScaleText{.Points = type::kRoomy.Label(), .Colour = colour::kInk, .Typeface = Face::Sans};
// A unit ruler is clear plastic, so that the segment under it shows through.
constexpr QColor kClearPlastic{0xFF, 0xF1, 0xB8, 0xC8};
// Its figures stand between marks a unit apart, a step smaller than a ruler's.
constexpr TextStyle kUnitScaleText{.Points = type::kOrdinary.Label(), .Colour = colour::kInk, .Typeface = Face::Sans};
constexpr TextStyle kUnitNameText{.Points = type::kOrdinary.Label(), .Colour = colour::kInk, .Typeface = Face::Sans};
// Under each figure of a clear ruler the plastic is opaque, of its colour over the board, so that no line beneath
// crosses the figure.
constexpr double kFigureBacking = 30;
constexpr QColor kFigureBackingColour{0xCD, 0xCB, 0x9A};
constexpr double kTickLengths[] = {95, 150, 215};
constexpr double kFigureFromEdge = 345;  // the middle of a figure, from the scale edge
constexpr QSizeF kFigureBox{520, 260};

// The set square's turn in each position, clockwise on the board: upright with its right angle at the bottom right,
// mirrored with it at the bottom left, opening upwards with its legs rising at 36 and 54 degrees, upside down with
// the right angle at the top left, and opening downwards with its legs falling at 54 and 36 degrees to either side.
struct Turn {
  double Degrees;
  bool Mirrored;
};
constexpr Turn kTurns[DrawingTool::kSetSquarePositions] = {{0, false},  {0, true},    {36, false},
                                                           {54, false}, {180, false}, {-126, false}};

// A figure centred on the painter's origin, on a patch of the plastic made opaque.
void PaintBackedFigure(QPainter& painter, const QString& figure, const TextStyle& style) {
  const QRectF area = RectAround({}, kFigureBox);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kFigureBackingColour);
  painter.drawRoundedRect(Inset(LineInk(area, figure, style), -kFigureBacking), kFigureBacking, kFigureBacking);
  DrawLine(painter, area, figure, style);
}

}  // namespace

QPointF SetSquareRelease(QPointF top_left) {
  double left = top_left.x();
  double top = top_left.y();
  if (top < -465 && left >= 0) {
    top = -350;
    if (left > 8400) left = 8000;  // beyond the top right it would stay out of sight
  } else if (top < -465 && left < 0) {
    top = -400;
    left = 30;
  } else {
    top = std::min(top, 3200.0);
    if (left > 8400)
      left = 8000;
    else if (left < 0)
      left = 30;
  }
  return {left, top};
}

// Where a set square over the angles ends when it is let go with its top left corner there, in the board's twips. One
// dragged far above comes back to the top edge, so that it stays in sight.
QPointF AngleSetSquareRelease(QPointF top_left) {
  double l = top_left.x();
  double t = top_left.y();
  if (t < -1650 && l > -4000 && l < 8200) {
    t = 0;
    if (l > 0 && l < 265) l = 8020;
  } else if (t < -1650 && l < -4000) {
    t = 0;
    l = -3000;
  } else if (t > 5500) {
    t = 4500;
    if (l > 8200) {
      l = 7900;
    } else if (l < -1000) {
      l = 300;
    }
  } else if (l > 8200) {
    l = 7900;
    if (t < -1650) t = 0;
  } else if (l < -1900) {
    l = -600;
  }
  return {l, t};
}

QPointF RulerRelease(QPointF top_left) {
  const double l = top_left.x();
  const double t = top_left.y();
  if (t < 600 && l > 0 && l < 8100) return {l, 1000};
  if (t < 600 && l > 8100) return {7900, 1000};
  if (t < 600 && l < -6400) return {-6300, 1000};
  if (t < 600 && l > -6400 && l < 0) return {l, 1000};
  if (t > 5700 && l > 0 && l < 8100) return {l, 5500};
  if (l > 8100 && t < 5700) return {7900, t};
  if (l > 8100 && t > 5700) return {7900, 5500};
  if (l < -6500 && t < 5700) return {-6300, t};
  if (l < -6400 && t > 5700) return {-6300, 5500};
  if (l > -6400 && t > 5700) return {l, 5500};
  return top_left;
}

QPointF MeasuringRulerRelease(QPointF top_left) {
  double l = top_left.x();
  double t = top_left.y();
  if (t < -1650 && l > -4000 && l < 8200) {
    t = -1400;
  } else if (t < -1650 && l < -4000) {
    t = -1400;
    l = -3000;
  } else if (t > 3255) {
    if (l > 8200) l = 8200;
    t = 3255;
  } else if (l > 8200) {
    l = 7900;
  } else if (l < -4000) {
    l = -3000;
  }
  return {l, t};
}

DrawingTool::DrawingTool(Item* parent, Kind kind, RulerUnit unit, QPointF top_left, QPointF origin, int& counter)
    : Item(parent, QRectF(top_left - origin,
                          kind == Kind::StraightRuler ? StraightRuler().Picture : MeasuringRuler(1).Picture)),
      kind_(kind),
      unit_(unit),
      origin_(origin),
      counter_(counter) {
  setAcceptedMouseButtons(Qt::AllButtons);
  setCursor(Qt::OpenHandCursor);
}

RulerShape DrawingTool::Ruler() const {
  return kind_ == Kind::StraightRuler ? StraightRuler() : MeasuringRuler(position_);
}

std::optional<Footprint> DrawingTool::Occupies() const {
  if (kind_ == Kind::MeasuringRuler || kind_ == Kind::StraightRuler) {
    // Its scale, from the edge to past its figures, must show on the board; the rest of its body may run under the
    // board's frame.
    const RulerShape ruler = Ruler();
    const QPointF scale_depth = ruler.Across() * (kFigureFromEdge + kFigureBox.height() / 2);
    const QPolygonF scale(
        {ruler.Edge.p1(), ruler.Edge.p2(), ruler.Edge.p2() + scale_depth, ruler.Edge.p1() + scale_depth});
    return Footprint{.Area = scale.boundingRect(), .Description = "ruler", .Overlies = true};
  }
  return std::nullopt;
}

DrawingTool::DrawingTool(Item* parent, Kind kind, QPointF top_left, QPointF origin, int& counter)
    : Item(parent, QRectF(top_left - origin, kind == Kind::SetSquare ? kSetSquareBox : kRulerSize)),
      kind_(kind),
      origin_(origin),
      counter_(counter) {
  setAcceptedMouseButtons(Qt::AllButtons);
  setCursor(Qt::OpenHandCursor);
}

QPolygonF DrawingTool::Outline() const {
  if (kind_ == Kind::Ruler) return QPolygonF(Rect());
  if (kind_ == Kind::MeasuringRuler || kind_ == Kind::StraightRuler) {
    const std::array<QPointF, 4> body = Ruler().Body();
    return QPolygonF({body[0], body[1], body[2], body[3]});
  }
  const Turn turn = kTurns[position_ - 1];
  QTransform transform;
  transform.translate(Rect().center().x(), Rect().center().y());
  transform.rotate(turn.Degrees);
  transform.scale(turn.Mirrored ? -1 : 1, 1);
  // The right angle at the bottom right, the scale along the upright leg.
  const QPolygonF upright{{kLegAcross / 2, kLegUp / 2}, {-kLegAcross / 2, kLegUp / 2}, {kLegAcross / 2, -kLegUp / 2}};
  return transform.map(upright);
}

QRectF DrawingTool::boundingRect() const {
  constexpr double kStroke = 20;
  return Item::boundingRect().united(Inset(Outline().boundingRect(), -kStroke));
}

QPainterPath DrawingTool::shape() const {
  QPainterPath path;
  path.addPolygon(Outline());
  path.closeSubpath();
  if (kind_ == Kind::SetSquare) {
    const QPolygonF outer = Outline();
    const QPointF middle = (outer[0] + outer[1] + outer[2]) / 3;
    QPolygonF inner;
    const double shrink = 1 - 3 * kFrame / (kLegAcross + kLegUp);
    for (const QPointF corner : outer) inner << middle + (corner - middle) * shrink;
    path.addPolygon(inner);
    path.closeSubpath();
    path.setFillRule(Qt::OddEvenFill);
  }
  return path;
}

bool DrawingTool::collidesWithPath(const QPainterPath& path, Qt::ItemSelectionMode mode) const {
  if (mode == Qt::ContainsItemShape || mode == Qt::ContainsItemBoundingRect) return path.contains(shape());
  return shape().intersects(path);
}

// Its ticks and figures cost many times a copy of its pixels, and a board repaints it at every click and drag: it is
// drawn once for each pose, and moves on whole pixels.
void DrawingTool::Paint(QPainter& painter) {
  const QString key = QString("drawing tool %1 %2 %3 %4x%5")
                          .arg(static_cast<int>(kind_))
                          .arg(position_)
                          .arg(static_cast<int>(unit_))
                          .arg(Rect().width())
                          .arg(Rect().height());
  PaintKept(
      painter, key, boundingRect(), [this](QPainter& kept) { Draw(kept); }, Placing::OnWholePixels);
}

void DrawingTool::Draw(QPainter& painter) const {
  if (kind_ == Kind::MeasuringRuler || kind_ == Kind::StraightRuler) return PaintUnitRuler(painter);
  if (kind_ == Kind::SetSquare) {
    painter.setPen(QPen(colour::kInk, 20));
    painter.setBrush(kPlastic);
    painter.drawPath(shape());
    const QPolygonF outer = Outline();
    const QLineF upright(outer[0], outer[2]);  // from the right angle up
    painter.setPen(QPen(colour::kInk, 14));
    for (double along = 140; along < upright.length() - 100; along += kCentimetre / 4) {
      const bool is_whole = std::fmod(along - 140, kCentimetre) < 1;
      QLineF tick = upright.normalVector();
      tick.setLength(is_whole ? 160 : 80);
      const QPointF at = upright.pointAt(along / upright.length());
      tick.translate(at - tick.p1());
      const QPointF inward = (outer[1] - outer[0]) / QLineF(outer[0], outer[1]).length();
      painter.drawLine(QLineF(at, at + inward * tick.length()));
    }
    return;
  }
  painter.setPen(QPen(colour::kInk, 20));
  painter.setBrush(kRulerWood);
  painter.drawRect(Rect());
  const bool ticks_below = position_ == 2;
  const bool reversed = position_ == 3;
  painter.setPen(QPen(colour::kInk, 12));
  for (int millimetre = 0; millimetre <= 90; ++millimetre) {
    const double along = kRulerBeforeZero + millimetre * kCentimetre / 10;
    const double x = reversed ? Rect().width() - along : along;
    const double length = millimetre % 10 == 0 ? 200 : millimetre % 5 == 0 ? 140 : 80;
    const double edge = ticks_below ? Rect().height() : 0;
    painter.drawLine(QLineF(x, edge, x, ticks_below ? edge - length : edge + length));
    if (millimetre % 10 == 0) {
      // Centred on its tick, but the end figures kept wholly on the wood.
      const QString figure = QString::number(millimetre / 10);
      const QRectF label(x - 150, ticks_below ? 50 : 230, 300, 320);
      const QRectF ink = LineInk(label, figure, kScaleText);
      const double room = Rect().width() - kScaleMargin;
      const double shift = std::clamp(ink.left(), kScaleMargin, room - ink.width()) - ink.left();
      DrawLine(painter, label.translated(shift, 0), figure, kScaleText);
    }
  }
}

// The ticks run from the scale edge into the body, and the figures stand upright to the edge, kept on the body at
// both ends. The unit's name stands between the first two figures where it has room there, a space from each; on
// the millimetre ruler, whose figures count tens, it takes the place of the last figure instead.
void DrawingTool::PaintUnitRuler(QPainter& painter) const {
  const RulerShape ruler = Ruler();
  painter.setPen(QPen(colour::kInk, 16));
  painter.setBrush(kClearPlastic);
  painter.drawPolygon(Outline());
  const QPointF across = ruler.Across();
  const double degrees = ruler.Edge.angle();
  const double last = ruler.Edge.length() - ruler.BeforeZero;
  const auto write = [&](double along, const QString& text, const TextStyle& style) {
    painter.save();
    painter.translate(ruler.OnEdge(along) + across * kFigureFromEdge);
    painter.rotate(-degrees);
    PaintBackedFigure(painter, text, style);
    painter.restore();
  };
  struct Written {
    double Along;
    QString Text;
  };
  std::vector<Written> figures;
  painter.setPen(QPen(colour::kInk, 12));
  for (const RulerTick& tick : ruler.Ticks(unit_)) {
    const QPointF at = ruler.OnEdge(tick.Along);
    painter.drawLine(QLineF(at, at + across * kTickLengths[static_cast<int>(tick.Length)]));
    if (!tick.Figure) continue;
    const QString figure = QString::number(*tick.Figure);
    const double half = kUnitScaleText.Width(figure) / 2 + kFigureBacking;
    figures.push_back({std::clamp(tick.Along, half - ruler.BeforeZero, last - half), figure});
  }
  const QString name = SymbolOf(unit_);
  const double space = kUnitNameText.Points * kTwipsPerPoint * 0.3;
  const double name_half = kUnitNameText.Width(name) / 2 + space;
  const auto half_of = [](const Written& figure) { return kUnitScaleText.Width(figure.Text) / 2; };
  double name_along = 0;
  if (figures.size() >= 2 &&
      figures[1].Along - half_of(figures[1]) - (figures[0].Along + half_of(figures[0])) >= 2 * name_half) {
    name_along = (figures[0].Along + half_of(figures[0]) + figures[1].Along - half_of(figures[1])) / 2;
  } else if (!figures.empty()) {
    name_along = std::min(figures.back().Along, last - name_half);
    figures.pop_back();
  }
  for (const Written& figure : figures) write(figure.Along, figure.Text, kUnitScaleText);
  write(name_along, name, kUnitNameText);
}

void DrawingTool::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  if (grab_heard_) grab_heard_();
  // The pointer is read in the parent's twips, which stay put while the tool moves under it.
  grab_ = parentItem()->mapFromScene(event->scenePos());
  grabbed_at_ = pos();
  if (!keeps_behind_) {
    double front = zValue();
    for (const QGraphicsItem* sibling : parentItem()->childItems()) front = std::max(front, sibling->zValue() + 1);
    setZValue(front);
  }
  setCursor(Qt::ClosedHandCursor);
}

void DrawingTool::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
  setPos(grabbed_at_ + parentItem()->mapFromScene(event->scenePos()) - grab_);
}

void DrawingTool::mouseReleaseEvent(QGraphicsSceneMouseEvent*) {
  setCursor(Qt::OpenHandCursor);
  if (release_) return SetTopLeft(release_(TopLeft()));
  switch (kind_) {
    case Kind::SetSquare:
      return SetTopLeft(SetSquareRelease(TopLeft()));
    case Kind::MeasuringRuler:
      return SetTopLeft(MeasuringRulerRelease(TopLeft()));
    case Kind::Ruler:
    case Kind::StraightRuler:
      return SetTopLeft(RulerRelease(TopLeft()));
  }
}

void DrawingTool::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) {
  const int positions = kind_ == Kind::SetSquare       ? kSetSquarePositions
                        : kind_ == Kind::StraightRuler ? 1
                                                       : kRulerPositions;
  counter_ = counter_ >= positions ? 1 : counter_ + 1;
  prepareGeometryChange();
  position_ = counter_;
  update();
  mousePressEvent(event);
}

}  // namespace quorvia
