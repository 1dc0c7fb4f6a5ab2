/*
 * Draws every proper fraction with a denominator from 2 to 10 as a card with a divided figure. The
 * registrar loops over the pairs, FigureOf picks and cuts the figure for the denominator, and
 * PaintFraction fills the parts in order and outlines them. The order and the number of the parts
 * are what the functions agree on.
 */
#include "art/numbers/fraction_pictures.h"

#include <QPainterPath>

#include <numbers>

#include "art/kit/painting.h"
#include "art/kit/still.h"

namespace quorvia {
namespace {

using fraction_art::kColoured;
using fraction_art::kPlain;

constexpr QSizeF kSheet{2250, 2250};
constexpr double kCardMargin = 40;
// Leaves a square of 2250 - 2 * 260 = 1730 for the figure.
constexpr double kFigureMargin = 260;
constexpr double kLine = 48;
constexpr QColor kCard{0xE3, 0xF1, 0xFA};
constexpr QColor kLineColour = colour::kInk;

// The figure's parts, in the order in which they are coloured.
using Parts = std::vector<QPainterPath>;

// Sectors from twelve o'clock, clockwise.
Parts Sectors(const QRectF& disc, int count) {
  Parts parts;
  for (int i = 0; i < count; ++i) {
    QPainterPath sector(disc.center());
    // Qt counts degrees anticlockwise from three o'clock.
    sector.arcTo(disc, 90 - 360.0 * i / count, -360.0 / count);
    sector.closeSubpath();
    parts.push_back(sector);
  }
  return parts;
}

// Cells row by row.
Parts Grid(const QRectF& area, int columns, int rows) {
  Parts parts;
  const QSizeF cell(area.width() / columns, area.height() / rows);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      QPainterPath path;
      path.addRect(QRectF(area.topLeft() + QPointF(column * cell.width(), row * cell.height()), cell));
      parts.push_back(path);
    }
  }
  return parts;
}

// Has to return at least as many parts as the denominator, since PaintFraction indexes them
// without a check. A new grid therefore needs columns times rows equal to its case.
Parts FigureOf(int denominator) {
  const QRectF room(kFigureMargin, kFigureMargin, kSheet.width() - 2 * kFigureMargin,
                    kSheet.height() - 2 * kFigureMargin);
  const auto band = [&](double height) { return RectAround(room.center(), {room.width(), height}); };
  switch (denominator) {
    case 4:
      return Grid(room, 2, 2);
    case 5:
      // Five cells of 346 by 900; the full height of 1730 would make them thin strips.
      return Grid(band(900), 5, 1);
    case 9:
      return Grid(room, 3, 3);
    case 10:
      return Grid(band(1100), 5, 2);
    default:
      return Sectors(room, denominator);
  }
}

void PaintFraction(QPainter& painter, int numerator, int denominator) {
  FillRounded(painter, Inset({{}, kSheet}, kCardMargin), 220, kCard);
  const Parts parts = FigureOf(denominator);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kLineColour, kLine, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (int i = 0; i < denominator; ++i) {
    // For 3/4 the parts 0, 1 and 2 are coloured, which are the top row and the lower left cell.
    painter.setBrush(i < numerator ? kColoured : kPlain);
    painter.drawPath(parts[i]);
  }
}

}  // namespace

void AddFractionPictures(MediaLibrary& media) {
  for (int denominator = 2; denominator <= fraction_art::kLargestDenominator; ++denominator) {
    // Stops below the denominator, so no whole is drawn; that makes 1 + 2 + ... + 9 = 45 pictures.
    // Numerator and denominator are simply joined: 1/10 is "110.jpg".
    for (int numerator = 1; numerator < denominator; ++numerator) {
      AddSheet(media, QString("PhanSo/%1%2.jpg").arg(numerator).arg(denominator), kSheet,
               [numerator, denominator](QPainter& painter, QSizeF) { PaintFraction(painter, numerator, denominator); });
    }
  }
}

}  // namespace quorvia
