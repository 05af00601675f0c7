#include "play/heroes/kanika/kanika_attack.h"

#include "engine/content/register.h"
#include "play/projectiles/laser.h"

namespace tf {
namespace {

constexpr float kCooldown = 2;
constexpr int kMaxLasers = 3;
constexpr float kLaserGap = 0.1F;

}  // namespace

float Kanika_Attack::timeAttack() const { return timeAttackMultiply * kCooldown; }

void Kanika_Attack::Attack() {
  if (!IsSkilling()) attack = Run(IEFire());
}

Routine Kanika_Attack::IEFire() {
  const std::vector<SceneObject*> found = findTarget->FindTargets();
  const int count = std::min({Count(found), kMaxLasers, lazersParent->ChildCount()});
  const std::vector<Ref<SceneObject>> victims(found.begin(), found.begin() + count);
  for (int i = 0; i < count; ++i) {
    if (victims[i]) FireLaser(*lazersParent->Child(i), victims[i]->Position());
    co_await Seconds(kLaserGap);
  }
}

void Kanika_Attack::FireLaser(const SceneObject& emitter, Vec2 point) {
  Laser* laser = emitter.Child(0) ? emitter.Child(0)->Get<Laser>() : nullptr;
  if (!laser) return;
  laser->layerTarget = findTarget->layerTarget;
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
