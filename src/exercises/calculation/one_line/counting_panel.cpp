#include "exercises/calculation/one_line/counting_panel.h"

#include "core/numbers/signs.h"
#include "services/frame/chrome.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

constexpr Whole kMostObjects = 10;
constexpr int kPictureSets = 6;
constexpr double kObjectSize = 1005;
constexpr double kRowPitch = 1300;
constexpr double kTagRise = 100;
constexpr double kTagInsetAdding = 150;
constexpr double kTagInsetSubtracting = 100;

// Large enough to cover the board, the feedback and the mascot.
constexpr QRectF kSurface{380, 1400, 11240, 5730};
// On the surface.
constexpr QRectF kCalculation{0, 250, kSurface.width(), 1150};
constexpr QRectF kObjectsRoom{400, 1550, kSurface.width() - 800, 3800};

}  // namespace

bool CountingPanel::CanShow(const Problem& problem) {
  const Operation operation = problem.MainOperation();
  return (operation == Operation::Add || operation == Operation::Subtract) &&
         std::max(problem.Operand1, problem.Operand2) <= kMostObjects;
}

CountingPanel::CountingPanel(Item* stage, const Problem& problem, RandomSource& random)
    : Item(stage, kSurface), picture_set_(random.RandomBetween(1, kPictureSets)) {
  const Operation operation = problem.MainOperation();
  const Whole a = problem.Operand1;
  const Whole b = problem.Operand2;
  AddBoardPicture(*this, 1, Rect());
  Add<Label>(QString("%1 %2 %3").arg(a).arg(PrintedSign(operation)).arg(b), TextStyle{.Points = type::kLarge.Display()},
             kCalculation);
  objects_ = &Named("imgDem", Add<Figure>(kObjectsRoom));
  operation == Operation::Add ? ShowAddition(a, b) : ShowSubtraction(a, b);
  objects_->Fit();
}

// Two rows, the count running on from the first through the second.
void CountingPanel::ShowAddition(Whole a, Whole b) {
  if (a + b == 0) return;
  const QPointF first_row(0, 0);
  const QPointF second_row(0, kRowPitch);
  AddStrip(a, first_row);
  AddStrip(b, second_row);
  for (Whole i = 0; i < a; ++i) AddTag(QString::number(i + 1), first_row, i, kTagInsetAdding);
  for (Whole i = 0; i < b; ++i) AddTag(QString::number(a + i + 1), second_row, i, kTagInsetAdding);
}

// One row: the first b objects are crossed out and the rest counted. Taking nothing away shows as an empty first
// place, where the row has room for one.
void CountingPanel::ShowSubtraction(Whole a, Whole b) {
  const Whole empty_places = b == 0 && a < kMostObjects ? 1 : 0;
  const QPointF row(empty_places * kObjectSize, 0);
  if (empty_places > 0) AddStrip(0, {});
  if (a > 0) AddStrip(a, row);
  for (Whole i = 0; i < a; ++i) AddTag(i < b ? "delete" : QString::number(i - b + 1), row, i, kTagInsetSubtracting);
}

void CountingPanel::AddStrip(Whole count, QPointF top_left) {
  const QString name = count == 0 ? "0" : QString("%1%2").arg(picture_set_).arg(count);
  objects_->Add<PictureItem>("AnhDem/AddSub/" + name + ".jpg",
                             QRectF(top_left, QSizeF(kObjectSize * std::max<Whole>(count, 1), kObjectSize)));
}

void CountingPanel::AddTag(const QString& name, QPointF strip, Whole object, double margin) {
  auto& tag = objects_->Add<PictureItem>("AnhDem/Number/" + name + ".gif");
  tag.setPos(strip + QPointF((object + 1) * kObjectSize - margin, kObjectSize - kTagRise) - tag.Rect().bottomRight());
}

}  // namespace quorvia
