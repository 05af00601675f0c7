#include "platform/memory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <thread>

#include "support/sanitizers.h"

namespace tf {
namespace {

void UseAndLetGo(size_t bytes) {
  void* block = std::malloc(bytes);
  std::memset(block, 1, bytes);
  // Or the compiler leaves out the block altogether.
  asm volatile("" : : "r"(block) : "memory");
  std::free(block);
}

// The way a piece of music decodes: a thread of its own makes a large block, lets it go, then makes a smaller one.
TEST(Memory, HandsBackALargeBlockThatAThreadLetGoAfterALargerOne) {
  SKIP_UNDER_THE_SANITIZERS();
  HandLargeBlocksBack();
  const double before = ResidentMb();
  std::thread([] {
    UseAndLetGo(28 << 20);
    UseAndLetGo(20 << 20);
  }).join();
  EXPECT_LT(ResidentMb() - before, 8);
}

}  // namespace
}  // namespace tf
