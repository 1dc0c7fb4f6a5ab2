#pragma once

#include <QStringList>

#include "core/problem.h"

namespace quorvia {

// An equation with one unknown, and the calculation that finds it. Lists hold numbers and signs in turn.
struct Equation {
  static constexpr auto kUnknown = "?";

  explicit Equation(const Problem& problem);

  bool SubtractsTwice() const { return Working.size() > 3; }
  // The two places of Working whose numbers may be exchanged, if there are such.
  std::optional<std::pair<int, int>> Interchangeable() const;

  QString Letter;
  QStringList LeftSide;  // with kUnknown among its numbers
  QString RightSide;
  QStringList Working;
  QString Value;
};

}  // namespace quorvia
