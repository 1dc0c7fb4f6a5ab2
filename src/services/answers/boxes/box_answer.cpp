#include "services/answers/boxes/box_answer.h"

#include <algorithm>
#include <utility>

#include "platform/media/movie.h"

namespace quorvia {
namespace {

bool IsSign(QChar typed) { return QStringView(u"+-−x×X*:/÷<>=").contains(typed); }

bool IsDigits(const QString& text) {
  return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c.isDigit(); });
}

bool IsNumber(const QString& text) {
  return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c.isDigit() || c == u',' || c == u' '; });
}

// An entry as the hand writes it: some write "." for the comma of a decimal, in every kind of box, also in the box of
// its own that the comma has in a decimal written digit by digit.
QString AsWritten(const Hand& hand, const QString& entry) {
  if (!hand.WritesPointForComma()) return entry;
  if (entry == u",") return ".";
  QString written = entry;
  for (qsizetype i = 1; i + 1 < written.size(); ++i) {
    if (written[i] == u',' && written[i - 1].isDigit() && written[i + 1].isDigit()) written[i] = u'.';
  }
  return written;
}

}  // namespace

AnswerBox& BoxAnswer::AddBox(Item& parent, const QRectF& area, BoxRules rules, const BoxStyle& style) {
  auto& box = parent.Add<AnswerBox>(area, std::move(rules), style);
  box.OnClick([this, index = Count()] { LeadTo(index); });
  box.SetCurrent(Count() == current_);
  boxes_.push_back(&box);
  return box;
}

void BoxAnswer::SetCurrentBox(int index) {
  if (current_ < Count()) Current().SetSelection(0, 0);
  moved_on_from_ = -1;
  caret_placed_ = false;
  SetReplaces(false);
  Current().SetCurrent(false);
  current_ = index;
  Current().SetCurrent(true);
}

void BoxAnswer::LeadTo(int index) {
  refused_keys_ = 0;
  SetCurrentBox(index);
  SetReplaces(!Current().IsEmpty());
}

void BoxAnswer::SetReplaces(bool replaces) {
  replaces_ = replaces;
  if (current_ < Count()) Current().SetSelected(replaces);
}

void BoxAnswer::EmptyReplaced() {
  if (!replaces_) return;
  SetReplaces(false);
  Current().SetText({});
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
  LeadTo(NextBoxIndex(current_));
}

void BoxAnswer::Clear() {
  for (AnswerBox* box : boxes_) box->SetText({});
  refused_keys_ = 0;
  SetCurrentBox(0);
}

BoxAnswer::Trace BoxAnswer::TraceNow() const {
  Trace trace{.Current = current_};
  for (const AnswerBox* box : boxes_) trace.Texts.push_back(box->Text());
  return trace;
}

void BoxAnswer::Type(QChar character) {
  const Trace before = TraceNow();
  const int moved_from = std::exchange(moved_on_from_, -1);
  TypeOrRefuse(character);
  if (TraceNow() != before) {
    refused_keys_ = 0;
    return;
  }
  // Refused, the key is as if it had not been pressed: a forward key after it still takes the place of the move that
  // a full box made, and a Backspace after it takes back that key alone.
  moved_on_from_ = moved_from;
  refused_keys_ = refused_at_ == before ? refused_keys_ + 1 : 1;
  refused_at_ = before;
}

bool BoxAnswer::TakesBackRefusedKey() {
  const bool takes_back = refused_keys_ > 0 && refused_at_ == TraceNow();
  refused_keys_ = takes_back ? refused_keys_ - 1 : 0;
  return takes_back;
}

void BoxAnswer::TypeOrRefuse(QChar character) {
  if (current_ < Count() && Current().HasSelection()) return TypeOverSelection(character);
  // A sign where a number is to begin is a slip: it stays out, and the box keeps the highlight.
  const bool begins_number = current_ < Count() && (replaces_ || Current().IsEmpty()) && IsNumber(RightEntry(current_));
  if (IsSign(character) && begins_number) return;
  if (!replaces_) {
    if (!TypesSignAhead(character)) TypeCharacter(character);
    return;
  }
  // The character takes the place of the whole text, in this box alone.
  const int index = current_;
  AnswerBox& box = Current();
  const QString replaced = box.Text();
  const AnswerBox::State state = box.CurrentState();
  const int caret = box.Caret();
  SetReplaces(false);
  box.SetText({});
  TypeCharacter(character);
  if (current_ != index || !box.IsEmpty()) return;
  // A character that the box does not take leaves its text as it was, still to be replaced.
  box.SetText(replaced, state);
  box.SetCaret(caret);
  SetReplaces(true);
}

