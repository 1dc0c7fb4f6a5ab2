/*
 * Turns one row of codes into a table case for each code, with the selectors worked out for that
 * code.
 */
#include "generators/selectors/selector.h"

namespace quorvia {
namespace {

// Works on a copy, since each code needs its own values: InTurn(kKind, {1, 2, 3}) becomes
// Fixed(kKind, 2) at position 1. A wrong number of values ends the program while the table is
// built.
std::vector<Selector> SelectorsOfCode(std::vector<Selector> selectors, const QStringList& codes, qsizetype position) {
  for (Selector& selector : selectors) {
    if (selector.ByCode.empty()) continue;
    if (std::ssize(selector.ByCode) != codes.size()) qFatal("The row of %s needs a value a code", qPrintable(codes[0]));
    selector = Fixed(selector.Slot, selector.ByCode[position]);
  }
  return selectors;
}

}  // namespace

void AddWithSelectors(CodeTable& table, const QString& codes, const std::vector<Selector>& selectors,
                      const CodeTable::Case& make, SourcePlace where) {
  const QStringList row = codes.split(u' ', Qt::SkipEmptyParts);
  for (qsizetype position = 0; position < row.size(); ++position) {
    table.Add(
        row[position],
        [own = SelectorsOfCode(selectors, row, position), make](Problem& problem, RandomSource& random) {
          for (const Selector& selector : own)
            problem.*selector.Slot = random.RandomBetween(selector.Low, selector.High);
          // Runs last, so it can read the slots just set.
          if (make) make(problem, random);
        },
        where);
  }
}

}  // namespace quorvia
