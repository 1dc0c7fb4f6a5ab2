/*
 * Gives each choice of a row a box to tick, by mouse or with the space bar, and marks the ticks
 * against the wanted ones. Clicks and keys both end in `Toggle`, which alone asks for the lock.
 * `Mark` leaves its verdict in the boxes, and `ShowWanted`, `Shown` and `MarkedChoices` read it
 * from there, so they tell of mistakes only after it has run. Hints are either lasting strikes or
 * stars that blink on a timer and then vanish. Moving between boxes needs at least one choice.
 */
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
// The stars start in gold, change colour after 1, 2 and 3 seconds, and are removed at the fourth
// timeout, after 4 seconds.
constexpr int kBlinks = 3;  // colour changes before the marks vanish
constexpr double kCorrectionOutline = 45;
constexpr double kCorrectionRadius = 70;
constexpr double kCorrectionTickStroke = 95;

// The mark of a box that was to be ticked and was not: its edge in the solution's colour, and once the solution shows,
// a tick in that colour.
class MissingTick final : public Item {
 public:
  using Item::Item;

  void ShowTick(bool shown) {
    tick_ = shown;
    update();
  }

 private:
  void Paint(QPainter& painter) override {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette::kSolution.OnBoard, kCorrectionOutline));
    // The pen runs along the middle of its path, so half its width is taken off to keep the edge
    // within the box.
    painter.drawRoundedRect(Inset(Rect(), kCorrectionOutline / 2), kCorrectionRadius, kCorrectionRadius);
    if (!tick_) return;
    const QRectF r = Inset(Rect(), Rect().width() * 0.22);
    painter.setPen(QPen(palette::kSolution.OnBoard, kCorrectionTickStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF{
        {r.left(), r.top() + r.height() * 0.55}, {r.left() + r.width() * 0.38, r.bottom()}, {r.right(), r.top()}});
  }

  bool tick_ = false;
};

}  // namespace

// An answer box that holds a tick in place of a text.
class TickBox final : public AnswerBox {
 public:
  TickBox(Item* parent, const QRectF& area)
      : AnswerBox(parent, area, {}),
        tick_(Add<PictureItem>("Signs/tick", Inset(Rect(), -kTickOverhang))),
        missing_(Add<MissingTick>(Rect())) {
    tick_.hide();
    missing_.hide();
  }

  // The visibility of the picture is itself the record of the answer; no flag is kept beside it.
  bool IsTicked() const { return tick_.isVisible(); }
  void SetTicked(bool ticked) {
    tick_.setVisible(ticked);
    // A changed tick also loses the red of an earlier marking.
    SetState(State::Typed);
  }
  void ShowMissing(bool missing) {
    missing_.setVisible(missing);
    // The edge comes without its tick each time, so that one shown for an earlier solution does
    // not return with a new marking.
    missing_.ShowTick(false);
  }
  bool IsShownMissing() const { return missing_.isVisible(); }
  // The tick that was missing, in the solution's colour.
  void ShowWantedTick() { missing_.ShowTick(true); }

 private:
  PictureItem& tick_;
  MissingTick& missing_;
};

TickRow::TickRow(std::function<bool()> is_locked, Hints hints)
    : is_locked_(std::move(is_locked)), hints_(hints), blinker_(std::make_unique<QTimer>()) {
  blinker_->setInterval(kBlinkMilliseconds);
  // The timer belongs to the row, so the connection ends with it and `this` stays valid in the
  // handler.
  QObject::connect(blinker_.get(), &QTimer::timeout, [this] { Blink(); });
}

TickRow::~TickRow() = default;

void TickRow::AddChoice(Item& choice, const QString& text_of_choice, bool is_wanted) {
  const QRectF text = choice.Rect();
  const QPointF corner(text.center().x() - kBox.width() / 2, text.bottom() + kBoxGap);
  auto& box = Named(QString("ImgCheck(%1)").arg(Count()), choice.Add<TickBox>(QRectF(corner, kBox)));
  // The index is taken before the choice joins the list, so it is the position that the choice is
  // about to get.
  box.OnClick([this, index = Count()] { Toggle(index); });
  box.SetCurrent(Count() == current_);
  auto& strike = choice.Add<Rule>(
      QRectF(kStrikeInset, text.center().y() - kStrikeThickness / 2, text.width() - 2 * kStrikeInset, kStrikeThickness),
      palette::kSolution.OnBoard);
  strike.hide();
  choices_.push_back({&choice, &box, &strike, text_of_choice, is_wanted});
}

// A tick where none is wanted is the pupil's mistake, marked red; a wanted box left empty is shown in the solution's
// colour.
bool TickRow::Mark() {
  bool all_right = true;
  // Goes through all choices even after a mistake, because each box needs its own mark. A wanted
  // tick that is there gets no mark of its own and stays `Typed`.
  for (const Choice& choice : choices_) {
    const bool ticked = choice.Box->IsTicked();
    choice.Box->SetState(ticked && !choice.IsWanted ? AnswerBox::State::Wrong : AnswerBox::State::Typed);
    choice.Box->ShowMissing(!ticked && choice.IsWanted);
    all_right = all_right && ticked == choice.IsWanted;
  }
  return all_right;
}