void BoxAnswer::TypeOverSelection(QChar character) {
  const int index = current_;
  AnswerBox& box = Current();
  const QString text = box.Text();
  const AnswerBox::State state = box.CurrentState();
  const int caret = box.Caret();
  const auto [start, end] = box.Selection();
  // A sign over the whole of a number is a slip, as one where a number is to begin.
  if (IsSign(character) && start == 0 && end == text.size() && IsNumber(RightEntry(index))) return;
  box.Replace(start, end - start, {});
  const QString rest = box.Text();
  if (!TypesSignAhead(character)) TypeCharacter(character);
  if (box.Text() != rest) return;
  // Not taken here, or a sign gone on into its box: the number stays whole.
  box.SetText(text, state);
  box.SetCaret(caret);
  if (current_ == index) box.SetSelection(caret == start ? end : start, caret);
}

bool BoxAnswer::EraseSelection() {
  if (current_ >= Count() || !Current().HasSelection()) return false;
  const auto [start, end] = Current().Selection();
  Current().Replace(start, end - start, {});
  moved_on_from_ = -1;
  caret_placed_ = true;
  return true;
}

void BoxAnswer::TypeCharacter(QChar character) {
  AnswerBox& box = Current();
  const std::optional<QChar> accepted = box.Accepted(character);
  if (!accepted) return;
  if (box.Rules().MaxLength == 1) {
    box.SetText(*accepted);
  } else if (box.IsFull()) {
    // At a caret that the pupil placed, a full box takes nothing; otherwise it should have moved the highlight on.
    if (caret_placed_) return;
    const int full = current_;
    MoveOn();
    if (current_ != full) Type(character);
    return;
  } else {
    box.Replace(box.Caret(), 0, *accepted);
  }
  if (IsComplete(current_)) MoveOn();
}

bool BoxAnswer::TypesSignAhead(QChar character) {
  const int next = current_ + 1;
  // However the number was typed and mended, with its caret wherever the pupil left it: a sign has no place in it.
  if (!IsSign(character) || next >= Count() || current_ >= Count() || !IsNumber(RightEntry(current_))) return false;
  const AnswerBox& sign_box = Box(next);
  if (sign_box.Rules().MaxLength != 1 || !sign_box.Accepted(character) || IsNumber(RightEntry(next))) return false;
  SetCurrentBox(next);
  TypeCharacter(character);
  return true;
}

int BoxAnswer::NextBoxIndex(int index) const {
  for (int after = index + 1; after < Count(); ++after) {
    if (IsEmptyBox(after)) return after;
  }
  if (index + 1 < Count()) return index + 1;
  for (int before = 0; before < index; ++before) {
    if (IsEmptyBox(before)) return before;
  }
  return index;
}

void BoxAnswer::MoveOn() {
  const int from = current_;
  SetCurrentBox(NextBoxIndex(from));
  if (current_ == from) return;
  moved_on_from_ = from;
  if (!Current().IsEmpty()) SetReplaces(true);
}

void BoxAnswer::KeypadKey(const QString& command) {
  if (command == kEraseKey) {
    if (TakesBackRefusedKey() || EraseSelection()) return;
    if (moved_on_from_ >= 0) SetCurrentBox(moved_on_from_);
    SetReplaces(false);
    return Backspace();
  }
  for (const QChar character : command) Type(character);
}

void BoxAnswer::ControlKey(Qt::Key key) {
  if (key != Qt::Key_Backspace) {
    refused_keys_ = 0;
  } else if (TakesBackRefusedKey()) {
    return;
  }
  if ((key == Qt::Key_Backspace || key == Qt::Key_Delete) && EraseSelection()) return;
  if (current_ < Count()) Current().SetSelection(0, 0);
  const int moved_from = std::exchange(moved_on_from_, -1);
  if (moved_from >= 0) {
    const bool is_arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    const bool goes_on = key == Qt::Key_Tab || key == Qt::Key_Return || key == Qt::Key_Enter ||
                         (is_arrow && BoxToward(moved_from, key) == current_);
    if (goes_on) return;
    // Backspace right after a full box moved the highlight on takes back what was typed there.
    if (key == Qt::Key_Backspace) SetCurrentBox(moved_from);
  }
  // Delete erases the text that is shown as the one to replace, in every kind of box, and the next key stands alone
  // in the empty box.
  if (key == Qt::Key_Delete && replaces_) return EmptyReplaced();
  // Any other key ends the band: Backspace then takes back one character, as everywhere.
  SetReplaces(false);
  const int from = current_;
  PressKey(key);
  // A box that a key leads to shows its text as the one that the next character replaces; Backspace's going back
  // erases there at once. A key that leaves the highlight where it is leaves the caret where the pupil put it.
  if (current_ == from) {
    caret_placed_ = true;
  } else if (key != Qt::Key_Backspace) {
    SetReplaces(!Current().IsEmpty());
  }
}

