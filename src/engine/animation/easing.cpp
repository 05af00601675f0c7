/*
 * Turns a share of elapsed time into an eased share; outQuad, outCubic and outBack mirror an in
 * curve by working on what is left, 1 - t.
 */
#include "engine/animation/easing.h"

#include "engine/math/numbers.h"

namespace tf {
namespace {

constexpr float kOvershoot = 1.7F;
constexpr float kBounces = 2.5F;

// Dips below zero until t passes 1.7 / 2.7, about 0.63: at 0.5 it gives 0.25 * (1.35 - 1.7) =
// -0.0875.
float InBack(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float left = 1 - t;
  switch (ease) {
    case Ease::linear: return t;
    case Ease::step: return 0;
    case Ease::smooth: return t * t * (3 - 2 * t);
    case Ease::inQuad: return t * t;
    case Ease::outQuad: return 1 - left * left;
    case Ease::inCubic: return t * t * t;
    case Ease::outCubic: return 1 - left * left * left;
    case Ease::inBack: return InBack(t);
    case Ease::outBack: return 1 - InBack(left);
    case Ease::outBounce: return 1 - std::abs(std::cos(t * kBounces * kPi)) * left * left;
  }
  return t;
}

}  // namespace tf
