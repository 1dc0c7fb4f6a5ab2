#pragma once

#include <optional>

#include "core/number_text.h"

namespace quorvia {

// A four-function calculator that works in decimal, from left to right, with more digits than it shows.
class PocketCalculator {
 public:
  static constexpr int kShownDigits = 12;

  // What the display shows for one operation; none for an error.
  static std::optional<ScaledDecimal> ShownResult(Operation operation, ScaledDecimal a, ScaledDecimal b);

  // Switching on also clears everything.
  void SwitchOn() { *this = {}; }
  void SwitchOff() { state_ = State::Off; }
  // A digit or the comma.
  void Enter(QChar character);
  // Takes back the number being entered and keeps the calculation that waits for it.
  void ClearEntry();
  void Operate(Operation operation);
  void Equals();

  // Empty when switched off; "E" after a division by zero or a result too long to show.
  QString Display() const;
  std::optional<Operation> PendingOperation() const { return state_ == State::On ? pending_ : std::nullopt; }

 private:
  enum class State { On, Off, Error };

  State state_ = State::On;
  ScaledDecimal total_;
  std::optional<Operation> pending_;
  QString entry_;  // empty while the total shows
};

}  // namespace quorvia
