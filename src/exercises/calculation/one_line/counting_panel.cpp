#include "exercises/calculation/one_line/counting_panel.h"

#include "services/blocks/digit_row.h"
#include "services/frame/chrome.h"

namespace quorvia {
namespace {

constexpr Whole kMostObjects = 10;
constexpr int kPictureSets = 6;
constexpr double kObjectSize = 1005;
constexpr double kFirstRowTop = 1455;
constexpr double kSecondRowTop = 3345;
constexpr double kOnlyRowTop = 2160;
constexpr double kTagRise = 100;

}  // namespace

bool CountingPanel::CanShow(Operation operation, Whole a, Whole b) {
  return (operation == Operation::Add || operation == Operation::Subtract) && a <= kMostObjects && b <= kMostObjects;
}

CountingPanel::CountingPanel(Item* stage, Operation operation, Whole a, Whole b, RandomSource& random)
    : Item(stage, kWideBoardWithKeyRow.Board), picture_set_(random.RandomBetween(1, kPictureSets)) {
  AddBoardPicture(*this, 1, Rect());
  Add<Label>(QString("%1 %2 %3").arg(a).arg(PrintedSign(SignOf(operation))).arg(b), TextStyle{.Points = 44},
             QRectF(0, 200, Rect().width(), 1050));
  operation == Operation::Add ? ShowAddition(a, b) : ShowSubtraction(a, b);
}

// Two rows, the count running on from the first through the second.
void CountingPanel::ShowAddition(Whole a, Whole b) {
  if (a + b == 0) return;
  const double left = LeftOfRow(std::max(a, b));
  const QPointF first_row(left, kFirstRowTop);
  const QPointF second_row(left, kSecondRowTop);
  AddStrip(a, first_row);
  AddStrip(b, second_row);
  for (Whole i = 0; i < a + b; ++i)
    AddTag(QString::number(i + 1), i < a ? first_row : second_row, i < a ? i : i - a, 150);
}

// One row: the first b objects are crossed out and the rest counted. Taking nothing away shows as an empty first
// place, where the row has room for one.
void CountingPanel::ShowSubtraction(Whole a, Whole b) {
  const Whole empty_places = b == 0 && a < kMostObjects ? 1 : 0;
  const QPointF row(LeftOfRow(empty_places + a), kOnlyRowTop);
  if (empty_places > 0) AddStrip(0, row);
  if (a > 0) AddStrip(a, row + QPointF(empty_places * kObjectSize, 0));
  for (Whole i = 0; i < a; ++i) AddTag(i < b ? "delete" : QString::number(i - b + 1), row, empty_places + i, 100);
}

void CountingPanel::AddStrip(Whole count, QPointF top_left) {
  const QString name = count == 0 ? "0" : QString("%1%2").arg(picture_set_).arg(count);
  Add<PictureItem>("AnhDem/AddSub/" + name + ".jpg",
                   QRectF(top_left, QSizeF(kObjectSize * std::max<Whole>(count, 1), kObjectSize)));
}

void CountingPanel::AddTag(const QString& name, QPointF strip, Whole object, double margin) {
  auto& tag = Add<PictureItem>("AnhDem/Number/" + name + ".gif");
  tag.setPos(strip + QPointF((object + 1) * kObjectSize - margin, kObjectSize - kTagRise) - tag.Rect().bottomRight());
}

double CountingPanel::LeftOfRow(Whole count) const { return (Rect().width() - count * kObjectSize) / 2; }

}  // namespace quorvia
