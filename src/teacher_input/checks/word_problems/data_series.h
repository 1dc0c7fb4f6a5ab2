#pragma once

#include "generators/whole_range.h"
#include "teacher_input/checks/entries.h"

// The checks of a series of numbers about which one question is asked.
namespace quorvia::input {

inline constexpr Whole kMeanQuestion = 8;

struct SeriesEntries {
  QString Least;
  QString Largest;
  Whole Count = 2;
  Whole Question = 1;  // 1 to 8; 8 asks for the mean
  bool IsTyped = false;
  Entries Numbers;  // the first Count boxes, read while the series is typed
};

// The range of the numbers, as the random button also checks it.
WholeRange SeriesRange(const SeriesEntries& entries, const QString& too_narrow);
// Writes the range, the count, the question and its group, and the typed series, which the exercise draws otherwise.
void CheckDataSeries(const SeriesEntries& entries, Problem& draft);

}  // namespace quorvia::input
