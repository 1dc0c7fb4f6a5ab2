#include "services/steps/stepped_rows.h"

#include <algorithm>
#include <functional>
#include <ranges>

#include "core/number_text.h"

namespace quorvia {
namespace {

bool IsNumberEntry(const QString& entry) { return !entry.isEmpty() && entry.front().isDigit(); }

}  // namespace

StepRow& SteppedRows::AddRow(const std::vector<QStringList>& forms, RowBlame blame) {
  StepRow row{.Blame = blame};
  for (const QString& entry : forms.front()) {
    row.Kinds.push_back(IsNumberEntry(entry) ? EntryKind::Number : EntryKind::Sign);
  }
  for (const QStringList& form : forms) row.Forms.push_back({form, {}});
  return AddRow(std::move(row));
}

StepRow& SteppedRows::AddRow(StepRow row) { return rows_.emplace_back(std::move(row)); }

int SteppedRows::BoxCount() const { return FirstBoxOf(RowCount()); }

int SteppedRows::FirstBoxOf(int row) const {
  int first = 0;
  for (int r = 0; r < row; ++r) first += rows_[r].Size();
  return first;
}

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
  QStringList row_texts = texts.mid(FirstBoxOf(row), rows_[row].Size());
  while (row_texts.size() < rows_[row].Size()) row_texts.append(QString());
  for (int column = 0; column < rows_[row].Size(); ++column) {
    QString& text = row_texts[column];
    text = text.trimmed();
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
    if (above.empty()) above = {FormOfRow(row - 1, texts)};
  }
  std::vector<int> allowed;
  for (int f = 0; f < static_cast<int>(rows_[row].Forms.size()); ++f) {
    if (row == 0 || Follows(rows_[row].Forms[f], above)) allowed.push_back(f);
  }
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
    if (agreement > best_agreement) {
      best = f;
      best_agreement = agreement;
    }
  }
  return best;
}

bool SteppedRows::IsRight(const QStringList& texts) const {
  for (int row = 0; row < RowCount(); ++row) {
    if (MatchingForms(row, texts).empty()) return false;
  }
  return true;
}

bool SteppedRows::IsWellFormed(int box, const QString& text) const {
  const auto [row, column] = Place(box);
  if (rows_[row].Kinds[column] == EntryKind::Sign) return true;
  const QString trimmed = text.trimmed();
  return rows_[row].TakesLeadingZeros
             ? !trimmed.isEmpty() && std::ranges::all_of(trimmed, [](QChar c) { return c.isDigit(); })
             : IsNaturalNumber(trimmed);
}

