#include "services/answers/toggled_objects.h"

#include <QPainter>

#include <algorithm>

#include "platform/look.h"
#include "services/palette.h"

namespace quorvia {
namespace {

constexpr double kBadgeRadius = 165;
constexpr double kBadgeArm = 85;

}  // namespace

void Toggle::SetChosen(bool chosen) {
  Correct(Correction::None);
  if (std::exchange(chosen_, chosen) != chosen) ShowChosen(chosen);
}

void Toggle::Correct(Correction correction) {
  correction_ = correction;
  update();
}

void Toggle::Paint(QPainter& painter) {
  if (correction_ == Correction::None) return;
  const bool is_missing = correction_ == Correction::Missing;
  // One that the pupil missed is shown as the solution shows it; one too many as wrong.
  const QColor ink = is_missing ? palette::kSolution.OnLight : palette::kWrong.OnLight;
  QColor veil = is_missing ? QColor(0xDC, 0xEE, 0xFB) : palette::kWrongFill.OnLight;
  veil.setAlpha(0x90);
  painter.setPen(QPen(ink, 45));
  painter.setBrush(veil);
  painter.drawRoundedRect(Rect(), 180, 180);

  painter.save();
  painter.translate(Rect().width() - kBadgeRadius * 0.6, kBadgeRadius * 0.6);
  painter.rotate(is_missing ? 0 : 45);
  painter.setBrush(ink);
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(QPointF(), kBadgeRadius, kBadgeRadius);
  painter.setPen(QPen(colour::kWhite, 55, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QLineF(-kBadgeArm, 0, kBadgeArm, 0));
  painter.drawLine(QLineF(0, -kBadgeArm, 0, kBadgeArm));
  painter.restore();
}

ToggledObjects::ToggledObjects(std::vector<Toggle*> objects, Whole wanted, MissingOnes missing_ones)
    : objects_(std::move(objects)), wanted_(wanted), missing_ones_(missing_ones) {
  for (Toggle* object : objects_) object->OnToggle = [this, object] { Flip(*object); };
}

Whole ToggledObjects::ChosenCount() const { return std::ranges::count_if(objects_, &Toggle::IsChosen); }

void ToggledObjects::Flip(Toggle& object) {
  if (locked_) return;
  object.SetChosen(!object.IsChosen());
  acted_ = acted_ || object.IsChosen();  // undoing what a hint supplied is no answer yet
}

void ToggledObjects::RemoveCorrections() {
  for (Toggle* object : objects_) object->Correct(Toggle::Correction::None);
}

bool ToggledObjects::Mark() {
  locked_ = true;
  RemoveCorrections();
  return ChosenCount() == wanted_;
}

void ToggledObjects::Hint() {
  RemoveCorrections();
  Whole surplus = ChosenCount() - wanted_;
  for (auto object = objects_.rbegin(); object != objects_.rend() && surplus > 0; ++object) {
    if (!(*object)->IsChosen()) continue;
    (*object)->Correct(Toggle::Correction::Extra);
    --surplus;
  }
  for (Toggle* object : objects_) {
    if (surplus >= 0 || object->IsChosen()) continue;
    object->SetChosen(missing_ones_ == MissingOnes::Supplied);
    object->Correct(Toggle::Correction::Missing);
    ++surplus;
  }
}

void ToggledObjects::Clear() {
  acted_ = locked_ = false;
  for (Toggle* object : objects_) object->SetChosen(false);
}

void ToggledObjects::Demonstrate(Hand& hand, Attempt attempt) {
  Whole count = wanted_;
  if (attempt == Attempt::Spoiled) {
    const bool takes_fewer = wanted_ == std::ssize(objects_) || (wanted_ > 1 && hand.Choose(2) == 0);
    count += takes_fewer ? -1 : 1;
  }
  std::vector<Toggle*> untouched = objects_;
  for (Whole done = 0; done < count; ++done) {
    const auto object = untouched.begin() + hand.Choose(static_cast<int>(untouched.size()));
    hand.Click(**object);
    untouched.erase(object);
  }
  hand.Note(QString::number(count));
}

}  // namespace quorvia
