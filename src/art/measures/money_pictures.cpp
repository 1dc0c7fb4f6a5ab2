#include "art/measures/money_pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <numbers>

#include "art/kit/painting.h"
#include "art/kit/still.h"
#include "platform/media/picture.h"

namespace quorvia {
namespace money_art {

double CoinDiameter(int value) {
  switch (value) {
    case 200:
      return 84 * kTwipsPerPixel;
    case 500:
      return 88 * kTwipsPerPixel;
    case 1000:
      return 92 * kTwipsPerPixel;
    case 2000:
      return 96 * kTwipsPerPixel;
    default:
      return 100 * kTwipsPerPixel;
  }
}

QString Figures(int value) {
  QString digits = QString::number(value);
  for (int at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, ' ');
  return digits;
}

}  // namespace money_art

namespace {

using money_art::Figures;
using money_art::Note;

constexpr const char* kFolder = "Khac/TienVN/";
constexpr QColor kPaper{0xFF, 0xFC, 0xF2};

QColor Mix(QColor colour, QColor other, double share_of_other) {
  const auto mix = [&](int a, int b) { return static_cast<int>(a + (b - a) * share_of_other); };
  return {mix(colour.red(), other.red()), mix(colour.green(), other.green()), mix(colour.blue(), other.blue())};
}

// A lotus of pointed petals in a ring, the notes' emblem in place of a portrait.
void DrawLotus(QPainter& painter, QPointF centre, double radius, QColor ink, QColor fill, int petals) {
  painter.save();
  painter.translate(centre);
  painter.setPen(QPen(ink, radius * 0.04, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QPointF(), radius, radius);
  QPainterPath petal;
  const double tip = radius * 0.86;
  const double width = radius * 0.34;
  petal.moveTo(0, 0);
  petal.cubicTo(-width, -tip * 0.35, -width * 0.7, -tip * 0.8, 0, -tip);
  petal.cubicTo(width * 0.7, -tip * 0.8, width, -tip * 0.35, 0, 0);
  painter.setBrush(fill);
  for (int i = 0; i < petals; ++i) {
    painter.save();
    painter.rotate(360.0 * i / petals);
    painter.drawPath(petal);
    painter.restore();
  }
  painter.setBrush(ink);
  painter.drawEllipse(QPointF(), radius * 0.14, radius * 0.14);
  painter.restore();
}

// Fine waves across the paper, as the guilloche of a note.
void DrawWaves(QPainter& painter, const QRectF& area, QColor ink) {
  painter.save();
  painter.setClipRect(area);
  painter.setPen(QPen(ink, 9));
  painter.setBrush(Qt::NoBrush);
  for (int line = 0; line < 9; ++line) {
    QPainterPath wave;
    const double base = area.top() + area.height() * (line + 0.5) / 9;
    for (double x = area.left(); x <= area.right(); x += 20) {
      const double y = base + 40 * std::sin((x - area.left()) / 130 + line * 0.7);
      x == area.left() ? wave.moveTo(x, y) : wave.lineTo(x, y);
    }
    painter.drawPath(wave);
  }
  painter.restore();
}

void PaintNote(QPainter& painter, const Note& note, QSizeF size) {
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor ink = note.Colour.darker(170);
  const QColor tint = Mix(note.Colour, note.Polymer ? colour::kWhite : kPaper, 0.64);
  const QRectF whole({}, size);
  FillRounded(painter, whole, note.Polymer ? 110 : 60, note.Colour);
  const QRectF face = Inset(whole, 55);
  FillRounded(painter, face, note.Polymer ? 80 : 40, tint);
  DrawWaves(painter, face, Mix(note.Colour, tint, 0.55));

  // The emblem's medallion on the left; a polymer note has its clear window on the right edge.
  const QPointF medallion(face.left() + 400, face.center().y());
  painter.setPen(Qt::NoPen);
  painter.setBrush(Mix(note.Colour, colour::kWhite, 0.88));
  painter.drawEllipse(medallion, 330, 330);
  DrawLotus(painter, medallion, 280, note.Colour, Mix(note.Colour, colour::kWhite, 0.6), 8);
  QRectF figures_room(face.left() + 780, face.top() + 60, face.width() - 850, 620);
  if (note.Polymer) {
    const QRectF window(face.right() - 250, face.top() + 190, 180, face.height() - 380);
    FillPill(painter, window, QColor(0xF4, 0xFB, 0xFF));
    painter.setPen(QPen(note.Colour, 18));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(window, 90, 90);
    DrawLotus(painter, window.center(), 75, Mix(note.Colour, colour::kWhite, 0.4), colour::kWhite, 6);
    figures_room.setRight(window.left() - 50);
  }

  // The value is what a child reads: large in the middle over "đồng", which a note shows almost as large, so that both
  // read from the back of a classroom on a note shown at half its size. The small values in two corners only repeat it.
  {
    const TextListening::Aside ornament;
    for (const double top : {face.top() + 30, face.bottom() - 200}) {
      DrawCaption(painter, QRectF(face.left() + 60, top, 700, 170), Figures(note.Value), 170, ink, Qt::AlignLeft);
    }
  }
  DrawCaption(painter, figures_room, Figures(note.Value), 700, ink);
  DrawCaption(painter, QRectF(figures_room.left(), face.top() + 810, figures_room.width(), 324), "đồng", 500, ink);
}

void PaintCoin(QPainter& painter, int value, bool gold, QSizeF size) {
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF disc({}, size);
  const QColor light = gold ? QColor(0xFF, 0xE0, 0x7A) : QColor(0xF1, 0xF3, 0xF5);
  const QColor middle = gold ? QColor(0xE2, 0xAE, 0x2C) : QColor(0xC3, 0xC8, 0xCE);
  const QColor dark = gold ? QColor(0x9A, 0x6B, 0x12) : QColor(0x7C, 0x84, 0x8C);
  QRadialGradient shine(disc.center() - QPointF(size.width() * 0.2, size.height() * 0.2), size.width() * 0.75);
  shine.setColorAt(0, light);
  shine.setColorAt(0.6, middle);
  shine.setColorAt(1, dark);
  painter.setPen(Qt::NoPen);
  painter.setBrush(dark);
  painter.drawEllipse(disc);
  painter.setBrush(shine);
  painter.drawEllipse(Inset(disc, size.width() * 0.035));
  // The raised rim: a ring of beads, close to the edge to leave the middle to the value.
  const double radius = size.width() / 2;
  painter.setBrush(light);
  for (int bead = 0; bead < 40; ++bead) {
    const double angle = 2 * std::numbers::pi * bead / 40;
    painter.drawEllipse(disc.center() + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.885, radius * 0.03,
                        radius * 0.03);
  }
  painter.setPen(QPen(dark, size.width() * 0.015));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(disc.center(), radius * 0.83, radius * 0.83);
  // The value fills the middle, as large as its line of the face allows; "đồng" under it repeats what every coin says,
  // and is left as small as a coin's face needs.
  const QColor ink = gold ? QColor(0x6B, 0x45, 0x05) : QColor(0x3C, 0x44, 0x4C);
  DrawCaption(painter, RectAround(disc.center() - QPointF(0, radius * 0.16), {radius * 1.46, radius * 0.5}),
              Figures(value), radius * 0.62, ink);
  const TextListening::Aside ornament;
  DrawCaption(painter, RectAround(disc.center() + QPointF(0, radius * 0.42), {radius * 1.2, radius * 0.3}), "đồng",
              radius * 0.44, ink);
}

}  // namespace

void AddMoneyPictures(MediaLibrary& media) {
  // A board fits each problem at its own size, and a note or coin, which costs more to draw than most pictures, would
  // be drawn afresh for every problem: as the prints they are, they are reduced from a few sizes.
  for (const Note& note : money_art::kNotes) {
    const QString path = kFolder + QString("%1t.gif").arg(note.Value);
    AddSheet(media, path, money_art::kNoteSize, [note, path](QPainter& painter, QSizeF size) {
      PaintReduced(painter, path, {{}, size}, [&](QPainter& kept) { PaintNote(kept, note, size); });
    });
  }
  for (const bool gold : {false, true}) {
    for (const int value : gold ? money_art::kGoldCoins : money_art::kSilverCoins) {
      const double diameter = money_art::CoinDiameter(value);
      for (const char* suffix : {"vx", "xx"}) {
        const QString path = kFolder + QString("%1%2.gif").arg(value).arg(suffix);
        AddSheet(media, path, {diameter, diameter}, [value, gold, path](QPainter& painter, QSizeF size) {
          PaintReduced(painter, path, {{}, size}, [&](QPainter& kept) { PaintCoin(kept, value, gold, size); });
        });
      }
    }
  }
}

}  // namespace quorvia
