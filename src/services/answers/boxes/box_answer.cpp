#include "services/answers/boxes/box_answer.h"

#include <algorithm>

#include "platform/media/movie.h"

namespace quorvia {

AnswerBox& BoxAnswer::AddBox(Item& parent, const QRectF& area, BoxRules rules, const BoxStyle& style) {
  auto& box = parent.Add<AnswerBox>(area, std::move(rules), style);
  box.OnClick([this, index = Count()] { SetCurrentBox(index); });
  box.SetCurrent(Count() == current_);
  boxes_.push_back(&box);
  return box;
}

void BoxAnswer::SetCurrentBox(int index) {
  Current().SetCurrent(false);
  current_ = index;
  Current().SetCurrent(true);
}

bool BoxAnswer::IsEntered() const { return !std::ranges::all_of(boxes_, &AnswerBox::IsEmpty); }

bool BoxAnswer::Mark() {
  bool all_right = true;
  for (int i = 0; i < Count(); ++i) {
    if (!IsBoxRight(i)) {
      all_right = false;
      Box(i).SetState(AnswerBox::State::Wrong);
    } else if (Box(i).CurrentState() == AnswerBox::State::Wrong) {
      Box(i).SetState(AnswerBox::State::Typed);
    }
  }
  return all_right;
}

void BoxAnswer::Hint() {
  Current().SetText(RightEntry(current_), AnswerBox::State::Hinted);
  SetCurrentBox(NextBoxIndex(current_));
}

void BoxAnswer::Clear() {
  for (AnswerBox* box : boxes_) box->SetText({});
  SetCurrentBox(0);
}

void BoxAnswer::Type(QChar character) {
  AnswerBox& box = Current();
  const std::optional<QChar> accepted = box.Accepted(character);
  if (!accepted) return;
  if (box.Rules().MaxLength == 1) {
    box.SetText(*accepted);
  } else if (!box.IsFull()) {
    box.Replace(box.Caret(), 0, *accepted);
  }
  if (IsComplete(current_)) SetCurrentBox(NextBoxIndex(current_));
}

void BoxAnswer::KeypadKey(const QString& command) {
  if (command == kEraseKey) return Current().SetText({});
  for (const QChar character : command) Type(character);
}

void BoxAnswer::ControlKey(Qt::Key key) {
  switch (key) {
    case Qt::Key_Backspace:
      return Backspace();
    case Qt::Key_Delete:
      return Current().Replace(Current().Rules().MaxLength == 1 ? 0 : Current().Caret(), 1, {});
    case Qt::Key_Tab:
      return SetCurrentBox((current_ + 1) % Count());
    case Qt::Key_Backtab:
      return SetCurrentBox((current_ + Count() - 1) % Count());
    default:
      return SetCurrentBox(BoxToward(current_, key));
  }
}

void BoxAnswer::Demonstrate(Hand& hand, Attempt attempt) {
  const int spoiled = attempt == Attempt::Spoiled ? hand.Choose(Count()) : -1;
  std::vector<bool> written(boxes_.size());
  for (int step = 0; step < Count(); ++step) {
    // The caret leads; only where it stays behind does the hand move on by itself.
    if (written[current_] && hand.PrefersMouse()) {
      hand.Click(Box(static_cast<int>(std::find(written.begin(), written.end(), false) - written.begin())));
    }
    for (int tabs = 0; written[current_] && tabs < Count(); ++tabs) hand.Press(Qt::Key_Tab);
    const int index = current_;
    written[index] = true;
    Enter(hand, index == spoiled ? SpoiledEntry(index) : RightEntry(index));
    hand.Note(Box(index).Text());
  }
}

QString BoxAnswer::SpoiledEntry(int index) const {
  const QString choices = Box(index).Rules().Accepts.isEmpty() ? kDigits : Box(index).Rules().Accepts;
  QString entry = RightEntry(index);
  const qsizetype last = entry.isEmpty() ? -1 : choices.indexOf(entry.back());
  entry.chop(1);
  // A digit is spoiled into another digit, never into a sign that the box also takes.
  const qsizetype among = last < 10 && choices.startsWith(kDigits) ? 10 : choices.size();
  return entry + choices[(last + 1) % among];
}

}  // namespace quorvia