void BoxAnswer::ShiftedKey(Qt::Key key) {
  const bool selects = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End;
  if (!selects || current_ >= Count()) return ControlKey(key);
  refused_keys_ = 0;
  moved_on_from_ = -1;
  AnswerBox& box = Current();
  if (box.Rules().MaxLength == 1) return SetReplaces(!box.IsEmpty());
  const int length = static_cast<int>(box.Text().size());
  int caret = box.Caret();
  int anchor = caret;
  if (replaces_) {
    // The whole text was shown as the one to replace: the selection goes on from it, its caret at the end.
    anchor = 0;
    caret = length;
    SetReplaces(false);
  } else if (box.HasSelection()) {
    const auto [start, end] = box.Selection();
    anchor = caret == start ? end : start;
  }
  switch (key) {
    case Qt::Key_Left:
      caret = std::max(caret - 1, 0);
      break;
    case Qt::Key_Right:
      caret = std::min(caret + 1, length);
      break;
    case Qt::Key_Home:
      caret = 0;
      break;
    default:
      caret = length;
      break;
  }
  box.SetCaret(caret);
  box.SetSelection(anchor, caret);
  caret_placed_ = true;
}

void BoxAnswer::PressKey(Qt::Key key) {
  switch (key) {
    case Qt::Key_Backspace:
      return Backspace();
    case Qt::Key_Delete:
      return Current().Replace(Current().Rules().MaxLength == 1 ? 0 : Current().Caret(), 1, {});
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter goes on as Tab does; in the last box it is left to BoxToward.
      if (current_ + 1 < Count()) return SetCurrentBox(current_ + 1);
      return SetCurrentBox(BoxToward(current_, key));
    case Qt::Key_Tab:
      return SetCurrentBox((current_ + 1) % Count());
    case Qt::Key_Backtab:
      return SetCurrentBox((current_ + Count() - 1) % Count());
    default:
      return SetCurrentBox(BoxToward(current_, key));
  }
}

void BoxAnswer::Backspace() {
  if (Current().IsEmpty()) {
    if (current_ == 0) return;
    SetCurrentBox(current_ - 1);
    if (Current().IsEmpty()) return;
  }
  EraseCharacter();
}

void BoxAnswer::EraseCharacter() {
  AnswerBox& box = Current();
  if (box.Rules().MaxLength == 1) return box.SetText({});
  if (const int caret = box.Caret(); caret > 0) box.Replace(caret - 1, 1, {});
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
  std::vector<QString> entries(boxes_.size());
  const auto first_unwritten = [&] { return static_cast<int>(std::ranges::find(written, false) - written.begin()); };
  const Mending mending = count > 1 || hand.Mends() == Mending::TakesBack || hand.Mends() == Mending::SlipsASign ||
                                  hand.Mends() == Mending::Selects
                              ? hand.Mends()
                              : Mending::None;
  const bool goes_back = mending == Mending::Retypes || mending == Mending::TypesOver;
  // The step at which the pupil mends the box of the step, or before which the pupil mends a box written before.
  const int mended_step = goes_back ? 1 + hand.Choose(count - 1) : mending != Mending::None ? hand.Choose(count) : -1;
  // Whether the box holds less than it has room for, so that only the pupil knows that it is complete.
  const auto is_short = [&](int index) { return Box(index).Text().size() < Box(index).Rules().MaxLength; };
  int last = -1;
  bool last_was_short = false;
  for (int step = 0; step < count; ++step) {
    if (step == mended_step && goes_back) {
      std::vector<int> done;
      for (int i = 0; i < Count(); ++i) {
        if (written[i]) done.push_back(i);
      }
      // A box that still has the highlight is not gone back to: the pupil who types over a text goes to another.
      if (done.size() > 1 && mending == Mending::TypesOver) std::erase(done, current_);
      const int again = done[hand.Choose(static_cast<int>(done.size()))];
      if (Retype(hand, again, entries[again], mending == Mending::Retypes || again == current_)) {
        last = again;
        last_was_short = is_short(again);
      }
    }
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
        for (int presses = 0; written[current_] && presses < Count(); ++presses) GoOn(hand);
        index = current_;
      }
    }
    written[index] = true;
    const QString entry = entry_of(index);
    entries[index] = entry;
    // A number mended and its sign typed straight after it, where the sign box is the next to write.
    if (mending == Mending::SignAfterMending && index == current_ && step + 1 < count && IsSignBoxAfter(index) &&
        !written[index + 1] && Box(index).IsEmpty() && IsDigits(entry)) {
      const QString sign = entry_of(index + 1);
      entries[index + 1] = sign;
      written[index + 1] = true;
      ++step;
      if (!MendBeforeSign(hand, index, entry, sign)) {
        // Written as ever: the number, then the sign in its own box.
        Enter(hand, AsWritten(hand, entry));
        hand.Note(Box(index).Text());
        if (current_ == index) hand.PrefersMouse() ? hand.Click(Box(index + 1)) : GoOn(hand);
        Enter(hand, AsWritten(hand, sign));
      }
      hand.Note(Box(index + 1).Text());
      last = index + 1;
      last_was_short = is_short(last);
      if (moved_on_from_ == last && hand.TabsAfterFullEntries() && !hand.PrefersMouse() && step + 1 < count) {
        hand.Press(hand.ForwardKey());
      }
      continue;
    }
    if (step == mended_step && index == current_) {
      if (mending == Mending::TakesBack) TypeAndTakeBack(hand, entry);
      if (mending == Mending::SlipsASign) SlipASign(hand);
      if (mending == Mending::Selects) SelectAndTypeOver(hand, entry);
    }
    Enter(hand, AsWritten(hand, entry));
    hand.Note(Box(index).Text());
    last = index;
    last_was_short = is_short(index);
    if (moved_on_from_ == index && hand.TabsAfterFullEntries() && !hand.PrefersMouse() && step + 1 < count) {
      hand.Press(hand.ForwardKey());
    }
  }
}

