#include "platform/memory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

namespace tf {
namespace {

long ResidentBytes() {
  long pages = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

void UseAndLetGo(size_t bytes) {
  void* block = std::malloc(bytes);
  std::memset(block, 1, bytes);
  // Or the compiler leaves out the block altogether.
  asm volatile("" : : "r"(block) : "memory");
  std::free(block);
}

// The way a piece of music decodes: a thread of its own makes a large block, lets it go, then makes a smaller one.
TEST(Memory, HandsBackALargeBlockThatAThreadLetGoAfterALargerOne) {
  HandLargeBlocksBack();
  const long before = ResidentBytes();
  std::thread([] {
    UseAndLetGo(28 << 20);
    UseAndLetGo(20 << 20);
  }).join();
  EXPECT_LT(ResidentBytes() - before, 8 << 20);
}

}  // namespace
}  // namespace tf
