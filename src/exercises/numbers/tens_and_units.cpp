/*
 * Lines up a picture for each ten and then for each unit, growing one rectangle that becomes the
 * item's area.
 */
#include "exercises/numbers/tens_and_units.h"

#include "platform/media/picture.h"

namespace quorvia {
namespace {

constexpr double kGapBeforeTen = 100;
constexpr double kGapBeforeUnit = 200;

}  // namespace

TensAndUnits::TensAndUnits(Item* parent, Whole number, Whole picture_set) : Item(parent) {
  QRectF strip;
  const auto add = [&](Whole count, const char* name, double gap) {
    const QString path = QString("AnhDem/100x100/%1%2.gif").arg(picture_set).arg(name);
    for (Whole i = 0; i < count; ++i) {
      // The first picture stands at 0. In 23 the gap of 200 also parts the last ten from the first
      // unit.
      strip |= Add<PictureItem>(path, QPointF(strip.isNull() ? 0 : strip.right() + gap, 0)).Area();
    }
  };
  add(number / 10, "chuc", kGapBeforeTen);
  add(number % 10, "donvi", kGapBeforeUnit);
  SetArea(strip);
}

}  // namespace quorvia
