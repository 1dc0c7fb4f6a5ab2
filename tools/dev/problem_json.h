#pragma once

#include <QJsonObject>

#include "core/problem.h"

namespace quorvia::dev {

// Every slot under its own name.
QJsonObject ToJson(const Problem& problem);

}  // namespace quorvia::dev
