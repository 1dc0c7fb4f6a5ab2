#pragma once

#include "teacher_input/checks/entries.h"

namespace quorvia::input {

// What the teacher gave for a map-scale problem: which distance is asked, the units as powers of ten of the
// millimetre (0 to 2 on the map, 3 or 6 on the ground), the scale 1 : n, and the distance that is given.
struct MapScaleEntries {
  Whole Question = 1;  // 1 the real distance is asked, 2 the distance on the map
  Whole MapUnit = 1;
  Whole RealUnit = 6;
  QString Scale;
  QString OnMap;  // given when the real distance is asked
  QString Real;   // given when the distance on the map is asked
};

// The distance that is worked out, as the panel shows it: the real one, or the one on the map.
struct MapScaleWorked {
  Whole Real = 0;
  ScaledDecimal OnMap;
};

// Works out the other distance exactly, or refuses: a scale of 0, a real distance that is no whole number, or one on
// the map with more than two decimals, is no problem.
MapScaleWorked CheckMapScale(const MapScaleEntries& entries);
// The check and the slots of the draft.
void CheckMapScaleDraft(const MapScaleEntries& entries, Whole solution_style, Problem& draft);

}  // namespace quorvia::input
