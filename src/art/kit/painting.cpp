/*
 * Holds the basic drawing steps for the art: a scaled sheet to draw on, paths read from text,
 * filled shapes and captions that shrink to fit. The fill functions set their own pen and brush
 * and leave them set, so a caller that draws on by itself must choose its own or count on what the
 * last fill left. Only Sheet puts the painter's state back, when it ends.
 */
#include "art/kit/painting.h"

#include <cctype>
#include <charconv>
#include <numbers>
#include <vector>

namespace quorvia {

Sheet::Sheet(QPainter& painter, const QRectF& room, QSizeF size) : painter_(painter) {
  // The smaller ratio lets the whole sheet fit: a sheet of 100 by 100 in a room of 300 by 100
  // keeps scale 1 and starts 100 from the left. Neither side of the size may be zero.
  const double scale = std::min(room.width() / size.width(), room.height() / size.height());
  // The destructor restores this state, so sheets on one painter must end in the reverse order of
  // their making, and any save in between needs its own restore.
  painter.save();
  painter.translate(RectAround(room.center(), size * scale).topLeft());
  painter.scale(scale, scale);
}

QPainterPath Outline(std::string_view moves) {
  QPainterPath path;
  const char* at = moves.data();
  const char* const end = at + moves.size();
  const auto skip_spaces = [&] {
    while (at != end && *at == ' ') ++at;
  };
  skip_spaces();
  while (at != end) {
    const char move = *at++;
    std::vector<double> n;
    // Numbers are gathered up to the next letter. Spaces are skipped before each one because
    // from_chars does not skip them itself. From "L 76 14 Z" the first round takes L with 76 and
    // 14, and the next takes Z with none.
    for (skip_spaces(); at != end && *at != ' ' && !std::isalpha(static_cast<unsigned char>(*at)); skip_spaces()) {
      double value = 0;
      const auto [next, error] = std::from_chars(at, end, value);
      Q_ASSERT(error == std::errc());
      at = next;
      n.push_back(value);
    }
    // A wrong count of numbers stops a build with asserts. Without them the move is left out, so
    // no case reads past the end of `n`.
    const auto wants = [&](std::size_t count) {
      Q_ASSERT(n.size() == count);
      return n.size() == count;
    };
    switch (move) {
      case 'M':
        if (wants(2)) path.moveTo(n[0], n[1]);
        break;
      case 'L':
        if (wants(2)) path.lineTo(n[0], n[1]);
        break;
      case 'Q':
        if (wants(4)) path.quadTo(n[0], n[1], n[2], n[3]);
        break;
      case 'C':
        if (wants(6)) path.cubicTo(n[0], n[1], n[2], n[3], n[4], n[5]);
        break;
      case 'Z':
        if (wants(0)) path.closeSubpath();
        break;
      case 'R':
        if (wants(5)) path.addRoundedRect(QRectF(n[0], n[1], n[2], n[3]), n[4], n[4]);
        break;
      case 'O':
        if (wants(4)) path.addEllipse(QRectF(n[0], n[1], n[2], n[3]));
        break;
      default:
        Q_ASSERT(false);
    }
  }
  return path;
}

void FillPath(QPainter& painter, const QPainterPath& path, const QBrush& fill) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawPath(path);
}

void FillRounded(QPainter& painter, const QRectF& area, double radius, const QBrush& fill) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawRoundedRect(area, radius, radius);
}

void FillPill(QPainter& painter, const QRectF& area, const QBrush& fill) {
  // Half the shorter side is the largest radius that still gives true half circles: an area of 62
  // by 6 gets 3.
  FillRounded(painter, area, std::min(area.width(), area.height()) / 2, fill);
}

QRectF FillRaised(QPainter& painter, const QRectF& area, double radius, double depth, QColor face, QColor edge) {
  const QRectF top = area.adjusted(0, 0, 0, -depth);
  // The edge is the face moved down by `depth` and is painted first, so only a strip of it shows
  // below the face.
  FillRounded(painter, top.translated(0, depth), radius, edge);
  FillRounded(painter, top, radius, face);
  return top;
}

void FillStar(QPainter& painter, QPointF centre, double radius, QColor fill, double degrees) {
  QPolygonF outline;
  for (int corner = 0; corner < 10; ++corner) {
    const double angle = (degrees + corner * 36) * std::numbers::pi / 180;
    // Tips and notches take turns every 36 degrees, clockwise from straight up. The tips lie at
    // 0.9 of the radius, and the round pen of 0.2 adds half its width, so they reach the full
    // radius.
    outline << centre + QPointF(std::sin(angle), -std::cos(angle)) * radius * (corner % 2 == 0 ? 0.9 : 0.45);
  }
  painter.setPen(QPen(fill, radius * 0.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(fill);
  painter.drawPolygon(outline);
}

void DrawCaption(QPainter& painter, const QRectF& area, const QString& text, double height, QColor ink,
                 Qt::Alignment alignment) {
  TextStyle style{height / kTwipsPerPoint, ink, Face::Friendly};
  // Width is taken to grow with the point size, so text twice as wide as the area gets half the
  // points. Empty text is never too wide and is left alone.
  if (const double width = style.Width(text); width > area.width()) style.Points *= area.width() / width;
  DrawLine(painter, area, text, style, alignment);
}

}  // namespace quorvia