void BoxAnswer::GoOn(Hand& hand) {
  const int from = current_;
  hand.Press(hand.ForwardKey());
  // Enter stays in the last box, where Tab goes round.
  if (current_ == from) hand.Press(Qt::Key_Tab);
}

void BoxAnswer::TypeAndTakeBack(Hand& hand, const QString& entry) {
  const int index = current_;
  if (!Box(index).IsEmpty()) return;
  const QString& accepts = Box(index).Rules().Accepts;
  const QString typed = TypedCharacters(entry);
  // A digit where the box takes one, so that no sign goes on into a sign box.
  QString choices;
  for (const QChar digit : QString(kDigits)) {
    if (Box(index).Accepted(digit)) choices += digit;
  }
  if (choices.isEmpty()) choices = accepts.isEmpty() ? QString("abc") : accepts;
  const auto wrong = std::ranges::find_if(choices, [&](QChar c) { return typed.isEmpty() || c != typed.front(); });
  if (wrong == choices.end()) return;
  // Taken back also where the box did not take it, as a pupil who does not see that does.
  hand.Enter(QString(*wrong));
  hand.Erase();
}

void BoxAnswer::SelectAndTypeOver(Hand& hand, const QString& entry) {
  const int index = current_;
  AnswerBox& box = Box(index);
  if (!box.IsEmpty() || box.Rules().MaxLength < 2) return;
  const QString typed = TypedCharacters(entry);
  const QString choices = box.Rules().Accepts.isEmpty() ? QString("abc") : box.Rules().Accepts;
  const auto wrong = std::ranges::find_if(
      choices, [&](QChar c) { return !IsSign(c) && box.Accepted(c) == c && (typed.isEmpty() || c != typed.front()); });
  if (wrong == choices.end()) return;
  hand.Enter(QString(*wrong));
  // A box that is complete with it leads on at once; the pupil then takes it back.
  if (current_ != index) return hand.Erase();
  if (box.IsEmpty()) return;
  // The selection runs from the caret over the character, which stands before it or, in a number written from its
  // units, after it.
  hand.Enter(box.Caret() > 0 ? "{Shift+Home}" : "{Shift+End}");
}

bool BoxAnswer::IsSignBoxAfter(int index) const {
  if (index + 1 >= Count() || !IsNumber(RightEntry(index)) || Box(index).Style().FromTheUnits) return false;
  const QString sign = RightEntry(index + 1);
  return Box(index + 1).Rules().MaxLength == 1 && sign.size() == 1 && IsSign(sign.front());
}

