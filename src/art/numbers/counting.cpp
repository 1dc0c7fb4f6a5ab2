/*
 * Registers drawings for counting exercises under fixed paths, most of them assembled from
 * pictures found under "Objects/". The last function calls one registrar for each family of
 * pictures, and each registrar loops over a table or a range of numbers, builds the path from the
 * loop values and hands over a painter. Object and sign pictures are looked up inside the
 * painters, not while registering. Those painters hold the library by reference, so it has to
 * outlive them. The tables' order is part of the paths: moving an entry gives its picture to
 * another file name.
 */
#include "art/numbers/counting.h"

#include "art/kit/painting.h"
#include "art/kit/still.h"
#include "art/screen/buttons.h"

namespace quorvia {
namespace {

// In the order of the nouns by which the questions name them.
constexpr const char* kObjects[] = {"fish", "bird", "chicken", "car",  "duck",   "bee",      "icecream", "bear",
                                    "dog",  "ball", "flower",  "corn", "candle", "notebook", "book"};
// Object pictures are named with a suffix from 1 to this number, such as "fish1" to "fish4". It
// has to stay a single digit for the paths in AddObjects to be read in one way only.
constexpr int kVariants = 4;

// The position, counted from 1, is the set's digit in the file name: "fish2" is set 2.
constexpr const char* kStripObjects[] = {"apple", "fish2", "flower1", "car1", "bear1", "ball1"};
constexpr int kLongestStrip = 20;
constexpr double kStripCell = 1005;

constexpr const char* kGroupObjects[] = {"orange", "apple"};
constexpr int kLargestGroup = 6;
// Tall and narrow, since PaintGroup stacks the objects in one column.
constexpr QSizeF kGroupSize{1215, 3810};

constexpr int kLargestTag = 40;
constexpr QRectF kTag{0, 0, 360, 360};
constexpr int kLargestCard = 20;

// The ten and the unit share their height, and PaintStick relies on it: it takes the length of a
// stick from kTenSize for both.
constexpr QSizeF kTenSize{750, 1125};
constexpr QSizeF kUnitSize{240, 1125};
constexpr double kBead = 195;

// The two pale colours of each set of tiles for the numbers of a sum.
constexpr QColor kTileColours[][2] = {
    {{0xFF, 0xF3, 0xC4}, {0xDC, 0xF3, 0xFF}},
    {{0xE0, 0xF7, 0xDA}, {0xFF, 0xF6, 0xDF}},
    {{0xDC, 0xF3, 0xFF}, {0xFF, 0xEA, 0xDC}},
};

Picture FindObject(MediaLibrary& media, const QString& name) { return media.FindPicture("Objects/" + name); }

// The file name is the kind, counted from 0, followed directly by the variant, counted from 1. The
// third flower is kind 10, variant 3, hence "103.gif" in both the 50x50 and the 100x100 folder.
void AddObjects(MediaLibrary& media) {
  for (const int pixels : {50, 100}) {
    const double side = pixels * kTwipsPerPixel;
    for (int kind = 0; kind < std::ssize(kObjects); ++kind) {
      for (int variant = 1; variant <= kVariants; ++variant) {
        AddSheet(media, QString("AnhDem/%1x%1/%2%3.gif").arg(pixels).arg(kind).arg(variant), {side, side},
                 [&media, kind, variant](QPainter& painter, QSizeF size) {
                   // The variants of a kind are shown together; their files are read side by side.
                   for (int other = 1; other <= kVariants; ++other)
                     FindObject(media, kObjects[kind] + QString::number(other));
                   FindObject(media, kObjects[kind] + QString::number(variant)).PaintUncached(painter, {{}, size});
                 });
      }
    }
  }
}

// A shorter strip laid over a longer one of its set coincides with it.
void AddStrips(MediaLibrary& media) {
  for (int set = 1; const char* name : kStripObjects) {
    for (int count = 1; count <= kLongestStrip; ++count) {
      AddSheet(media, QString("AnhDem/AddSub/%1%2.jpg").arg(set).arg(count), {kStripCell * count, kStripCell},
               [&media, name, count](QPainter& painter, QSizeF) {
                 // A cell's place depends on its index alone and not on the count: the fourth
                 // object starts at 3 * 1005 = 3015 in a strip of 4 as in one of 20. Centring the
                 // objects or spacing them by count would break the overlaying.
                 for (int index = 0; index < count; ++index) {
                   const QRectF cell(index * kStripCell, 0, kStripCell, kStripCell);
                   FindObject(media, name).PaintUncached(painter, Inset(cell, 70));
                 }
               });
    }
    // Raised only after all lengths of a set are registered. The set is one digit, so "112.jpg"
    // can only be set 1 with 12 objects.
    ++set;
  }
  // Stands for "none", and hides an object underneath.
  AddSheet(media, "AnhDem/AddSub/0.jpg", {kStripCell, kStripCell}, [](QPainter& painter, QSizeF size) {
    painter.setPen(QPen(colour::kBoardLine, 24, Qt::DashLine, Qt::RoundCap));
    painter.setBrush(colour::kBoardShade);
    painter.drawRoundedRect(Inset({{}, size}, 30), 110, 110);
  });
}

// A tray with its objects in equal shares of its height.
void PaintGroup(QPainter& painter, const Picture& object, int count) {
  FillRounded(painter, {{}, kGroupSize}, 260, colour::kBoardLine);
  FillRounded(painter, Inset({{}, kGroupSize}, 25), 235, colour::kBoard.lighter(145));
  // For 6 objects a share is 3810 / 6 = 635 and an object 0.88 of that, about 559. Up to 3 objects
  // the cap of 950 applies instead, which keeps them narrower than the tray's 1215.
  const double share = kGroupSize.height() / count;
  for (int index = 0; index < count; ++index) {
    // The half puts an object in the middle of its share: two objects stand at 952.5 and 2857.5.
    const QPointF centre(kGroupSize.width() / 2, (index + 0.5) * share);
    object.PaintUncached(painter, SquareAround(centre, std::min(share * 0.88, 950.0)));
  }
}

void AddGroups(MediaLibrary& media) {
  for (int set = 1; const char* name : kGroupObjects) {
    for (int count = 1; count <= kLargestGroup; ++count) {
      AddSheet(
          media, QString("AnhDem/DivMult/%1%2.jpg").arg(set).arg(count), kGroupSize,
          [&media, name, count](QPainter& painter, QSizeF) { PaintGroup(painter, FindObject(media, name), count); });
    }
    ++set;
  }
}

// A pill as wide as it is high is a disc. The white one goes first, so that 18 of it remain around
// the fill as a rim.
void PaintTagDisc(QPainter& painter, QColor fill) {
  FillPill(painter, kTag, colour::kWhite);
  FillPill(painter, Inset(kTag, 18), fill);
}

void AddTagsAndCards(MediaLibrary& media) {
  // Tags start at 0, the cards below at 1. Both share a folder, and the prefix "so" keeps card 5
  // ("so5.gif") apart from tag 5 ("5.gif").
  for (int number = 0; number <= kLargestTag; ++number) {
    AddSheet(media, QString("AnhDem/Number/%1.gif").arg(number), kTag.size(), [number](QPainter& painter, QSizeF) {
      PaintTagDisc(painter, colour::kBlue.darker(135));
      DrawCaption(painter, Inset(kTag, 52), QString::number(number), 270, colour::kWhite);
    });
  }
  AddSheet(media, "AnhDem/Number/delete.gif", kTag.size(), [&media](QPainter& painter, QSizeF) {
    PaintTagDisc(painter, colour::kRed);
    // The negative inset makes the cross's area larger than the tag, 420 across instead of 360.
    media.FindPicture("Signs/cross").PaintUncached(painter, Inset(kTag, -30));
  });
  for (int number = 1; number <= kLargestCard; ++number) {
    AddSheet(media, QString("AnhDem/Number/so%1.gif").arg(number), {2175, 1575},
             [number](QPainter& painter, QSizeF size) {
               // The number goes on the face that PaintKey returns, not on the whole card, so it
               // is centred above the key's visible edge.
               const QRectF face = PaintKey(painter, {{}, size}, ButtonLook::Plain);
               DrawCaption(painter, face, QString::number(number), 1150);
             });
  }
}

void PaintStick(QPainter& painter, double middle) {
  FillPill(painter, RectAround({middle, kTenSize.height() / 2}, {50, kTenSize.height() - 30}), colour::kGold);
}

void PaintBundle(QPainter& painter, QSizeF size) {
  // The middles run from 60 to 690, so the sticks of width 50 cover 35 to 715 of the 750, with
  // gaps of 20 between them.
  for (int stick = 0; stick < 10; ++stick) PaintStick(painter, 60 + stick * 70);
  // Painted after the sticks, because the band has to lie across them.
  FillPill(painter, RectAround({size.width() / 2, size.height() / 2}, {size.width() - 20, 110}), colour::kRed);
}

void PaintBead(QPainter& painter, QPointF centre) {
  FillPill(painter, SquareAround(centre, kBead), colour::kRed);
  // A translucent white spot, up and to the left of the middle, makes the disc look like a ball.
  FillPill(painter, SquareAround(centre - QPointF(35, 35), 55), QColor(255, 255, 255, 150));
}

void PaintBeadCard(QPainter& painter, QSizeF size) {
  FillRounded(painter, QRectF({}, size).adjusted(60, 0, -60, 0), 110, colour::kCream);
  // Five rows of two make the ten beads. Rows are 195 + 17 = 212 apart, so the outer beads reach 2
  // * 212 + 97.5 = 521.5 from the middle, within the half height of 562.5.
  for (int row = -2; row <= 2; ++row) {
    for (const double across : {-135, 135}) {
      PaintBead(painter, {size.width() / 2 + across, size.height() / 2 + row * (kBead + 17)});
    }
  }
}

// Set 1 is counting sticks, set 2 beads.
void AddTensAndUnits(MediaLibrary& media) {
  AddSheet(media, "AnhDem/100x100/1chuc.gif", kTenSize, PaintBundle);
  AddSheet(media, "AnhDem/100x100/1donvi.gif", kUnitSize,
           [](QPainter& painter, QSizeF size) { PaintStick(painter, size.width() / 2); });
  AddSheet(media, "AnhDem/100x100/2chuc.gif", kTenSize, PaintBeadCard);
  AddSheet(media, "AnhDem/100x100/2donvi.gif", kUnitSize, [](QPainter& painter, QSizeF size) {
    const QPointF centre = QRectF({}, size).center();
    FillPill(painter, SquareAround(centre, size.width()), colour::kCream);
    PaintBead(painter, centre);
  });
}

void AddTiles(MediaLibrary& media) {
  // The helper's own captures by reference serve only during this function, but the painter inside
  // copies the colour, because the helper's parameter is gone once the helper returns.
  const auto add_tile = [&](const QString& path, QColor face) {
    media.AddDrawing(path, {1600, 1100}, [face](QPainter& painter, QSizeF size) {
      FillRaised(painter, {{}, size}, 220, 55, face, face.darker(135));
    });
  };
  for (int set = 1; const auto& [outer, middle] : kTileColours) {
    add_tile(QString("NenCongTru/%1.jpg").arg(set), outer);
    // The number is raised here, after both paths of the set have used it: set 2 gives "2.jpg" and
    // "21.jpg". The call for the outer tile therefore has to come first.
    add_tile("NenCongTru/" + QString::number(set++) + "1.jpg", middle);
  }
}

}  // namespace

void AddCountingPictures(MediaLibrary& media) {
  AddObjects(media);
  AddStrips(media);
  AddGroups(media);
  AddTagsAndCards(media);
  AddTensAndUnits(media);
  AddTiles(media);
}

}  // namespace quorvia
