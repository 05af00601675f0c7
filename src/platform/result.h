#pragma once

#include <string>
#include <utility>
#include <variant>

namespace tf {

/// Why something could not be done, in one line fit to show to the player.
struct Failure {
  std::string message;
};

/// A value, or the failure that stood in its way.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : outcome(std::move(value)) {}
  Result(Failure failure) : outcome(std::move(failure)) {}

  explicit operator bool() const { return outcome.index() == 0; }
  T& operator*() { return std::get<T>(outcome); }
  const T& operator*() const { return std::get<T>(outcome); }
  T* operator->() { return &**this; }
  const T* operator->() const { return &**this; }
  const Failure& failure() const { return std::get<Failure>(outcome); }

 private:
  std::variant<T, Failure> outcome;
};

}  // namespace tf
