#include "exercises/measures/money/note_change.h"

#include <algorithm>
#include <bit>
#include <functional>

#include "core/number_text.h"
#include "generators/money/money_comparisons.h"

namespace quorvia {
namespace {

// How many of each note, the largest first, make the amount with the fewest notes.
std::vector<Whole> FewestNotes(Whole amount, const std::vector<Whole>& largest_first) {
  std::vector<Whole> counts;
  for (const Whole note : largest_first) {
    counts.push_back(amount / note);
    amount %= note;
  }
  return counts;
}

std::optional<Whole> CountIn(const QString& entry) {
  if (entry.isEmpty()) return 0;
  if (!IsNaturalNumber(entry)) return std::nullopt;
  return entry.toLongLong();
}

}  // namespace

std::optional<NoteChange> NoteChange::Of(const Problem& problem) {
  std::vector<Whole> notes = ChangeNotes(problem.UnitIndex, problem.ProblemOption);
  if (notes.empty()) return std::nullopt;
  std::ranges::reverse(notes);
  NoteChange change{.Amount = problem.ResultValue, .Notes = std::move(notes), .WantsFewest = WantsFewestNotes(problem)};
  change.Fewest = FewestNotes(change.Amount, change.Notes);
  return change;
}

bool NoteChange::IsCount(const QString& entry) { return CountIn(entry).has_value(); }

QString NoteChange::Question() const {
  QStringList values;
  for (auto note = Notes.rbegin(); note != Notes.rend(); ++note) values << QString("%1 đ").arg(*note);
  const QString last = values.takeLast();
  // Notes of any of the kinds, as many of each as the pupil likes.
  return QString("Mẹ của An có %1 đồng. Mẹ An cần đổi số tiền đó thành các tờ tiền loại %2 và %3. %4")
      .arg(Amount)
      .arg(values.join(", "), last)
      .arg(WantsFewest ? "Em hãy giúp mẹ của An đổi số tiền trên sao cho số tờ tiền đổi được là ít nhất."
                       : "Em hãy giúp mẹ của An đổi số tiền trên.");
}

std::vector<QStringList> NoteChange::NearestRightAnswers(const QStringList& entries) const {
  const int notes = static_cast<int>(Notes.size());
  const auto as_written = [&](const std::vector<Whole>& counts) {
    QStringList texts;
    for (int i = 0; i < notes; ++i) {
      const QString written = entries.value(i);
      texts.append(CountIn(written) == counts[i] ? written : QString::number(counts[i]));
    }
    return texts;
  };
  if (WantsFewest) return {as_written(Fewest)};
  // The counts of the notes in `changed` that make up `rest`, the earlier notes as many as can be; none where no
  // counts do.
  const std::function<bool(std::vector<int>::const_iterator, std::vector<int>::const_iterator, Whole,
                           std::vector<Whole>&)>
      make_up = [&](auto note, auto end, Whole rest, std::vector<Whole>& counts) {
        if (note == end) return rest == 0;
        for (Whole count = rest / Notes[*note]; count >= 0; --count) {
          counts[*note] = count;
          if (make_up(note + 1, end, rest - count * Notes[*note], counts)) return true;
        }
        return false;
      };
  std::vector<QStringList> nearest;
  // Sets of entries to change, the fewest first, each set in the order of its notes.
  for (int size = 0; size <= notes && nearest.empty(); ++size) {
    for (unsigned set = 0; set < (1u << notes); ++set) {
      if (std::popcount(set) != size) continue;
      std::vector<int> changed;
      std::vector<Whole> counts(notes);
      Whole rest = Amount;
      bool keeps = true;
      for (int i = 0; i < notes; ++i) {
        if (set & (1u << i)) {
          changed.push_back(i);
          continue;
        }
        const std::optional<Whole> count = CountIn(entries.value(i));
        keeps = keeps && count;
        if (count) counts[i] = *count, rest -= *count * Notes[i];
      }
      if (keeps && rest >= 0 && make_up(changed.cbegin(), changed.cend(), rest, counts)) {
        nearest.push_back(as_written(counts));
      }
    }
  }
  return nearest;
}

}  // namespace quorvia
