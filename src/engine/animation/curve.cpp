/*
 * Evaluates a curve: the eased value between the keys around a progress, plus its wave.
 */
#include "engine/animation/curve.h"

#include "engine/math/numbers.h"

namespace tf {
namespace {

float Interpolate(const std::vector<Curve::Key>& keys, float progress) {
  if (keys.empty()) return 0;
  // Strictly later, so the division below never meets a zero stretch, and of keys at the same
  // progress the last one holds.
  const auto next = std::ranges::find_if(keys, [progress](const Curve::Key& key) { return key.progress > progress; });
  if (next == keys.begin()) return next->value;
  if (next == keys.end()) return keys.back().value;
  const Curve::Key& last = *std::prev(next);
  const float share = Eased(next->ease, (progress - last.progress) / (next->progress - last.progress));
  return last.value + (next->value - last.value) * share;
}

}  // namespace

float Curve::At(float progress) const {
  // Phase 0.25 at progress 0.9 gives 0.15. Without a phase, progress 1 stays 1 and reaches the
  // last key.
  if (phase != 0) progress += phase - std::floor(progress + phase);
  const float wave = amplitude == 0 ? 0 : amplitude * std::sin(2 * kPi * cycles * progress);
  return Interpolate(keys, progress) + wave;
}

}  // namespace tf
