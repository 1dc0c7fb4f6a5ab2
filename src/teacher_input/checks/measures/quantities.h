#pragma once

#include "generators/measures/units.h"
#include "teacher_input/checks/entries.h"

// The check of the measures that a teacher sets for calculation in columns and in one line.
namespace quorvia::input {

struct QuantityEntries {
  MeasureKind Kind = MeasureKind::Length;
  Whole Unit = 0;  // the larger unit
  bool HectareLitre = false;
  Operation Sign = Operation::Add;
  bool TwoUnits = false;  // a larger and a smaller unit, or the larger alone
  bool Carries = false;
  Whole Limit = 100;     // of the larger unit's count, by the grade or, where they are larger, the item's draws
  Whole MostFactor = 9;  // of a product or a quotient, 9 or the largest that the item draws
  // A, a, B, b for a sum or a difference; A, a, n for a product or a quotient. A smaller part is empty where it is not
  // asked for.
  Entries Values;
};

// Writes the quantities, the operation and the normalised answer.
void CheckQuantities(const QuantityEntries& entries, Problem& draft);

}  // namespace quorvia::input
