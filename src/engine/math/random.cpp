#include "engine/math/random.h"

#include <random>

namespace tf {
namespace {

// The standard fixes this generator's output but not that of its distributions, so ranges are cut by hand.
template <RandomUse kUse>
std::mt19937 generator;

constexpr int kFloatBits = 24;

}  // namespace

template <RandomUse kUse>
void RandomStream<kUse>::Seed(uint32_t seed) {
  std::seed_seq sequence{seed, static_cast<uint32_t>(kUse)};
  generator<kUse>.seed(sequence);
}

template <RandomUse kUse>
int RandomStream<kUse>::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>((generator<kUse>() * span) >> 32));
}

template <RandomUse kUse>
float RandomStream<kUse>::Range(float min, float max) {
  const float share = static_cast<float>(generator<kUse>() >> (32 - kFloatBits)) / ((1 << kFloatBits) - 1);
  return std::lerp(min, max, share);
}

template class RandomStream<RandomUse::rules>;
template class RandomStream<RandomUse::cosmetic>;

}  // namespace tf
