#pragma once

#include <chrono>
#include <ctime>

#include "platform/memory.h"

namespace tf {

/// The time since it was made.
class Stopwatch {
 public:
  double WallMs() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall).count();
  }
  /// Of all this program's threads. It leaves out the turns that other programs had meanwhile.
  double ProcessorMs() const { return 1000.0 * static_cast<double>(std::clock() - processor) / CLOCKS_PER_SEC; }

 private:
  std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
  std::clock_t processor = std::clock();
};

}  // namespace tf
