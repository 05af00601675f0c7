#include "play/heroes/hero_reborn.h"

#include "engine/content/register.h"
#include "engine/physics/physics.h"
#include "play/combat/hit.h"
#include "play/combat/object_init.h"
#include "play/run/camera_vibrate.h"

namespace tf {
namespace {

constexpr float kBlastRadius = 10;
constexpr float kBlastDamage = 5000;
constexpr float kBlastForce = 5000;
constexpr float kBlastShake = 1;

}  // namespace

void Hero_Reborn::Reborn() {
  Object().SetActive(true);
  Get<ObjectInit>()->InitObject();
  // This hero is about to be replaced, and would take the picture of the blast with it.
  rebornForceObj->SetParent(nullptr);
  rebornForceObj->SetPosition(Position());
  rebornForceObj->SetActive(true);
  CameraVibrate::Vibrate(kBlastShake);
  Blast();
}

void Hero_Reborn::Blast() {
  for (const Collider* victim : Physics::OverlapCircle(Position(), kBlastRadius, layerTarget)) {
    if (Hit(victim->Object(), {kBlastDamage, this})) {
      Push(*victim, Normalized(victim->Position() - Position()) * kBlastForce);
    } else {
      victim->Object().SetActive(false);
    }
  }
}

REGISTER(Hero_Reborn);

}  // namespace tf
