/*
 * Judges and hints a calculation by comparing each row's cleaned texts with the row's forms, where
 * a form may require certain forms in the row above. MatchingForms finds the forms a row holds in
 * full, AllowedForms those it could still take, and FormOfRow picks one of them; all three work
 * upwards to row 0. Hints read a single form this way, while marking compares the texts with the
 * complete list from RightAnswers.
 */
#include "services/steps/stepped_rows.h"

#include <algorithm>
#include <functional>
#include <ranges>

#include "core/number_text.h"
#include "services/answers/nearest_answer.h"

namespace quorvia {
namespace {

// Only the first character decides: "12" is a number, while "+", "-5" and an empty entry are
// signs.
bool IsNumberEntry(const QString& entry) { return !entry.isEmpty() && entry.front().isDigit(); }

}  // namespace

StepRow& SteppedRows::AddRow(const std::vector<QStringList>& forms) {
  StepRow row;
  // The first form alone sets the row's size and kinds, so there must be at least one form, and
  // the others need as many entries in the same order of kinds.
  for (const QString& entry : forms.front()) {
    row.Kinds.push_back(IsNumberEntry(entry) ? EntryKind::Number : EntryKind::Sign);
  }
  for (const QStringList& form : forms) row.Forms.push_back({form, {}});
  return AddRow(std::move(row));
}

// The reference points into rows_, so adding another row may invalidate it.
StepRow& SteppedRows::AddRow(StepRow row) { return rows_.emplace_back(std::move(row)); }

int SteppedRows::BoxCount() const { return FirstBoxOf(RowCount()); }

int SteppedRows::FirstBoxOf(int row) const {
  int first = 0;
  for (int r = 0; r < row; ++r) first += rows_[r].Size();
  return first;
}

// Takes off whole rows until the box falls inside one: with rows of 3 and 5 boxes, box 4 is row 1,
// column 1. A box of BoxCount() or more would run past the last row.
std::pair<int, int> SteppedRows::Place(int box) const {
  int row = 0;
  while (box >= rows_[row].Size()) box -= rows_[row++].Size();
  return {row, box};
}

EntryKind SteppedRows::KindOf(int box) const {
  const auto [row, column] = Place(box);
  return rows_[row].Kinds[column];
}

QStringList SteppedRows::RowTexts(int row, const QStringList& texts) const {
  // A list shorter than the calculation is allowed; its missing boxes read as empty.
  QStringList row_texts = texts.mid(FirstBoxOf(row), rows_[row].Size());
  while (row_texts.size() < rows_[row].Size()) row_texts.append(QString());
  for (int column = 0; column < rows_[row].Size(); ++column) {
    QString& text = row_texts[column];
    text = text.trimmed();
    // "012" becomes "12" and "00" becomes "0", but "0,5" keeps its zero because no digit follows
    // it.
    if (rows_[row].TakesLeadingZeros && rows_[row].Kinds[column] == EntryKind::Number) {
      while (text.size() > 1 && text.front() == u'0' && text[1].isDigit()) text.remove(0, 1);
    }
  }
  return row_texts;
}

bool SteppedRows::Follows(const StepForm& form, const std::vector<int>& above) const {
  return form.Follows.empty() ||
         std::ranges::any_of(above, [&](int f) { return std::ranges::find(form.Follows, f) != form.Follows.end(); });
}

// Several forms can match at once, as when they share entries but follow different forms. If the
// row above matches nothing, only forms with an empty Follows can match here.
std::vector<int> SteppedRows::MatchingForms(int row, const QStringList& texts) const {
  const QStringList written = RowTexts(row, texts);
  const std::vector<int> above = row == 0 ? std::vector<int>{} : MatchingForms(row - 1, texts);
  std::vector<int> matching;
  for (int f = 0; f < static_cast<int>(rows_[row].Forms.size()); ++f) {
    const StepForm& form = rows_[row].Forms[f];
    if (form.Entries == written && (row == 0 || Follows(form, above))) matching.push_back(f);
  }
  return matching;
}

std::vector<int> SteppedRows::AllowedForms(int row, const QStringList& texts) const {
  std::vector<int> above;
  if (row > 0) {
    above = MatchingForms(row - 1, texts);
    // A row above that is unfinished or wrong still steers this one, through the form that a hint
    // would complete there.
    if (above.empty()) above = {FormOfRow(row - 1, texts)};
  }
  std::vector<int> allowed;
  for (int f = 0; f < static_cast<int>(rows_[row].Forms.size()); ++f) {
    if (row == 0 || Follows(rows_[row].Forms[f], above)) allowed.push_back(f);
  }
  // Keeps the result from ever being empty, since FormOfRow takes its front.
  if (allowed.empty()) allowed.push_back(0);
  return allowed;
}

int SteppedRows::FormOfRow(int row, const QStringList& texts) const {
  if (const std::vector<int> matching = MatchingForms(row, texts); !matching.empty()) return matching.front();
  const QStringList written = RowTexts(row, texts);
  const std::vector<int> allowed = AllowedForms(row, texts);
  int best = allowed.front();
  int best_agreement = 0;
  for (const int f : allowed) {
    const QStringList& entries = rows_[row].Forms[f].Entries;
    int agreement = 0;
    for (int column = 0; column < rows_[row].Size(); ++column)
      agreement += !written[column].isEmpty() && written[column] == entries[column];
    // Strictly greater, so a tie keeps the earlier form. With forms 3 + 4 and 4 + 3, a lone "+"
    // scores 1 in both and gives the first, while a lone "4" in front gives the second.
    if (agreement > best_agreement) {
      best = f;
      best_agreement = agreement;
    }
  }
  return best;
}

bool SteppedRows::IsRight(const QStringList& texts) const {
  // Every row has to be checked, since a form that follows any other matches even below a wrong
  // row.
  for (int row = 0; row < RowCount(); ++row) {
    if (MatchingForms(row, texts).empty()) return false;
  }
  return true;
}

std::vector<QStringList> SteppedRows::RightAnswers() const {
  std::vector<QStringList> answers;
  QStringList written;
  // Each form of a row after each form of the row above that it may follow.
  const std::function<void(int row, int above)> write = [&](int row, int above) {
    if (row == RowCount()) return answers.push_back(written);
    for (int f = 0; f < static_cast<int>(rows_[row].Forms.size()); ++f) {
      const StepForm& form = rows_[row].Forms[f];
      if (row > 0 && !Follows(form, {above})) continue;
      written.append(form.Entries);
      write(row + 1, f);
      // Takes this form's entries off again, so that the next form starts from the rows above
      // only.
      written.resize(written.size() - form.Entries.size());
    }
  };
  write(0, -1);
  return answers;
}

std::vector<bool> SteppedRows::WrongBoxes(const QStringList& texts) const {
  QStringList written;
  // The cleaned texts are compared, so stray spaces or accepted leading zeros mark no box.
  for (int row = 0; row < RowCount(); ++row) written.append(RowTexts(row, texts));
  if (IsRight(texts)) return std::vector<bool>(written.size());
  return BoxesOffNearest(RightAnswers(), written);
}

QString SteppedRows::HintFor(int box, const QStringList& texts) const {
  const auto [row, column] = Place(box);
  QStringList others = texts;
  while (others.size() < BoxCount()) others.append(QString());
  // The box's own text must not sway the choice of form: with 3 + 4 and 4 + 3, a lone "4" in the
  // first box would otherwise confirm itself, whereas the hint is "3".
  others[box].clear();
  return rows_[row].Forms[FormOfRow(row, others)].Entries[column];
}

bool SteppedRows::HintLeavesAlone(int box, const QStringList& texts) const {
  const auto [row, column] = Place(box);
  const StepRow& step = rows_[row];
  const QStringList written = RowTexts(row, texts);
  if (step.HintOnHeldEntry == HeldEntry::Rewritten || written[column].isEmpty() ||
      written[column] != HintFor(box, texts)) {
    return false;
  }
  if (step.HintOnHeldEntry == HeldEntry::Left) return true;
  const std::vector<int> allowed = AllowedForms(row, texts);
  const auto entry = [&](int f, int c) -> const QString& { return step.Forms[f].Entries[c]; };
  if (std::ranges::all_of(allowed, [&](int f) { return entry(f, column) == written[column]; })) return true;
  // Only boxes of the same kind count, so a missing sign does not unsettle a number. With 3 + 4
  // and 4 + 3, the first "3" is settled once the last box holds "4", but not while that is empty.
  return std::ranges::any_of(allowed, [&](int f) {
    for (int c = 0; c < step.Size(); ++c) {
      if (step.Kinds[c] == step.Kinds[column] && entry(f, c) != written[c]) return false;
    }
    return true;
  });
}

// With all boxes empty no form scores above 0, so each row falls back to its first allowed form.
QString SteppedRows::DefaultEntry(int box) const { return HintFor(box, QStringList(BoxCount())); }

int SteppedRows::LongestEntry(int box) const {
  const auto [row, column] = Place(box);
  qsizetype longest = 0;
  for (const StepForm& form : rows_[row].Forms) longest = std::max(longest, form.Entries[column].size());
  return static_cast<int>(longest);
}

}  // namespace quorvia
