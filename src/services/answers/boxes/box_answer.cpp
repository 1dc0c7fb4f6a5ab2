#include "services/answers/boxes/box_answer.h"

#include <algorithm>
#include <utility>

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
  moved_on_from_ = -1;
  Current().SetCurrent(false);
  current_ = index;
  Current().SetCurrent(true);
}

bool BoxAnswer::IsEntered() const { return !std::ranges::all_of(boxes_, &AnswerBox::IsEmpty); }

bool BoxAnswer::Mark() {
  bool all_right = true;
  for (int i = 0; i < Count(); ++i) {
    const bool right = IsBoxRight(i);
    all_right = all_right && right;
    if (Box(i).CurrentState() != AnswerBox::State::Hinted || !right) {
      Box(i).SetState(right ? AnswerBox::State::Right : AnswerBox::State::Wrong);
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
  moved_on_from_ = -1;
  AnswerBox& box = Current();
  const std::optional<QChar> accepted = box.Accepted(character);
  if (!accepted) return;
  if (box.Rules().MaxLength == 1) {
    box.SetText(*accepted);
  } else if (!box.IsFull()) {
    box.Replace(box.Caret(), 0, *accepted);
  }
  if (IsComplete(current_)) MoveOn();
}

void BoxAnswer::MoveOn() {
  const int from = current_;
  SetCurrentBox(NextBoxIndex(from));
  if (current_ != from) moved_on_from_ = from;
}

void BoxAnswer::KeypadKey(const QString& command) {
  if (command == kEraseKey) return Current().SetText({});
  for (const QChar character : command) Type(character);
}

void BoxAnswer::ControlKey(Qt::Key key) {
  const int moved_from = std::exchange(moved_on_from_, -1);
  if (moved_from >= 0) {
    const bool is_arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    const bool goes_on = key == Qt::Key_Tab || key == Qt::Key_Return || key == Qt::Key_Enter ||
                         (is_arrow && BoxToward(moved_from, key) == current_);
    if (goes_on) return;
  }
  PressKey(key);
}

void BoxAnswer::PressKey(Qt::Key key) {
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
  Write(hand, Count(), [&](int index) { return index == spoiled ? SpoiledEntry(index) : RightEntry(index); });
}

bool BoxAnswer::TypeEntries(Hand& hand, const QStringList& entries) {
  Write(hand, static_cast<int>(entries.size()), [&, step = 0](int) mutable { return entries[step++]; });
  return true;
}

std::vector<ShownEntry> BoxAnswer::Shown() const {
  std::vector<ShownEntry> shown;
  for (const AnswerBox* box : boxes_) shown.push_back({box->Text(), box->CurrentState() == AnswerBox::State::Wrong});
  return shown;
}

void BoxAnswer::Write(Hand& hand, int count, const std::function<QString(int index)>& entry_of) {
  std::vector<bool> written(boxes_.size());
  const auto first_unwritten = [&] { return static_cast<int>(std::ranges::find(written, false) - written.begin()); };
  int last = -1;
  bool last_was_short = false;
  for (int step = 0; step < count; ++step) {
    int index = current_;
    if (written[index] && first_unwritten() < Count()) {
      const int ahead = NextBoxIndex(last);
      const int wanted = written[ahead] ? first_unwritten() : ahead;
      if (!last_was_short) {
        // The box was full, so the highlight should have moved on: the pupil types the next entry where it is.
        index = wanted;
      } else if (hand.PrefersMouse()) {
        // Only the pupil knows that an entry shorter than its box is complete.
        hand.Click(Box(wanted));
        index = current_;
      } else {
        for (int tabs = 0; written[current_] && tabs < Count(); ++tabs) hand.Press(Qt::Key_Tab);
        index = current_;
      }
    }
    written[index] = true;
    const QString entry = entry_of(index);
    Enter(hand, entry);
    hand.Note(Box(index).Text());
    last = index;
    last_was_short = TypedCharacters(entry).size() < Box(index).Rules().MaxLength;
    if (moved_on_from_ == index && hand.TabsAfterFullEntries() && !hand.PrefersMouse() && step + 1 < count) {
      hand.Press(Qt::Key_Tab);
    }
  }
}

QString BoxAnswer::SpoiledEntry(int index) const {
  const QString choices = Box(index).Rules().Accepts.isEmpty() ? kDigits : Box(index).Rules().Accepts;
  QString entry = RightEntry(index);
  const qsizetype last = entry.isEmpty() ? -1 : choices.indexOf(entry.back());
  entry.chop(1);
  // A digit is spoiled into another digit, never into a sign that the box also takes, and never into another entry
  // that the box takes as right, as a second place of a number that the series holds twice.
  const qsizetype among = last < 10 && choices.startsWith(kDigits) ? 10 : choices.size();
  const BoxRules& rules = Box(index).Rules();
  for (qsizetype step = 1; step < among; ++step) {
    const QString spoiled = entry + choices[(last + step) % among];
    if (!rules.Matches || !rules.Matches(spoiled)) return spoiled;
  }
  return entry + choices[(last + 1) % among];
}

}  // namespace quorvia
