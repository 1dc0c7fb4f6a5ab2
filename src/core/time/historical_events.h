#pragma once

#include <vector>

#include "core/problem.h"

namespace quorvia {

enum class EventKind { History = 1, Invention = 2 };

// The events of the year problems. Each text ends with its year, and no two events of either kind share a year.
std::vector<DatedEvent> HistoricalEvents(EventKind kind);

}  // namespace quorvia
