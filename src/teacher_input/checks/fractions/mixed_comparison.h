#pragma once

#include "teacher_input/checks/entries.h"

namespace quorvia::input {

// Two mixed numbers to compare, each as its whole part, numerator and denominator. A numerator may equal its
// denominator, and may be 0.
void CheckMixedNumbersToCompare(const Entries& entries, Problem& draft);

}  // namespace quorvia::input
