#include "platform/memory.h"

#include <malloc.h>

#include <fstream>
#include <string>
#include <string_view>

namespace tf {
namespace {

double StatusMb(std::string_view label) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != label) continue;
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

}  // namespace

// The C library places a block of more than the threshold in a mapping of its own, which it hands back when the block
// is let go; anything smaller comes from a heap, which gives back only what lies free at its top beyond the trim
// threshold. By default the library raises both thresholds to the size of the largest such mapping let go, up to 32 and
// 64 MB. A piece of music decodes to some 28 MB on a thread of its own, so once one had been let go, the next piece's
// growing buffers stayed in that thread's heap and the atlas pages read after it in the main heap, for the rest of the
// game: about 45 MB that nothing used. Fixed thresholds keep large blocks apart for good.
void HandLargeBlocksBack() {
  constexpr int kLargeBlock = 4 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
}

double ResidentMb() { return StatusMb("VmRSS:"); }

double PeakResidentMb() { return StatusMb("VmHWM:"); }

}  // namespace tf
