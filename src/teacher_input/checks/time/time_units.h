#pragma once

#include "core/time/time_units.h"
#include "teacher_input/checks/entries.h"

namespace quorvia::input {

// An amount of time to convert: the amount, or its big part, and the small part where the amount is given in both
// units (an empty entry where there is none). The big unit's limit bounds the amount, and a simple conversion to the
// big unit needs a whole number of big units, a compound one a remainder and at least one big unit.
void CheckTimeUnit(const Entries& entries, const TimeConversion& choices, Problem& draft);

}  // namespace quorvia::input
