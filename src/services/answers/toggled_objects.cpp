/*
 * Paints corrections on things that can be toggled and runs an answer made of a group of them. A
 * click reaches the group through OnToggle, and Flip decides whether the thing changes. With an
 * empty wanted_list_ only the number chosen counts; otherwise each object is compared with the
 * entry at its own index. Mark locks the group against clicks until Clear, while Hint and
 * DropUnwanted change the objects whether it is locked or not.
 */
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

// An old correction goes first, even when the state stays the same, so a correction meant to last
// has to be set after this call.
void Toggle::SetChosen(bool chosen) {
  Correct(Correction::None);
  if (std::exchange(chosen_, chosen) != chosen) ShowChosen(chosen);
}

void Toggle::Correct(Correction correction) {
  if (std::exchange(correction_, correction) != correction) ShowCorrected(correction);
  update();
}

void Toggle::Paint(QPainter& painter) {
  if (correction_ == Correction::None) return;
  // One rightly chosen is framed as right; one that the pupil missed is shown as the solution shows it; one too many
  // as wrong.
  const bool is_right = correction_ == Correction::Right;
  const bool is_missing = correction_ == Correction::Missing;
  const QColor ink = is_right     ? palette::kRight.OnLight
                     : is_missing ? palette::kSolution.OnLight
                                  : palette::kWrong.OnLight;
  painter.setRenderHint(QPainter::Antialiasing);
  if (is_right) {
    // The frame stands on the board round the thing, where the light green reads.
    painter.setPen(QPen(palette::kRight.OnBoard, 60));
    painter.setBrush(Qt::NoBrush);
    // Half of the 60 wide pen falls on each side of the path, so the inset of 30 keeps the stroke
    // within Rect().
    painter.drawRoundedRect(Rect().adjusted(30, 30, -30, -30), 160, 160);
  } else {
    QColor veil = is_missing ? QColor(0xDC, 0xEE, 0xFB) : palette::kWrongFill.OnLight;
    veil.setAlpha(0x90);
    painter.setPen(QPen(ink, 45));
    painter.setBrush(veil);
    painter.drawRoundedRect(Rect(), 180, 180);
  }

  painter.save();
  // The centre lies 165 * 0.6 = 99 in from the right edge and 99 down, so the badge juts 66 over
  // the corner.
  painter.translate(Rect().width() - kBadgeRadius * 0.6, kBadgeRadius * 0.6);
  painter.setBrush(ink);
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(QPointF(), kBadgeRadius, kBadgeRadius);
  painter.setPen(QPen(colour::kWhite, 55, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  if (is_right) {
    painter.drawPolyline(
        QPolygonF({{-kBadgeArm, 0}, {-kBadgeArm / 3, kBadgeArm * 0.65}, {kBadgeArm, -kBadgeArm * 0.6}}));
  } else {
    // The same two strokes make a plus for a missing thing and, turned by 45 degrees, a cross for
    // one too many.
    painter.rotate(is_missing ? 0 : 45);
    painter.drawLine(QLineF(-kBadgeArm, 0, kBadgeArm, 0));
    painter.drawLine(QLineF(0, -kBadgeArm, 0, kBadgeArm));
  }
  painter.restore();
}

ToggledObjects::ToggledObjects(std::vector<Toggle*> objects, Whole wanted, MissingOnes missing_ones)
    : objects_(std::move(objects)), wanted_(wanted), missing_ones_(missing_ones) {
  // The callback holds `this` and the object as plain pointers, so the group must stay at its
  // address for as long as its objects can be clicked.
  for (Toggle* object : objects_) object->OnToggle = [this, object] { Flip(*object); };
}

ToggledObjects::ToggledObjects(std::vector<Toggle*> objects, std::vector<bool> wanted, Whole most_chosen)
    : ToggledObjects(std::move(objects), std::ranges::count(wanted, true), MissingOnes::PointedOut) {
  wanted_list_ = std::move(wanted);
  // A short list is padded with false, so that an object without an entry is unwanted and each
  // index into objects_ fits this list too.
  wanted_list_.resize(objects_.size());
  most_chosen_ = most_chosen;
}

Whole ToggledObjects::ChosenCount() const { return std::ranges::count_if(objects_, &Toggle::IsChosen); }

void ToggledObjects::Flip(Toggle& object) {
  if (locked_) return;
  if (ChoosesTheVeryOnes()) {
    acted_ = true;
    // At the limit only a further choice is refused; a chosen thing can still be put back to make
    // room.
    if (!object.IsChosen() && most_chosen_ > 0 && ChosenCount() >= most_chosen_) return;
    object.SetChosen(!object.IsChosen());
    return;
  }
  object.SetChosen(!object.IsChosen());
  acted_ = acted_ || object.IsChosen();  // undoing what a hint supplied is no answer yet
}

void ToggledObjects::RemoveCorrections() {
  for (Toggle* object : objects_) object->Correct(Toggle::Correction::None);
}

// Of the very things wanted, each one chosen turns right or wrong, as a box does; those missing are the solution's.
bool ToggledObjects::Mark() {
  locked_ = true;
  // The loop below corrects chosen objects only, so a Missing left by a hint would otherwise stay
  // on an unchosen one.
  RemoveCorrections();
  if (!ChoosesTheVeryOnes()) return ChosenCount() == wanted_;
  bool right = true;
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    Toggle& object = *objects_[i];
    if (object.IsChosen()) object.Correct(wanted_list_[i] ? Toggle::Correction::Right : Toggle::Correction::Extra);
    right = right && object.IsChosen() == wanted_list_[i];
  }
  return right;
}

// Where any of so many things may be chosen, no one of them is wrong.
std::vector<MarkedChoice> ToggledObjects::MarkedChoices() const {
  if (!ChoosesTheVeryOnes()) return {};
  std::vector<MarkedChoice> marked;
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    const Toggle::Correction correction = objects_[i]->Corrected();
    marked.push_back({.Name = objects_[i]->objectName(),
                      .Given = objects_[i]->IsChosen() ? "chosen" : "",
                      .Wanted = wanted_list_[i] ? "chosen" : "",
                      .Mark = correction == Toggle::Correction::Extra     ? ChoiceMark::Wrong
                              : correction == Toggle::Correction::Missing ? ChoiceMark::Correction
                                                                          : ChoiceMark::None});
  }
  return marked;
}

