/*
 * Registers the still pictures and small animations that decorate the windows. Simple ones are
 * painted straight from shapes and captions; the logo and the books also look up a picture from
 * the library at painting time. The stars are registered twice, as a sheet and as a show that uses
 * this sheet as its puppet.
 */
#include "art/screen/decorations.h"

#include "art/kit/painting.h"
#include "art/kit/puppet_show.h"
#include "art/kit/still.h"
#include "art/screen/surroundings.h"

namespace quorvia {
namespace {

constexpr QSizeF kBookSize{1500, 2000};

void PaintLogo(QPainter& painter, QSizeF size, const Picture& icon) {
  FillRounded(painter, {{}, size}, 190, colour::kWhite);
  // The icon spans 85 to 535, which leaves a gap of 55 before the name.
  icon.PaintUncached(painter, SquareAround({310, size.height() / 2}, 450));
  DrawCaption(painter, {590, 0, 1010, size.height()}, "Quorvia", 255);
}

void PaintBanner(QPainter& painter, QSizeF size) {
  const QRectF plate = FillRaised(painter, {{}, size}, 430, 50, colour::kWhite, {0xB5, 0xD3, 0xE6});
  FillStar(painter, {470, plate.center().y() + 15}, 240, colour::kGold, -12);
  FillStar(painter, {size.width() - 470, plate.center().y() + 15}, 240, colour::kGold, 12);
  // The stars reach 470 + 240 = 710 from each end, so the 850 kept free on both sides holds the
  // title clear of them.
  DrawCaption(painter, plate.adjusted(850, 0, -850, 0), "Bài giảng Toán tiểu học", 450);
}

// Painted from back to front: back cover, pages, front cover. The front ends at 1840 and the pages
// at 1950, so 110 of the pages shows below it, and the 150 left of the front remains as the darker
// spine.
void PaintBook(QPainter& painter, int grade, const Picture& mascot) {
  const QColor cover = GradeColour(grade);
  FillRounded(painter, {{}, kBookSize}, 110, cover.darker(135));
  FillRounded(painter, {90, 1800, 1410, 150}, 60, colour::kCream);
  FillRounded(painter, {150, 0, 1350, 1840}, 90, cover);
  DrawCaption(painter, {230, 130, 1190, 420}, QString("Toán %1").arg(grade), 330, colour::kWhite);
  // The middle of the front cover, 150 + 1350 / 2, and not that of the whole book.
  const QPointF middle(825, 1160);
  FillPill(painter, SquareAround(middle, 1080), colour::kCream);
  mascot.PaintUncached(painter, SquareAround(middle, 820));
}

void AddTwinklingStar(MediaLibrary& media, const QString& stem, QColor fill) {
  AddSheet(media, stem, {400, 400}, [fill](QPainter& painter, QSizeF) {
    // The larger white star goes first and stays visible as an outline around the coloured one.
    FillStar(painter, {200, 210}, 200, colour::kWhite);
    FillStar(painter, {200, 210}, 160, fill);
  });
  // The puppet is found by the bare stem, so the sheet above must keep exactly that name. The
  // stage is twice as wide as the star, which leaves room for the pulse.
  AddPuppetShow(media, stem + ".swf", [stem] {
    return PuppetShow{.Size = {800, 800},
                      .Seconds = 0.9,
                      .Puppets = {{stem, {400, 400}, 400, PuppetMotion::Pulse}},
                      .RepeatsEvery = 7};
  });
}

PuppetShow MouseWithFlower() {
  return {.Size = {1215, 1335},
          .Seconds = 1.6,
          .Puppets = {{"Cast/sunflower", {340, 900}, 680, PuppetMotion::Sway},
                      {"Cast/mouse", {850, 930}, 720, PuppetMotion::Hop}},
          .RepeatsEvery = 9};
}

}  // namespace

void AddDecorations(MediaLibrary& media) {
  AddStill(media, "Flash/Khac/veskaro.swf", {1695, 615},
           [&media](QPainter& painter, QSizeF size) { PaintLogo(painter, size, media.FindPicture("Anh/icon")); });
  AddStill(media, "Flash/Khac/Tavirel.swf", {6735, 900}, PaintBanner);
  AddTwinklingStar(media, "Flash/Khac/star", colour::kGold);
  AddTwinklingStar(media, "Flash/Khac/starxanh", colour::kBlue.lighter(120));
  AddPuppetShow(media, "Flash/Khac/Chuot hoa.swf", MouseWithFlower);
  for (int grade = 1; grade <= 5; ++grade) {
    // The grade is copied into the painter, since the loop variable does not outlive its turn.
    AddSheet(media, QString("Anh/imgPic%1").arg(grade), kBookSize, [&media, grade](QPainter& painter, QSizeF) {
      PaintBook(painter, grade, media.FindPicture(QString("Anh/picAnimal%1").arg(grade)));
    });
  }
}

}  // namespace quorvia