bool BoxAnswer::MendBeforeSign(Hand& hand, int index, const QString& entry, const QString& sign) {
  const AnswerBox& box = Box(index);
  if (sign.size() != 1 || !IsSign(sign.front()) || !IsDigits(entry)) return false;
  if (entry.size() < box.Rules().MaxLength && hand.Choose(2) == 0) {
    // The caret moved off the number's end and back.
    Enter(hand, entry);
    hand.Enter("{Left}{Right}");
  } else {
    // A wrong digit first, taken back with Backspace.
    hand.Enter(QString(QChar(u'0' + (entry.front().digitValue() + 1) % 10)) + "{Backspace}");
    Enter(hand, entry);
  }
  hand.Note(box.Text());
  Enter(hand, AsWritten(hand, sign));
  return true;
}

void BoxAnswer::SlipASign(Hand& hand) {
  const int index = current_;
  const QString right = RightEntry(index);
  const bool is_number = !right.isEmpty() && std::ranges::all_of(right, [](QChar c) { return c.isDigit(); });
  const bool is_sign = right.size() == 1 && IsSign(right.front());
  if (!Box(index).IsEmpty() || (!is_number && !is_sign)) return;
  // In a number box the sign that the box after it wants, where that is a sign box, as a pupil who writes the sign
  // too soon; in a sign box the digit of the number that follows it.
  const QString next = index + 1 < Count() ? RightEntry(index + 1) : QString();
  QString slip = is_number ? "+" : "4";
  if (is_number && next.size() == 1 && QStringView(u"+-x:<>=").contains(next.front())) slip = next;
  if (is_sign && !next.isEmpty() && next.front().isDigit()) slip = next.front();
  hand.Enter(slip);
  // Taken back with Backspace or the erase key, whether the box took it or, as it should, kept it out.
  hand.Erase();
}

bool BoxAnswer::GoBackTo(Hand& hand, int index) {
  if (hand.PrefersMouse()) {
    hand.Click(Box(index));
  } else {
    // An arrow leaves a box of several characters once the caret has passed them.
    if (const std::optional<Qt::Key> arrow = ArrowTo(index); arrow && hand.Choose(2) == 0) {
      const int from = current_;
      for (int presses = 0; current_ == from && presses <= Box(from).Rules().MaxLength; ++presses) hand.Press(*arrow);
    }
    for (int presses = 0; current_ != index && presses < Count(); ++presses) hand.Press(Qt::Key_Backtab);
  }
  return current_ == index;
}

void BoxAnswer::PlaceCaretAndErase(Hand& hand, const QString& entry) {
  static constexpr Qt::Key kCaretKeys[] = {Qt::Key_End, Qt::Key_Home, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up};
  const int index = current_;
  const AnswerBox& box = Box(index);
  const int length = box.Rules().MaxLength;
  // A box of one character has no caret.
  if (length == 1) return;
  hand.Press(kCaretKeys[hand.Choose(std::ssize(kCaretKeys))]);
  if (current_ != index) return;
  if (box.IsFull()) {
    // The box is still full, so the first character of the entry goes nowhere; the pupil takes it back. It is tried
    // as one key, also where the entry is written whole by a key of the keypad, as a word is.
    if (const QString typed = TypedCharacters(AsWritten(hand, entry)); !typed.isEmpty()) hand.Enter(typed.left(1));
    hand.Press(Qt::Key_Backspace);
  }
  for (int presses = 0; current_ == index && !box.IsEmpty() && presses <= 2 * length; ++presses) {
    hand.Press(box.Caret() > 0 ? Qt::Key_Backspace : Qt::Key_Delete);
  }
}

bool BoxAnswer::Retype(Hand& hand, int index, const QString& entry, bool erases) {
  if (!GoBackTo(hand, index)) return false;
  // Some who erase the box first press Delete, which erases the text shown as the one to replace; others put the
  // caret in it with a key, which ends its band, and a key that leads to another box sends them back again.
  const int erasing = erases ? hand.Choose(3) : -1;
  if (erasing == 0) hand.Press(Qt::Key_Delete);
  if (erasing == 1) PlaceCaretAndErase(hand, entry);
  if (current_ != index && !GoBackTo(hand, index)) return false;
  // The first character typed replaces the whole text; a pupil who erases it first takes one character at a time.
  if (erases && Box(index).Rules().MaxLength > 1) {
    for (qsizetype left = Box(index).Text().size(); left > 0; --left) hand.Erase();
  }
  Enter(hand, AsWritten(hand, entry));
  if (moved_on_from_ == index && hand.TabsAfterFullEntries() && !hand.PrefersMouse()) hand.Press(hand.ForwardKey());
  return true;
}

std::optional<Qt::Key> BoxAnswer::ArrowTo(int index) const {
  if (index == current_) return std::nullopt;
  for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
    if (BoxToward(current_, key) == index) return key;
  }
  return std::nullopt;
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