void TickRow::Hint() {
  if (hints_ == Hints::StrikeUnwanted) {
    // The strikes stay until `Clear`; toggling a box does not remove them.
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
  // Compares before it counts up: `blinks_` is 1, 2 and 3 when the colours are set, so the
  // solution's colour comes first and third, and the next call finds 3 and removes the stars.
  if (blinks_++ == kBlinks) return RemoveMarks();
  for (Label* mark : marks_) mark->SetColour(blinks_ % 2 == 1 ? palette::kSolution.OnBoard : palette::kRight.OnBoard);
}

// Unlike `RemoveMarks`, this leaves the stars standing in the colour they have.
void TickRow::StopBlinking() { blinker_->stop(); }

void TickRow::RemoveMarks() {
  blinker_->stop();
  for (Label* mark : marks_) delete mark;
  // The list must be emptied with the labels, or a later blink would colour deleted ones.
  marks_.clear();
}

void TickRow::Clear() {
  RemoveMarks();
  for (const Choice& choice : choices_) {
    choice.Box->SetTicked(false);
    choice.Box->ShowMissing(false);
    choice.Strike->hide();
  }
  MoveTo(0);
}

void TickRow::ShowWanted() {
  RemoveMarks();
  for (const Choice& choice : choices_) {
    // Relies on the edges that `Mark` has shown; a wanted box that was ticked has none and stays
    // as it is.
    if (choice.Box->IsShownMissing()) choice.Box->ShowWantedTick();
  }
}

void TickRow::Type(QChar character) {
  if (character == u' ') Toggle(current_);
}

void TickRow::ControlKey(Qt::Key key) {
  if (key == Qt::Key_Right || key == Qt::Key_Tab) MoveTo((current_ + 1) % Count());
  // `Count()` is added because the remainder of a negative number is negative in C++: of 4 boxes,
  // going left from 0 gives (0 + 4 - 1) % 4 = 3.
  if (key == Qt::Key_Left || key == Qt::Key_Backtab) MoveTo((current_ + Count() - 1) % Count());
}

void TickRow::Demonstrate(Hand& hand, Attempt attempt) {
  const int spoiled = attempt == Attempt::Spoiled ? hand.Choose(Count()) : -1;
  for (int i = 0; i < Count(); ++i) {
    // The spoiled choice is turned round: ticked if it is not wanted, left empty if it is. With -1
    // no index matches, and just the wanted ones are ticked.
    if (choices_[i].IsWanted != (i == spoiled)) {
      hand.PrefersMouse() ? hand.Click(*choices_[i].Box) : hand.Enter(" ");
      hand.Note(choices_[i].Text);
    }
    // The space bar acts on the current box, so the keyboard way must begin at the first box of a
    // cleared row and step on after every choice, ticked or not.
    if (!hand.PrefersMouse()) hand.Press(Qt::Key_Right);
  }
}

bool TickRow::TypeEntries(Hand& hand, const QStringList& entries) {
  for (const Choice& choice : choices_) {
    // Matches by the choice's text, and toggles the current box, so this too has to start at the
    // first one.
    if (entries.contains(choice.Text)) hand.Enter(" ");
    hand.Press(Qt::Key_Right);
  }
  return true;
}

// A box is marked where the pupil's tick is wrong, and where a wanted tick is shown missing.
std::vector<ShownEntry> TickRow::Shown() const {
  std::vector<ShownEntry> shown;
  for (const Choice& choice : choices_) {
    shown.push_back({choice.Box->IsTicked() ? choice.Text : QString(),
                     choice.Box->CurrentState() == AnswerBox::State::Wrong || choice.Box->IsShownMissing()});
  }
  return shown;
}

std::vector<MarkedChoice> TickRow::MarkedChoices() const {
  std::vector<MarkedChoice> marked;
  for (const Choice& choice : choices_) {
    // A box is not wrong and missing at once: `Mark` makes only ticked boxes wrong and only empty
    // ones missing, and `Toggle` clears both.
    marked.push_back({.Name = choice.Text,
                      .Given = choice.Box->IsTicked() ? "✓" : "",
                      .Wanted = choice.IsWanted ? "✓" : "",
                      .Mark = choice.Box->CurrentState() == AnswerBox::State::Wrong ? ChoiceMark::Wrong
                              : choice.Box->IsShownMissing()                        ? ChoiceMark::Correction
                                                                                    : ChoiceMark::None});
  }
  return marked;
}

void TickRow::MoveTo(int index) {
  choices_[current_].Box->SetCurrent(false);
  current_ = index;
  choices_[current_].Box->SetCurrent(true);
}

void TickRow::Toggle(int index) {
  if (is_locked_()) return;
  // The current box follows the mouse, so that the keys go on from the box clicked last.
  MoveTo(index);
  RemoveMarks();
  // Set for the space bar as well as for a click, and for taking a tick away as well as for
  // setting one.
  was_clicked_ = true;
  choices_[index].Box->SetTicked(!choices_[index].Box->IsTicked());
  choices_[index].Box->ShowMissing(false);
}

}  // namespace quorvia
