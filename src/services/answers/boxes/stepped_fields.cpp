/*
 * Leaves judging and hinting to rows_, which is given the texts of all the boxes at once. The mark
 * or hint of one box can therefore change with the text of another. Box numbers must match the
 * places in rows_, so boxes are added in that order.
 */
#include "services/answers/boxes/stepped_fields.h"

namespace quorvia {

AnswerBox& SteppedFields::AddNext(Item& parent, const QSizeF& size, BoxRules rules, const BoxStyle& style) {
  // Replaces whatever entry the caller expected; Count() is still the index of the box about to be
  // added.
  rules.Expected = rows_.DefaultEntry(Count());
  return AddBox(parent, {{}, size}, std::move(rules), style);
}

QStringList SteppedFields::Texts() const {
  QStringList texts;
  for (int index = 0; index < Count(); ++index) texts.append(Box(index).Text());
  return texts;
}

bool SteppedFields::Mark() {
  const QStringList texts = Texts();
  const std::vector<bool> wrong = rows_.WrongBoxes(texts);
  const bool right = rows_.IsRight(texts);
  for (int index = 0; index < Count(); ++index) {
    AnswerBox& box = Box(index);
    const AnswerBox::State state = box.CurrentState();
    // Blame comes first, then a right whole, which recolours hinted boxes too; in an answer not
    // yet right, a hinted box keeps its colour unless it is blamed or empty.
    if (wrong[index]) {
      box.SetState(AnswerBox::State::Wrong);
    } else if (right) {
      box.SetState(AnswerBox::State::Right);
    } else if (keeps_marks_ && state == AnswerBox::State::Wrong) {
      // A mark may wait for the key that corrects its box, but never outlives an answer found right.
    } else if (box.IsEmpty()) {
      box.SetState(AnswerBox::State::Typed);
    } else if (state != AnswerBox::State::Hinted) {
      // What the check does not blame is right, and looks it, as in every other answer.
      box.SetState(AnswerBox::State::Right);
    }
  }
  return right;
}

bool SteppedFields::HasHint() const {
  // Once emptied, a hinted box may be hinted again.
  if (hints_once_ && Current().CurrentState() == AnswerBox::State::Hinted && !Current().IsEmpty()) return false;
  return !RightEntry(CurrentBox()).isEmpty();
}

void SteppedFields::Hint() {
  if (!HasHint()) return;
  if (leaves_right_boxes_ && rows_.HintLeavesAlone(CurrentBox(), Texts()))
    return SetCurrentBox(NextBoxIndex(CurrentBox()));
  Fields::Hint();
}

QString SteppedFields::SpoiledEntry(int index) const {
  const auto [row, column] = rows_.Place(index);
  const auto is_taken = [&](const QString& entry) {
    for (const StepForm& form : rows_.Row(row).Forms) {
      if (form.Entries[column] == entry) return true;
    }
    return false;
  };
  if (rows_.KindOf(index) == EntryKind::Sign) {
    for (const QChar sign : QStringView(u"+-x:<>=")) {
      if (!is_taken(sign) && Box(index).Accepted(sign)) return sign;
    }
  }
  const QString right = RightEntry(index);
  for (int digit = 1; digit < 10; ++digit) {
    QString entry = right;
    // From "39" come "30", "31" and so on; nine steps turn the last digit without reaching its own
    // value.
    entry.back() = QChar(u'0' + (entry.back().digitValue() + digit) % 10);
    if (entry.size() > 1 && entry.front() == u'0') entry.front() = u'1';
    if (!is_taken(entry)) return entry;
  }
  // All nine changed entries were taken, so the entry grows by a digit instead.
  return right + u'1';
}

}  // namespace quorvia
