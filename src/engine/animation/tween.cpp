#include "engine/animation/tween.h"

#include "engine/scene/time.h"

namespace tf {
namespace {

// Keeps the rounding of summed frame times from costing a further frame.
constexpr float kTolerance = 1e-4F;

Routine IETween(float seconds, Ease ease, bool realTime, std::function<void(float)> apply) {
  for (float elapsed = 0; elapsed + kTolerance < seconds; elapsed += realTime ? Time::kRealDelta : Time::Delta()) {
    apply(Eased(ease, elapsed / seconds));
    co_await NextFrame();
  }
  apply(1);
}

}  // namespace

Routine Tween(float seconds, Ease ease, std::function<void(float)> apply) {
  return IETween(seconds, ease, false, std::move(apply));
}

Routine RealTween(float seconds, Ease ease, std::function<void(float)> apply) {
  return IETween(seconds, ease, true, std::move(apply));
}

}  // namespace tf