std::vector<bool> SteppedRows::WrongBoxes(const QStringList& texts) const {
  std::vector<bool> wrong(BoxCount());
  std::vector<bool> is_ill_formed(RowCount());
  for (int box = 0; box < BoxCount(); ++box) {
    if (!IsWellFormed(box, texts.value(box))) wrong[box] = true, is_ill_formed[Place(box).first] = true;
  }
  // Beside a number that is not well formed the rows are not compared with their forms as a whole (where rows stand
  // apart, only the row that holds it is not): each entry of such a row is judged on its own.
  const bool compares_rows = rows_apart_ || std::ranges::none_of(is_ill_formed, std::identity{});

  for (int row = 0; row < RowCount(); ++row) {
    if (!MatchingForms(row, texts).empty()) continue;
    const StepRow& step = rows_[row];
    const QStringList written = RowTexts(row, texts);
    const int first = FirstBoxOf(row);
    const std::vector<int> candidates = AllowedForms(row, texts);
    if (!compares_rows || is_ill_formed[row]) {
      MarkStrays(step, written, candidates, {}, wrong.begin() + first);
      continue;
    }
    if (!step.Groups.empty()) {
      MarkGroups(step, written, candidates, wrong.begin() + first);
      continue;
    }
    const auto agrees = [&](int f, EntryKind kind) {
      for (int column = 0; column < step.Size(); ++column) {
        if (step.Kinds[column] == kind && step.Forms[f].Entries[column] != written[column]) return false;
      }
      return true;
    };

    // A sign that no form has there is wrong.
    bool has_wrong_sign = false;
    for (int column = 0; column < step.Size(); ++column) {
      if (step.Kinds[column] != EntryKind::Sign || written[column].isEmpty()) continue;
      wrong[first + column] =
          std::ranges::none_of(candidates, [&](int f) { return step.Forms[f].Entries[column] == written[column]; });
      has_wrong_sign |= wrong[first + column];
    }
    if (has_wrong_sign && step.WrongSignForms) {
      if (!MarkByWrongSign(step, written, wrong.begin() + first)) {
        MarkStrays(step, written, candidates, EntryKind::Number, wrong.begin() + first);
      }
      continue;
    }
    // Right numbers with a wrong or a missing sign: the sign alone is to blame. Under signs that forms have, the
    // numbers are compared with the forms of those signs.
    const bool signs_hold = !has_wrong_sign && std::ranges::none_of(std::views::iota(0, step.Size()), [&](int c) {
      return step.Kinds[c] == EntryKind::Sign && written[c].isEmpty();
    });
    if (!signs_hold && std::ranges::any_of(candidates, [&](int f) { return agrees(f, EntryKind::Number); })) continue;

    if (step.Blame == RowBlame::Nearest) {
      const auto agreement = [&](int f) {
        int count = 0;
        for (int column = 0; column < step.Size(); ++column) count += step.Forms[f].Entries[column] == written[column];
        return count;
      };
      const int nearest = *std::ranges::max_element(candidates, {}, agreement);  // the first of the nearest
      for (int column = 0; column < step.Size(); ++column) {
        if (step.Kinds[column] == EntryKind::Number) {
          wrong[first + column] = step.Forms[nearest].Entries[column] != written[column];
        }
      }
      continue;
    }

    std::vector<int> compared;
    std::ranges::copy_if(candidates, std::back_inserter(compared), [&](int f) { return agrees(f, EntryKind::Sign); });
    if (compared.empty()) compared = candidates;
    for (int column = 0; column < step.Size(); ++column) {
      if (step.Kinds[column] != EntryKind::Number) continue;
      wrong[first + column] = step.Blame == RowBlame::Numbers || compared.size() > 1 ||
                              step.Forms[compared.front()].Entries[column] != written[column];
    }
  }
  // A sign left out of a row that holds none of its forms is missing, and marked as a wrong one is, unless a form
  // leaves it out too.
  for (int row = 0; row < RowCount(); ++row) {
    if (!MatchingForms(row, texts).empty()) continue;
    const QStringList written = RowTexts(row, texts);
    const std::vector<int> candidates = AllowedForms(row, texts);
    for (int column = 0; column < rows_[row].Size(); ++column) {
      if (rows_[row].Kinds[column] != EntryKind::Sign || !written[column].isEmpty()) continue;
      wrong[FirstBoxOf(row) + column] =
          std::ranges::none_of(candidates, [&](int f) { return rows_[row].Forms[f].Entries[column].isEmpty(); });
    }
  }
  return wrong;
}

void SteppedRows::MarkStrays(const StepRow& step, const QStringList& written, const std::vector<int>& candidates,
                             std::optional<EntryKind> kind, std::vector<bool>::iterator wrong) const {
  for (int column = 0; column < step.Size(); ++column) {
    if (wrong[column] || written[column].isEmpty() || (kind && step.Kinds[column] != *kind)) continue;
    wrong[column] =
        std::ranges::none_of(candidates, [&](int f) { return step.Forms[f].Entries[column] == written[column]; });
  }
}

bool SteppedRows::MarkByWrongSign(const StepRow& step, const QStringList& written,
                                  std::vector<bool>::iterator wrong) const {
  const auto has_signs = [&](const StepForm& form, bool any) {
    for (int column = 0; column < step.Size(); ++column) {
      if (step.Kinds[column] == EntryKind::Sign && form.Entries[column] != (any ? kAnySign : written[column])) {
        return false;
      }
    }
    return true;
  };
  std::vector<const StepForm*> compared;
  for (const bool any : {false, true}) {
    for (const StepForm& form : *step.WrongSignForms) {
      if (has_signs(form, any)) compared.push_back(&form);
    }
    if (!compared.empty()) break;
  }
  const auto agrees = [&](const StepForm* form) {
    for (int column = 0; column < step.Size(); ++column) {
      if (step.Kinds[column] == EntryKind::Number && form->Entries[column] != written[column]) return false;
    }
    return true;
  };
  if (compared.empty()) return false;
  if (std::ranges::any_of(compared, agrees)) return true;
  for (int column = 0; column < step.Size(); ++column) {
    if (step.Kinds[column] != EntryKind::Number) continue;
    wrong[column] =
        step.Blame == RowBlame::Numbers || compared.size() > 1 || compared.front()->Entries[column] != written[column];
  }
  return true;
}

