/*
 * Runs the damage and the picture of an arrow rain side by side. Each cycle hits whoever is in
 * range and drops five pooled arrows, whose random delays spread them over the cycle so that they
 * do not fall in one volley.
 */
#include "play/projectiles/bullet_rain.h"

#include "core/pools/pooling_manager.h"
#include "engine/content/register.h"
#include "engine/math/random.h"

namespace tf {
namespace {

constexpr float kCycleSeconds = 0.1F;
constexpr int kArrowsPerCycle = 5;
constexpr Vec2 kDropHeight{0, 4};

}  // namespace

REGISTER(BulletRain, ArrowArea);

Routine BulletRain::IEAction() {
  rangeObj->SetLocalScale(Range);
  for (float t = 0; t < duration; t += kCycleSeconds) {
    for (int i = 0; i < kArrowsPerCycle; ++i) DropArrow();
    // Targets are looked up afresh each cycle, so one who walks in is hurt from the next cycle on,
    // and one who leaves is spared.
    HitAll(FindTargets(), damager());
    co_await Seconds(kCycleSeconds);
  }
  Object().SetActive(false);
}

void BulletRain::DropArrow() const {
  const Vec2 direction = Direction(static_cast<float>(CosmeticRandom::Range(0, 360)));
  const Vec2 landing = Position() + direction * CosmeticRandom::Range(0.0F, Range) / 2.0F;
  if (auto* arrow = PoolingManager::GetObjectPooled<ArrowArea>(arrowSource, landing + kDropHeight)) {
    arrow->Fire(landing, CosmeticRandom::Range(0.0F, kCycleSeconds));
  }
}

void ArrowArea::Fire(Vec2 position, float delay) { Run(IEFireDelay(position, delay)); }

Routine ArrowArea::IEFireDelay(Vec2 position, float delay) {
  // The arrow must hang at its drop height until its delay is over.
  Get<PointerMovement>()->Stop();
  co_await Seconds(delay);
  Get<PointerMovement>()->SetDestination(position, {this, &ArrowArea::Land});
}

void ArrowArea::Land() const {
  ShowEffect(collisionSource, Position());
  Object().SetActive(false);
}

}  // namespace tf
