/*
 * Animates the material of a renderer: a routine sweeps a gleam from 0 towards 1 between waits,
 * and an update scrolls the offset.
 */
#include "core/widgets/material_parts.h"

#include "engine/content/register.h"
#include "engine/math/random.h"

namespace tf {
namespace {

constexpr int kShortestShineWait = 5;
constexpr int kShineWaitLimit = 10;
constexpr float kShinePerFrame = 0.04F;

}  // namespace

REGISTER(FreezeMaterial, Shiny, UpdateUV);

void Shiny::OnEnable() {
  // A routine left from an earlier enabling would write the same `shine` as the new one.
  StopRoutines();
  Run(IEShine());
}

Routine Shiny::IEShine() {
  while (true) {
    material().shine = 0;
    co_await RealSeconds(randomShine ? static_cast<float>(CosmeticRandom::Range(kShortestShineWait, kShineWaitLimit))
                                     : timeRepeat);
    // At `speedLight` 1 each frame adds 0.04, so a sweep takes about 25 frames.
    for (float light = 0; light < 1; light += speedLight * kShinePerFrame) {
      material().shine = light;
      co_await NextFrame();
    }
  }
}

void UpdateUV::OnUpdate() {
  // The picture wraps, so whole turns only cost precision.
  material().offset = glm::fract(material().offset + offset * (unTimeScale ? Time::kRealDelta : Time::Delta()));
}

}  // namespace tf