void SteppedRows::MarkGroups(const StepRow& step, const QStringList& written, const std::vector<int>& candidates,
                             std::vector<bool>::iterator wrong) const {
  const auto entry = [&](int f, int column) -> const QString& { return step.Forms[f].Entries[column]; };
  // Whether a form agrees with the part in every box, `except` aside.
  const auto agrees = [&](int f, const std::vector<int>& columns, int except) {
    return std::ranges::all_of(columns, [&](int c) { return c == except || entry(f, c) == written[c]; });
  };
  const auto in_no_form = [&](int column, const std::vector<int>& places) {
    return std::ranges::none_of(candidates, [&](int f) {
      return std::ranges::any_of(places, [&](int c) { return entry(f, c) == written[column]; });
    });
  };
  for (const BlameGroup& group : step.Groups) {
    const std::vector<int>& columns = group.Columns;
    if (std::ranges::any_of(candidates, [&](int f) { return agrees(f, columns, -1); })) continue;
    const auto mark = [&](const std::vector<int>& marked) {
      for (const int c : marked) wrong[c] = true;
    };
    switch (group.Blame) {
      case GroupBlame::EachBox:
        for (const int c : columns) wrong[c] = in_no_form(c, {c});
        break;
      case GroupBlame::Together:
        mark(columns);
        break;
      case GroupBlame::Strays:
        for (const int c : columns) wrong[c] = in_no_form(c, columns);
        break;
      case GroupBlame::Pair:
      case GroupBlame::BracketPair: {
        const int a = columns[0], b = columns[1];
        const QString &u = entry(0, a), &v = entry(0, b), &e1 = written[a], &e2 = written[b];
        const bool first_is_neither = e1 != u && e1 != v, second_is_neither = e2 != u && e2 != v;
        if (first_is_neither && e2 == (group.Blame == GroupBlame::Pair ? u : v)) {
          mark({a});
        } else if ((e1 == v && second_is_neither) || e1 == u) {
          mark({b});
        } else if (e2 == v) {
          mark({group.Blame == GroupBlame::Pair ? a : b});
        } else {
          mark(columns);
        }
        break;
      }
      case GroupBlame::OneBoxOff: {
        const auto alone = std::ranges::find_if(columns, [&](int c) {
          return std::ranges::any_of(candidates,
                                     [&](int f) { return agrees(f, columns, c) && entry(f, c) != written[c]; });
        });
        alone == columns.end() ? mark(columns) : mark({*alone});
        break;
      }
      case GroupBlame::FirstLeads: {
        const int lead = columns[0];
        std::vector<int> led;
        std::ranges::copy_if(candidates, std::back_inserter(led),
                             [&](int f) { return entry(f, lead) == written[lead]; });
        wrong[lead] = led.empty();
        for (const int c : columns | std::views::drop(1)) {
          wrong[c] = led.empty() ? in_no_form(c, {c})
                                 : std::ranges::none_of(led, [&](int f) { return entry(f, c) == written[c]; });
        }
        break;
      }
      case GroupBlame::BySign: {
        const bool sign_is_foreign =
            std::ranges::any_of(columns, [&](int c) { return step.Kinds[c] == EntryKind::Sign && in_no_form(c, {c}); });
        for (const int c : columns) wrong[c] = sign_is_foreign || step.Kinds[c] == EntryKind::Number;
        break;
      }
    }
  }
}

QString SteppedRows::HintFor(int box, const QStringList& texts) const {
  const auto [row, column] = Place(box);
  QStringList others = texts;
  while (others.size() < BoxCount()) others.append(QString());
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
  return std::ranges::any_of(allowed, [&](int f) {
    for (int c = 0; c < step.Size(); ++c) {
      if (step.Kinds[c] == step.Kinds[column] && entry(f, c) != written[c]) return false;
    }
    return true;
  });
}

QString SteppedRows::DefaultEntry(int box) const { return HintFor(box, QStringList(BoxCount())); }

int SteppedRows::LongestEntry(int box) const {
  const auto [row, column] = Place(box);
  qsizetype longest = 0;
  for (const StepForm& form : rows_[row].Forms) longest = std::max(longest, form.Entries[column].size());
  return static_cast<int>(longest);
}

}  // namespace quorvia
