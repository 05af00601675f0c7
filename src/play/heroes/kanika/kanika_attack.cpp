/*
 * Fires the volley and aims its beams. An attack takes the targets found at that moment and starts
 * a routine that gives each beam an emitter and a point; the routine's handle also tells the
 * spinning ball when to hold still.
 */
#include "play/heroes/kanika/kanika_attack.h"

#include "engine/content/register.h"
#include "play/projectiles/laser.h"
#include "play/weapons/burst.h"

namespace tf {
namespace {

constexpr float kCooldown = 2;
constexpr int kMaxLasers = 3;

}  // namespace

float Kanika_Attack::timeAttack() const { return timeAttackMultiply * kCooldown; }

void Kanika_Attack::Attack() {
  if (IsSkilling()) return;
  const auto fire = [this](int i, Vec2 point) { FireLaser(*lazersParent->Child(i), point); };
  // Capped by the emitters present, so with two of them no third child is asked for.
  attack = Run(FireInTurn(findTarget->FindTargets(), std::min(kMaxLasers, lazersParent->ChildCount()), fire));
}

void Kanika_Attack::FireLaser(const SceneObject& emitter, Vec2 point) {
  Laser* laser = emitter.Child(0) ? emitter.Child(0)->Get<Laser>() : nullptr;
  if (!laser) return;
  laser->layerTarget = findTarget->layerTarget;
  // Damage, layers and size are set anew at each shot, before the beam is switched on, so a change
  // of talent level shows in the next one.
  laser->damager = damager();
  SceneObject& beam = laser->Object();
  beam.SetLocalScale(Current(database->sizes, 1.0F));
  beam.SetRotation(Quaternion2D::FromToRotation(kUp, point - emitter.Position()));
  beam.SetActive(true);
}

void RollBallLaser::OnUpdate() {
  if (!attack->isAttacking()) Object().SetLocalRotation(Object().LocalRotation() + degreesPerSecond * Time::Delta());
}

REGISTER(Kanika_FindTarget, Kanika_Attack, Kanika_VortexLaser_Attack, RollBallLaser);

}  // namespace tf
