/*
 * Shows what an enemy suffers through its skeleton's material. Freezes are counted, and while one
 * lasts the body is kinematic and the animation stands still in ice colours. Hits flash the same
 * added colour, so a flash gives way to the ice.
 */
#include "play/enemies/enemy_affect.h"

#include "engine/content/register.h"
#include "play/combat/base_take_damage.h"

namespace tf {

REGISTER(Enemy_Affect, Enemy_Hitted);

namespace {

constexpr Color kIceAdded{0, 1, 1, 1};
constexpr Color kIceTint{0, 0.64705884F, 1, 1};
constexpr Color kFlashAdded{0.4F, 0.4F, 0.4F, 0.4F};
constexpr float kFlashSeconds = 0.1F;
constexpr float kFlashRestSeconds = 0.1F;

}  // namespace

void Enemy_Affect::OnWake() {
  rig = Get<RigidBody>();
  data = Get<Base_Data>();
  skeletonAnimation = GetInChildren<Skeleton>();
}

void Enemy_Affect::Freeze(float time) {
  if (!canFreeze || !data->isLife()) return;
  SetCountFreeze(countFreeze + 1);
  // Freezes overlap by counting: one of 2 seconds, then one of 3 a second later, thaw at second 4,
  // when the count returns to 0.
  CallAfter(time, [this] { SetCountFreeze(countFreeze - 1); });
}

void Enemy_Affect::OnDisable() {
  if (!IsFreeze()) return;
  // Pending thaws must go before the reset, or they would later take the count below zero.
  CancelCalls();
  SetCountFreeze(0);
}

void Enemy_Affect::SetCountFreeze(int count) {
  countFreeze = count;
  if (rig) rig->SetKinematic(IsFreeze());
  if (!skeletonAnimation) return;
  skeletonAnimation->material.added = IsFreeze() ? kIceAdded : kBlack;
  skeletonAnimation->material.tint = IsFreeze() ? kIceTint : kWhite;
  skeletonAnimation->timeScale = IsFreeze() ? 0 : 1;
}

void Enemy_Hitted::OnWake() {
  affect = Get<Enemy_Affect>();
  ren = GetInChildren<Renderer>();
  Get<Base_TakeDamage>()->onHitted.Add(this, [this] {
    if (activate) Run(IEFlash());
  });
}

Routine Enemy_Hitted::IEFlash() {
  // Hits during the flash and the rest after it, 0.2 seconds together, start no second flash.
  activate = false;
  Light(true);
  co_await Seconds(kFlashSeconds);
  Light(false);
  co_await Seconds(kFlashRestSeconds);
  activate = true;
}

void Enemy_Hitted::Light(bool on) {
  // If a freeze begins in mid-flash, this check also keeps the flash's end from wiping the ice
  // colour.
  if (ren && !IsFrozen(affect)) ren->material.added = on ? kFlashAdded : kBlack;
}

}  // namespace tf
