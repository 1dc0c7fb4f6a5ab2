#pragma once

#include <QString>

#include <utility>
#include <variant>

namespace quorvia {

// Why something could not be done, in words fit for a message box.
struct Failure {
  QString Reason;
};

// A value, or why there is none. Result<> is the outcome of work that yields no value: `return {};` is its success.
template <typename T = std::monostate>
class [[nodiscard]] Result {
 public:
  Result(T value = {}) : outcome_(std::move(value)) {}
  Result(Failure failure) : outcome_(std::move(failure)) {}

  explicit operator bool() const { return std::holds_alternative<T>(outcome_); }

  T& operator*() { return std::get<T>(outcome_); }
  const T& operator*() const { return std::get<T>(outcome_); }
  T* operator->() { return &**this; }
  const T* operator->() const { return &**this; }

  // Empty after a success.
  QString Reason() const { return *this ? QString() : std::get<Failure>(outcome_).Reason; }

 private:
  std::variant<T, Failure> outcome_;
};

}  // namespace quorvia
