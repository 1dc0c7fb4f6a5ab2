/*
 * Lets the pupil answer by ticking boxes under a row of choices, with the mouse or the keyboard.
 * Clicks and the space bar both end in Toggle, which asks the lock first, while the arrows go
 * through MoveTo. The ticks live in the boxes themselves, and Mark and Shown read them from there.
 * Choices must be added before the row is used, since MoveTo and the key handling need at least
 * one.
 */
#include "exercises/division/tick_row.h"

#include <algorithm>

#include "platform/media/picture.h"
#include "platform/rectangles.h"
#include "platform/stage/shapes.h"
#include "services/answers/boxes/answer_box.h"

namespace quorvia {
namespace {

constexpr QSizeF kBox{TickRow::kBoxSide, TickRow::kBoxSide};
constexpr double kBoxGap = 130;
constexpr double kStrikeInset = 60;
constexpr double kStrikeThickness = 55;
constexpr double kTickOverhang = 90;  // the picture has a wide margin

}  // namespace

// An answer box that holds a tick in place of a text.
class TickBox final : public AnswerBox {
 public:
  // The negative inset lets the picture reach 90 past the box on all sides, 800 across for a box
  // of 620.
  TickBox(Item* parent, const QRectF& area)
      : AnswerBox(parent, area, {}), tick_(Add<PictureItem>("Signs/tick", Inset(Rect(), -kTickOverhang))) {
    tick_.hide();
  }

  bool IsTicked() const { return tick_.isVisible(); }
  void SetTicked(bool ticked) { tick_.setVisible(ticked); }

 private:
  PictureItem& tick_;
};

void TickRow::AddChoice(Label& choice, bool is_wanted) {
  const QRectF text = choice.Rect();
  const QPointF corner(text.center().x() - kBox.width() / 2, text.bottom() + kBoxGap);
  auto& box = Named(QString("ImgCheck(%1)").arg(Count()), choice.Add<TickBox>(QRectF(corner, kBox)));
  // Count() is still the index of the choice being added, because it joins choices_ only at the
  // end; the push_back must stay last.
  box.OnClick([this, index = Count()] { Toggle(index); });
  box.SetCurrent(Count() == current_);
  auto& strike = choice.Add<Rule>(
      QRectF(kStrikeInset, text.center().y() - kStrikeThickness / 2, text.width() - 2 * kStrikeInset, kStrikeThickness),
      colour::kOrange);
  strike.hide();
  choices_.push_back({&box, &strike, choice.Text(), is_wanted});
}

bool TickRow::Mark() {
  return std::ranges::all_of(choices_, [](const Choice& choice) { return choice.Box->IsTicked() == choice.IsWanted; });
}

void TickRow::Hint() {
  for (const Choice& choice : choices_) choice.Strike->setVisible(!choice.IsWanted);
}

void TickRow::Clear() {
  for (const Choice& choice : choices_) {
    choice.Box->SetTicked(false);
    choice.Strike->hide();
  }
  MoveTo(0);
}

void TickRow::Type(QChar character) {
  if (character == u' ') Toggle(current_);
}

void TickRow::ControlKey(Qt::Key key) {
  if (key == Qt::Key_Right || key == Qt::Key_Tab) MoveTo((current_ + 1) % Count());
  // Count() is added first so that the remainder is not negative: with five choices, Left from 0
  // gives (0 + 4) % 5 = 4.
  if (key == Qt::Key_Left || key == Qt::Key_Backtab) MoveTo((current_ + Count() - 1) % Count());
}

void TickRow::Demonstrate(Hand& hand, Attempt attempt) {
  // -1 matches no index, so nothing is spoiled; otherwise the comparison below reverses the choice
  // drawn, ticking an unwanted one or leaving out a wanted one.
  const int spoiled = attempt == Attempt::Spoiled ? hand.Choose(Count()) : -1;
  for (int i = 0; i < Count(); ++i) {
    if (choices_[i].IsWanted != (i == spoiled)) {
      hand.PrefersMouse() ? hand.Click(*choices_[i].Box) : hand.Enter(" ");
      hand.Note(choices_[i].Text);
    }
    if (!hand.PrefersMouse()) hand.Press(Qt::Key_Right);
  }
}

// Space reverses a tick and the walk starts at the current box, so this needs an unticked row with
// its first box current, as Clear leaves it.
bool TickRow::TypeEntries(Hand& hand, const QStringList& entries) {
  for (const Choice& choice : choices_) {
    if (entries.contains(choice.Text)) hand.Enter(" ");
    hand.Press(Qt::Key_Right);
  }
  return true;
}

std::vector<ShownEntry> TickRow::Shown() const {
  std::vector<ShownEntry> shown;
  for (const Choice& choice : choices_) {
    if (choice.Box->IsTicked()) shown.push_back({choice.Text});
  }
  return shown;
}

void TickRow::MoveTo(int index) {
  // Unmarking comes first, so that a move to the box already current leaves it marked.
  choices_[current_].Box->SetCurrent(false);
  current_ = index;
  choices_[current_].Box->SetCurrent(true);
}

void TickRow::Toggle(int index) {
  if (is_locked_()) return;
  MoveTo(index);
  was_clicked_ = true;
  choices_[index].Box->SetTicked(!choices_[index].Box->IsTicked());
}

}  // namespace quorvia
