/*
 * Builds the reactions to an answer: animated shows with a hero, and plates with a verdict in
 * words. AddShows turns a table of heroes into numbered shows that share one halo as backdrop and
 * one effect as overlay. The effects are functions of the show's progress and keep no state. Halo,
 * hero and stars are all placed around kMiddle, so moving it moves them together.
 */
#include "art/screen/feedback.h"

#include <span>

#include "art/kit/painting.h"
#include "art/kit/puppet_show.h"
#include "art/kit/still.h"

namespace quorvia {
namespace {

constexpr QSizeF kShowSize{2200, 1700};
constexpr QPointF kMiddle{1100, 870};
constexpr QSizeF kVerdictSize{6800, 1120};
constexpr double kVerdictEdge = 55;
constexpr double kHeadlineHeight = 740;
constexpr double kRemarkHeight = 300;
constexpr double kVerdictGap = 180;
constexpr QColor kAmber{0xD9, 0x6F, 0x12};

struct Hero {
  const char* Name;
  PuppetMotion Moves;
};

// The position gives the number in the path: "party" is R1 and "medal" R8. Inserting a hero in the
// middle renumbers those after it.
constexpr Hero kCheering[] = {
    {"party", PuppetMotion::Hop},  {"thumb", PuppetMotion::Pulse},     {"sun", PuppetMotion::Spin},
    {"trophy", PuppetMotion::Hop}, {"star-eyes", PuppetMotion::Pulse}, {"clap", PuppetMotion::Pulse},
    {"chick", PuppetMotion::Hop},  {"medal", PuppetMotion::Sway},
};

constexpr Hero kEncouraging[] = {
    {"thinking", PuppetMotion::Sway}, {"koala", PuppetMotion::Sway},  {"penguin", PuppetMotion::Sway},
    {"owl", PuppetMotion::Sway},      {"kitten", PuppetMotion::Sway}, {"monkey", PuppetMotion::Sway},
    {"panda", PuppetMotion::Sway},    {"bunny", PuppetMotion::Sway},
};

struct Verdict {
  const char* Name;
  QColor Colour;
  const char* Headline;
  const char* Remark;
};

// Name is the stem of the picture's file. The painters keep references to these entries, so the
// table must stay static.
constexpr Verdict kVerdicts[] = {
    {"Dungroi", colour::kGreen, "Đúng rồi!", "Em giỏi lắm!"},
    {"rightAnser", colour::kGreen, "Chính xác!", "Hoan hô em!"},
    {"Sairoi", kAmber, "Chưa đúng", "Em xem lại nhé!"},
    {"wrongAnser", kAmber, "Chưa đúng", "Cố lên em nhé!"},
};

// Stars fly out from the hero and stay around it.
void PaintStarBurst(QPainter& painter, QSizeF, double progress) {
  struct Star {
    QPointF Reach;
    double Radius;
    QColor Colour;
  };
  constexpr Star kStars[] = {
      {{-860, -480}, 170, colour::kGold}, {{850, -540}, 140, colour::kOrange}, {{-930, 130}, 95, colour::kRed},
      {{930, 30}, 100, colour::kPurple},  {{-760, 600}, 120, colour::kOrange}, {{800, 560}, 165, colour::kGold},
  };
  // Fast at first and slow at the end: halfway through, 1 - 0.5^4 = 0.94 of the flight is done. At
  // progress 1 the stars are at rest.
  const double flown = 1 - std::pow(1 - progress, 4);
  for (const Star& star : kStars) {
    // The stars begin at three quarters of their distance and 0.6 of their size: the first grows
    // from a radius of 102 to 170. The sign of the horizontal reach makes stars on the left and
    // right turn in opposite directions.
    FillStar(painter, kMiddle + star.Reach * (0.75 + 0.25 * flown), star.Radius * (0.6 + 0.4 * flown), star.Colour,
             std::copysign(160, star.Reach.x()) * flown);
  }
}

void PaintThought(QPainter& painter, QSizeF, double progress) {
  // Grows from 540 to 680 around a fixed middle. At its largest it spans 1420 to 2100 across and
  // 20 to 700 down, just inside the show.
  const QRectF bubble = SquareAround({1760, 360}, 680 - 140 * std::pow(1 - progress, 4));
  FillPill(painter, bubble, colour::kWhite);
  FillPill(painter, Inset(bubble, 34), colour::kBlue);
  DrawCaption(painter, bubble, "?", 540, colour::kWhite);
}

// The disc behind the hero sets it off from sky and board alike.
void AddHalo(MediaLibrary& media, const QString& path, QColor fill) {
  AddSheet(media, path, kShowSize, [fill](QPainter& painter, QSizeF) {
    // The white disc is 110 wider than the coloured one and leaves a rim of 55.
    FillPill(painter, SquareAround(kMiddle, 1540), colour::kWhite);
    FillPill(painter, SquareAround(kMiddle, 1430), fill);
  });
}

void AddShows(MediaLibrary& media, const QString& stem, std::span<const Hero> heroes, QColor halo,
              PuppetShow::Effect overlay) {
  const QString backdrop = stem + "-halo";
  AddHalo(media, backdrop, halo);
  for (int number = 1; const Hero& hero : heroes) {
    // The capture copies the hero, the backdrop's name and the overlay, so the function that
    // builds the show does not depend on the span or the loop.
    AddPuppetShow(media, QString("%1%2.swf").arg(stem).arg(number++), [=] {
      return PuppetShow{kShowSize, 2, backdrop, {{QString("Cast/") + hero.Name, kMiddle, 1020, hero.Moves}}, overlay};
    });
  }
}

// The headline and the remark on one line, which leaves the letters as large as the height allows.
void PaintVerdict(QPainter& painter, const Verdict& verdict) {
  const QRectF plate = FillRaised(painter, {{}, kVerdictSize}, kVerdictSize.height() / 2, kVerdictEdge, verdict.Colour,
                                  verdict.Colour.darker(132));
  const QRectF inside = Inset(plate, 50);
  FillPill(painter, inside, colour::kWhite);
  const TextStyle headline{kHeadlineHeight / kTwipsPerPoint, verdict.Colour.darker(118), Face::Friendly};
  const TextStyle remark{kRemarkHeight / kTwipsPerPoint, colour::kInk, Face::Friendly};
  // The gap is part of the width. Aligning the headline left and the remark right in a line of
  // this width then leaves just that gap between them.
  const double width = headline.Width(verdict.Headline) + kVerdictGap + remark.Width(verdict.Remark);
  const double room = inside.width() - inside.height() * 0.4;  // clear of the round ends
  // Long texts are scaled down to the room, while short ones keep their size and are not
  // stretched.
  const double shrink = std::min(1.0, room / width);
  const QPointF middle = inside.center();

  painter.save();
  // Moving the origin to the middle before scaling makes the text shrink towards the plate's
  // centre.
  painter.translate(middle);
  painter.scale(shrink, shrink);
  // The height is divided by the scale to cancel it: at 0.8, a height of 800 becomes 1000 here and
  // 800 again on the plate. The width is left to shrink.
  const QRectF line(-width / 2, -inside.height() / 2 / shrink, width, inside.height() / shrink);
  DrawLine(painter, line, verdict.Headline, headline, Qt::AlignLeft);
  DrawLine(painter, line, verdict.Remark, remark, Qt::AlignRight);
  painter.restore();
}

}  // namespace

void AddFeedbackArt(MediaLibrary& media) {
  AddShows(media, "Flash/Right/R", kCheering, {0xD5, 0xF3, 0xD0}, PaintStarBurst);
  AddShows(media, "Flash/Wrong/W", kEncouraging, {0xDC, 0xEE, 0xFB}, PaintThought);
  for (const Verdict& verdict : kVerdicts) {
    AddSheet(media, QString("Khac/%1.gif").arg(verdict.Name), kVerdictSize,
             [&verdict](QPainter& painter, QSizeF) { PaintVerdict(painter, verdict); });
  }
}

}  // namespace quorvia
