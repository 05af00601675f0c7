/*
 * Arms a pooled ring with the talent's size and lets one routine carry it through growth, an
 * optional shrinking and a fade, after which it switches itself off. It turns all the while, and
 * pushes what it strikes.
 */
#include "play/heroes/hadad/circle_lightning.h"

#include "engine/content/register.h"
#include "play/projectiles/arming.h"
#include "play/weapons/hero_find_target.h"

namespace tf {
namespace {

constexpr float kStepTime = 0.01F;
constexpr float kGrowthPerStep = 0.05F;
constexpr float kFadePerStep = 0.03F;

}  // namespace

void CircleLightning::OnUpdate() {
  Object().SetLocalRotation(Object().LocalRotation() + degreesPerSecond * Time::Delta());
}

void CircleLightning::OnStruck(Collider& target) {
  // The push is measured from the hero's position, not from the ring's own centre.
  Push(target, Normalized(target.Position() - HeroPosition(Position())) * kShotForce);
}

Routine CircleLightning::IEAction() {
  SceneObject& ring = Object();
  // An earlier use ended fully faded, so a reused ring has to be made visible again.
  SetAlpha(1);
  while (ring.LocalScale().x < size) {
    ring.SetLocalScale(ring.LocalScale() + kGrowthPerStep);
    co_await Seconds(kStepTime);
  }
  // A ring whose size is 1 or less skips this and goes straight to the fade.
  while (isMax && ring.LocalScale().x > 1) {
    ring.SetLocalScale(ring.LocalScale() - kGrowthPerStep);
    co_await Seconds(kStepTime);
  }
  for (float alpha = 1; alpha > 0;) {
    alpha -= kFadePerStep;
    // The fade takes 34 steps, and the last would reach about -0.02 without the clamp.
    SetAlpha(Clamp01(alpha));
    co_await Seconds(kStepTime);
  }
  ring.SetActive(false);
}

void CircleLightning::SetAlpha(float alpha) {
  particle1->startColor.a = alpha;
  particle2->startColor.a = alpha;
}

void CircleLightning_Attack::Attack() {
  auto* ring = Arm<CircleLightning>(cirlceLightningSource, Position(), damager(), layerTarget);
  if (!ring) return;
  ring->size = Current(database->sizes);
  ring->isMax = isSuper();
  ring->Action();
}

REGISTER(CircleLightning, CircleLightning_Attack);

}  // namespace tf