void ToggledObjects::PointOutMistakes() {
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    Toggle& object = *objects_[i];
    if (object.IsChosen()) {
      object.Correct(wanted_list_[i] ? Toggle::Correction::Right : Toggle::Correction::Extra);
    } else {
      object.Correct(wanted_list_[i] ? Toggle::Correction::Missing : Toggle::Correction::None);
    }
  }
}

void ToggledObjects::DropUnwanted() {
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    if (!wanted_list_[i] && objects_[i]->IsChosen()) objects_[i]->SetChosen(false);
  }
}

void ToggledObjects::Hint() {
  if (ChoosesTheVeryOnes()) return PointOutMistakes();
  RemoveCorrections();
  // Above zero, so many are too many; below zero, so many are missing. With 3 wanted and 5 chosen
  // it is 2, and the last two chosen, in the order of the list and not of the clicks, become
  // Extra. With 1 chosen it is -2, and the first two not chosen become Missing. At most one of the
  // two loops has work to do.
  Whole surplus = ChosenCount() - wanted_;
  for (auto object = objects_.rbegin(); object != objects_.rend() && surplus > 0; ++object) {
    if (!(*object)->IsChosen()) continue;
    (*object)->Correct(Toggle::Correction::Extra);
    --surplus;
  }
  for (Toggle* object : objects_) {
    if (surplus >= 0 || object->IsChosen()) continue;
    object->SetChosen(missing_ones_ == MissingOnes::Supplied);
    // Comes after SetChosen, which would wipe the correction out.
    object->Correct(Toggle::Correction::Missing);
    ++surplus;
  }
}

void ToggledObjects::Clear() {
  acted_ = locked_ = false;
  for (Toggle* object : objects_) object->SetChosen(false);
}

void ToggledObjects::Demonstrate(Hand& hand, Attempt attempt) {
  if (ChoosesTheVeryOnes()) return DemonstrateTheVeryOnes(hand, attempt);
  Whole count = wanted_;
  if (attempt == Attempt::Spoiled) {
    // When all are wanted there is no further one to take, so the spoiled count must be lower.
    // With 1 wanted out of 4 it is 2, never 0, so that something is clicked.
    const bool takes_fewer = wanted_ == std::ssize(objects_) || (wanted_ > 1 && hand.Choose(2) == 0);
    count += takes_fewer ? -1 : 1;
  }
  std::vector<Toggle*> untouched = objects_;
  for (Whole done = 0; done < count; ++done) {
    const auto object = untouched.begin() + hand.Choose(static_cast<int>(untouched.size()));
    hand.Click(**object);
    // A second click on the same object would undo the first.
    untouched.erase(object);
  }
  hand.Note(QString::number(count));
}

// A spoiled answer leaves out one that is wanted, or takes one that is not in its place or, when there is room, beside
// the wanted ones.
void ToggledObjects::DemonstrateTheVeryOnes(Hand& hand, Attempt attempt) {
  std::vector<int> wanted;
  std::vector<int> unwanted;
  for (int i = 0; i < std::ssize(objects_); ++i) (wanted_list_[i] ? wanted : unwanted).push_back(i);
  std::vector<int> chosen = wanted;
  if (attempt == Attempt::Spoiled) {
    const bool has_room = most_chosen_ == 0 || std::ssize(wanted) < most_chosen_;
    // Way 0 leaves out a wanted one, 1 adds an unwanted one, 2 swaps one for the other. With 2
    // wanted and a limit of 2 only the swap will do, since a click on a third would be refused.
    const int way = unwanted.empty() ? 0 : wanted.empty() || has_room ? 1 + hand.Choose(wanted.empty() ? 1 : 2) : 2;
    if (way != 1 && !chosen.empty()) chosen.erase(chosen.begin() + hand.Choose(static_cast<int>(chosen.size())));
    if (way != 0) chosen.push_back(unwanted[hand.Choose(static_cast<int>(unwanted.size()))]);
  }
  for (const int index : chosen) {
    hand.Click(*objects_[index]);
    hand.Note(objects_[index]->objectName());
  }
}

}  // namespace quorvia
