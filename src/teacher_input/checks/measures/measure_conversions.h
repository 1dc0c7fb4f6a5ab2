#pragma once

#include "generators/measures/units.h"
#include "teacher_input/checks/entries.h"

// The checks of a measure written in two units and of two measures compared, as a teacher sets them.
namespace quorvia::input {

struct ConversionEntries {
  MeasureKind Kind = MeasureKind::Length;
  int Level = 1;  // 1 whole numbers, 2 a decimal, 3 a quantity in two units
  int Side = 1;   // 1 the pupil writes the first quantity, on the right; 2 the second, on the left
  Whole First = 2;
  Whole Second = 1;
  bool Hectare = false;  // area unit 5 is written "ha"
  // The four boxes: the first quantity (count, and count of the second unit), the second (count, and count of the
  // first unit). Only those of the larger unit's side are read; the other side is worked out again.
  Entries Values;
};

// Writes the two equal quantities; the side that the teacher did not type is computed here.
void CheckConversion(const ConversionEntries& entries, Problem& draft);
// The quantity of the smaller unit that the typed side comes to, as the panel shows it; empty while it is unknown.
QString ComputedConversion(const ConversionEntries& entries);

struct MeasureComparisonEntries {
  MeasureKind Kind = MeasureKind::Length;
  int Level = 1;  // 1 a number in each unit, 3 counts of the larger and the smaller unit
  Whole First = 2;
  Whole Second = 1;
  bool HectareLitre = false;  // area unit 5 is written "ha", mass unit 3 "lít"
  Entries Values;             // as in the conversion
};

void CheckMeasureComparison(const MeasureComparisonEntries& entries, Problem& draft);

}  // namespace quorvia::input
