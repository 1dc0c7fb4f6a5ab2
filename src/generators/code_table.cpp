/*
 * Keeps two maps with the same keys, one from problem code to case and one to the place that added
 * it; both forms of Add end in the one that fills them.
 */
#include "generators/code_table.h"

namespace quorvia {

void CodeTable::Add(const QString& codes, Case make, SourcePlace where) {
  Add(
      codes, [make = std::move(make)](RunContext& context) { make(context.CurrentProblem, context.Random); }, where);
}

void CodeTable::Add(const QString& codes, const ContextCase& make, SourcePlace where) {
  for (const QString& code : codes.split(u' ', Qt::SkipEmptyParts)) {
    // emplace leaves an existing entry alone and reports it, so a repeated code ends the program
    // instead of replacing the earlier case.
    if (!cases_.emplace(code, make).second) qFatal("The problem code %s is added twice", qPrintable(code));
    places_.emplace(code, where);
  }
}

std::optional<SourcePlace> CodeTable::PlaceOf(const QString& code) const {
  const auto found = places_.find(code);
  return found == places_.end() ? std::nullopt : std::optional(found->second);
}

const CodeTable::ContextCase* CodeTable::Find(const QString& code) const {
  const auto found = cases_.find(code);
  return found == cases_.end() ? nullptr : &found->second;
}

QStringList CodeTable::Codes() const {
  QStringList codes;
  for (const auto& [code, make] : cases_) codes.append(code);
  return codes;
}

}  // namespace quorvia
