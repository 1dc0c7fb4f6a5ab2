/*
 * Registers vector drawings with the media library: three boards that differ only in their wood,
 * two title strips for each grade from 1 to 5, and a footer strip. AddSurroundings hands over a
 * name, a size and a painting callback for each, and the Paint functions do the drawing.
 * GradeColour serves both the title badge and callers outside.
 */
#include "art/screen/surroundings.h"

#include "art/kit/painting.h"
#include "art/kit/still.h"

namespace quorvia {
namespace {

struct Wood {
  QColor Face;
  QColor Shade;
};

constexpr Wood kWoods[] = {
    {{0xC6, 0x8B, 0x4E}, {0x8A, 0x5A, 0x2B}},
    {{0xD6, 0xA2, 0x63}, {0x9A, 0x6C, 0x38}},
    {{0xB5, 0x76, 0x45}, {0x7A, 0x4A, 0x26}},
};

constexpr QColor kGradeColours[] = {colour::kRed, colour::kGreen, colour::kOrange, colour::kBlue, colour::kPurple};

void PaintBoard(QPainter& painter, QSizeF size, const Wood& wood) {
  const QRectF whole({}, size);
  const QRectF slate = Inset(whole, kBoardFrameWidth);
  FillRaised(painter, whole, 240, 55, wood.Face, wood.Shade);
  FillRounded(painter, Inset(slate, -18), 115, wood.Face.darker(122));
  FillRounded(painter, slate, 100, colour::kBoard);
}

void PaintTitle(QPainter& painter, int grade, const QString& role) {
  const TextStyle style{16, colour::kInk, Face::Friendly};
  const QString text = QString("Toán lớp %1 · %2").arg(grade).arg(role);
  constexpr double kTextLeft = 750;
  const QRectF plate(0, 135, kTextLeft + style.Width(text) + 330, 690);
  // The plate's centre lies at 135 + 690 / 2 = 480, the middle of the 960 high title, and the
  // badge is centred on it.
  const QRectF badge = SquareAround({345, plate.center().y()}, 510);
  FillPill(painter, plate, colour::kWhite);
  FillPill(painter, badge, GradeColour(grade));
  DrawCaption(painter, badge, QString::number(grade), 360, colour::kWhite);
  DrawLine(painter, plate.adjusted(kTextLeft, 0, 0, 0), text, style, Qt::AlignLeft);
}

void PaintFooter(QPainter& painter, QSizeF size) {
  const TextListening::Aside ornament;
  DrawCaption(painter, {{}, size}, "Quorvia · Cùng em học toán", 190, {0xEA, 0xF8, 0xE4});
}

}  // namespace

// The grade must be from 1 to 5, as it is not checked: 1 takes index 0, red, and 5 index 4,
// purple.
QColor GradeColour(int grade) { return kGradeColours[grade - 1]; }

void AddSurroundings(MediaLibrary& media) {
  for (int index = 0; const Wood& wood : kWoods) {
    media.AddDrawing(QString("Anh/picbang%1").arg(index++), {8460, 5850},
                     [wood](QPainter& painter, QSizeF size) { PaintBoard(painter, size, wood); });
  }
  for (int grade = 1; grade <= 5; ++grade) {
    const auto add_title = [&](const QString& path, const QString& role) {
      // The callback keeps its own copy of the role, whose reference is to a temporary that ends
      // with the call to add_title.
      const auto paint = [grade, role](QPainter& painter, QSizeF) { PaintTitle(painter, grade, role); };
      AddStill(media, path.arg(grade), {6735, 960}, paint, Qt::AlignLeft);
    };
    add_title("Flash/Khac/Mirobel%1.swf", "Học sinh ôn luyện");
    add_title("Flash/Khac/Sarotin%1.swf", "Giáo viên hướng dẫn");
  }
  AddStill(media, "Flash/Khac/congty.swf", {3600, 375}, PaintFooter);
}

}  // namespace quorvia
