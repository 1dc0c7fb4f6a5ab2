#pragma once

#include <QStringList>

#include <optional>
#include <vector>

#include "core/problem.h"

namespace quorvia {

// An amount of money changed into notes of a set, of which the pupil writes how many of each, the largest note first.
// Under the first rule any counts with the right total are right; under the second each count must be that of the
// fewest notes.
struct NoteChange {
  Whole Amount = 0;
  std::vector<Whole> Notes;   // the largest first
  std::vector<Whole> Fewest;  // how many of each note make the amount with the fewest notes
  bool WantsFewest = false;

  // The amount is the problem's ResultValue, the notes those of level UnitIndex and set ProblemOption, each 1 to 3.
  // None for a level or set without notes.
  static std::optional<NoteChange> Of(const Problem& problem);

  QString Question() const;
  // Whether an entry holds a count: empty, which counts 0, or a number written without a leading zero.
  static bool IsCount(const QString& entry);
  // The right answers nearest to the entries, as the texts of their boxes: under the first rule those that keep the
  // most entries as they stand, for each set of entries changed the first counts that make the amount; under the
  // second the fewest notes. An entry kept stands as it was written.
  std::vector<QStringList> NearestRightAnswers(const QStringList& entries) const;
};

}  // namespace quorvia
