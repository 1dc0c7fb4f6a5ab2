#include "services/answers/tick_row.h"

#include <QTimer>

#include <algorithm>

#include "platform/media/picture.h"
#include "platform/rectangles.h"
#include "platform/stage/shapes.h"
#include "services/answers/boxes/answer_box.h"
#include "services/palette.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

constexpr QSizeF kBox{TickRow::kBoxSide, TickRow::kBoxSide};
constexpr double kBoxGap = 130;
constexpr double kStrikeInset = 60;
constexpr double kStrikeThickness = 55;
constexpr double kTickOverhang = 90;  // the picture has a wide margin
constexpr double kMarkGap = 40;
constexpr TextStyle kMarkText{.Points = type::kRoomy.Display(), .Colour = colour::kGold};
constexpr int kBlinkMilliseconds = 1000;
constexpr int kBlinks = 3;  // colour changes before the marks vanish
constexpr double kGreyed = 0.35;

}  // namespace

// An answer box that holds a tick in place of a text.
class TickBox final : public AnswerBox {
 public:
  TickBox(Item* parent, const QRectF& area)
      : AnswerBox(parent, area, {}), tick_(Add<PictureItem>("Signs/tick", Inset(Rect(), -kTickOverhang))) {
    tick_.hide();
  }

  bool IsTicked() const { return tick_.isVisible(); }
  void SetTicked(bool ticked) {
    tick_.setVisible(ticked);
    SetState(State::Typed);
  }

 private:
  PictureItem& tick_;
};

TickRow::TickRow(std::function<bool()> is_locked, Hints hints)
    : is_locked_(std::move(is_locked)), hints_(hints), blinker_(std::make_unique<QTimer>()) {
  blinker_->setInterval(kBlinkMilliseconds);
  QObject::connect(blinker_.get(), &QTimer::timeout, [this] { Blink(); });
}

TickRow::~TickRow() = default;

void TickRow::AddChoice(Item& choice, const QString& text_of_choice, bool is_wanted) {
  const QRectF text = choice.Rect();
  const QPointF corner(text.center().x() - kBox.width() / 2, text.bottom() + kBoxGap);
  auto& box = Named(QString("ImgCheck(%1)").arg(Count()), choice.Add<TickBox>(QRectF(corner, kBox)));
  box.OnClick([this, index = Count()] { Toggle(index); });
  box.SetCurrent(Count() == current_);
  auto& strike = choice.Add<Rule>(
      QRectF(kStrikeInset, text.center().y() - kStrikeThickness / 2, text.width() - 2 * kStrikeInset, kStrikeThickness),
      palette::kSolution.OnBoard);
  strike.hide();
  choices_.push_back({&choice, &box, &strike, text_of_choice, is_wanted});
}

bool TickRow::Mark() {
  bool all_right = true;
  for (const Choice& choice : choices_) {
    const bool right = choice.Box->IsTicked() == choice.IsWanted;
    choice.Box->SetState(right ? AnswerBox::State::Typed : AnswerBox::State::Wrong);
    all_right = all_right && right;
  }
  return all_right;
}

void TickRow::Hint() {
  if (hints_ == Hints::StrikeUnwanted) {
    for (const Choice& choice : choices_) choice.Strike->setVisible(!choice.IsWanted);
    return;
  }
  for (const Choice& choice : choices_) {
    if (!choice.IsWanted) continue;
    const QRectF box = choice.Box->Area();
    auto& mark = choice.Shown->Add<Label>("*", kMarkText);
    mark.setPos(box.center().x() - mark.Rect().width() / 2, box.bottom() + kMarkGap);
    marks_.push_back(&mark);
  }
  blinks_ = 0;
  blinker_->start();
}

void TickRow::Blink() {
  if (blinks_++ == kBlinks) return RemoveMarks();
  for (Label* mark : marks_) mark->SetColour(blinks_ % 2 == 1 ? palette::kSolution.OnBoard : palette::kRight.OnBoard);
}

void TickRow::StopBlinking() { blinker_->stop(); }

void TickRow::RemoveMarks() {
  blinker_->stop();
  for (Label* mark : marks_) delete mark;
  marks_.clear();
}

void TickRow::Clear() {
  RemoveMarks();
  for (const Choice& choice : choices_) {
    choice.Box->SetTicked(false);
    choice.Strike->hide();
    choice.Shown->setOpacity(1);
  }
  MoveTo(0);
}

void TickRow::ShowWanted() {
  RemoveMarks();
  for (const Choice& choice : choices_) {
    if (choice.Box->IsTicked() && !choice.IsWanted) choice.Shown->setOpacity(kGreyed);
    // A box that the check found wrong keeps its mark under the wanted tick.
    const AnswerBox::State marked = choice.Box->CurrentState();
    choice.Box->SetTicked(choice.IsWanted);
    choice.Box->SetState(marked);
  }
}

void TickRow::Type(QChar character) {
  if (character == u' ') Toggle(current_);
}

void TickRow::ControlKey(Qt::Key key) {
  if (key == Qt::Key_Right || key == Qt::Key_Tab) MoveTo((current_ + 1) % Count());
  if (key == Qt::Key_Left || key == Qt::Key_Backtab) MoveTo((current_ + Count() - 1) % Count());
}

void TickRow::Demonstrate(Hand& hand, Attempt attempt) {
  const int spoiled = attempt == Attempt::Spoiled ? hand.Choose(Count()) : -1;
  for (int i = 0; i < Count(); ++i) {
    if (choices_[i].IsWanted != (i == spoiled)) {
      hand.PrefersMouse() ? hand.Click(*choices_[i].Box) : hand.Enter(" ");
      hand.Note(choices_[i].Text);
    }
    if (!hand.PrefersMouse()) hand.Press(Qt::Key_Right);
  }
}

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
    shown.push_back(
        {choice.Box->IsTicked() ? choice.Text : QString(), choice.Box->CurrentState() == AnswerBox::State::Wrong});
  }
  return shown;
}

void TickRow::MoveTo(int index) {
  choices_[current_].Box->SetCurrent(false);
  current_ = index;
  choices_[current_].Box->SetCurrent(true);
}

void TickRow::Toggle(int index) {
  if (is_locked_()) return;
  MoveTo(index);
  RemoveMarks();
  was_clicked_ = true;
  choices_[index].Box->SetTicked(!choices_[index].Box->IsTicked());
}

}  // namespace quorvia
