#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace tf {

/// Calls `work(index)` for each index below `count`, on all processors.
template <class Work>
void ParallelFor(std::size_t count, const Work& work) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::jthread> threads(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& thread : threads) {
    thread = std::jthread([&] {
      for (std::size_t index = next++; index < count; index = next++) work(index);
    });
  }
}

}  // namespace tf
