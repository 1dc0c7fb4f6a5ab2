#pragma once

#include "teacher_input/checks/entries.h"

// The checks of the figures whose area or volume the pupil counts in units.
namespace quorvia::input {

// A volume of 1 to 15 unit cubes.
void CheckVolume(const QString& volume, Problem& draft);
// An area of 5 to 20 unit squares on region picture 0 or 1.
void CheckArea(const QString& area, Whole picture, Problem& draft);

}  // namespace quorvia::input
