/*
 * Closes a file or socket when its holder goes; a move hands the number on and leaves -1, which is
 * not closed.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace tf {

/// Owns an open file or socket.
class Descriptor {
 public:
  explicit Descriptor(int number) : number(number) {}
  Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
  // Deleted, so that no assignment can overwrite a number still open.
  Descriptor& operator=(Descriptor&&) = delete;
  ~Descriptor() {
    if (*this) close(number);
  }

  explicit operator bool() const { return number >= 0; }
  int get() const { return number; }

 private:
  int number;
};

}  // namespace tf
