/*
 * Deals an enemy's contact damage on a timer. The damage is worked out at the start of each life;
 * OnUpdate then looks up, once a tick, what overlaps the collider and passes it to HitAll. The
 * attack animation is for show, as the hit does not wait for it.
 */
#include "play/enemies/enemy_collision_attack.h"

#include "core/catalogue/game_setup.h"
#include "core/catalogue/growth.h"
#include "engine/content/register.h"
#include "engine/physics/physics.h"
#include "play/combat/hit.h"
#include "play/enemies/enemy_scaling.h"

namespace tf {

REGISTER(Enemy_CollisionAttack);

namespace {

constexpr float kSharePerHit = 0.5F;
/// Normal mode goes easy on the first stages.
constexpr std::array kEarlyStageShares{0.2F, 0.3F, 0.4F, 0.5F, 0.6F, 0.7F, 0.8F, 0.9F};
constexpr float kAttackMix = 0.2F;

}  // namespace

void Enemy_CollisionAttack::OnWake() {
  skeletonAnimation = GetInChildren<Skeleton>();
  affect = Get<Enemy_Affect>();
  col = Get<Collider>();
}

void Enemy_CollisionAttack::OnObjectInited() {
  t = 0;
  Caculate();
}

void Enemy_CollisionAttack::Caculate() {
  const GameSetup& setup = GameSetup::Current();
  const int stage = setup.stageSelected;
  // The half goes with FindTargets, which lists a solid collider twice and a trigger once: of 10
  // damage a solid target takes 5 + 5, a trigger 5.
  damageCurrent = damage * Growth(ratioDamageWithStage, stage) * DifficultyFactor() * kSharePerHit;
  if (setup.gameMode == GameMode::normal && stage >= 1 && stage <= Count(kEarlyStageShares)) {
    damageCurrent *= kEarlyStageShares[stage - 1];
  }
  damageCurrent *= ShareLeftBy(GeneralUpgradeID::decreaseDamageCollisionWithEnemy);
}

std::vector<SceneObject*> Enemy_CollisionAttack::FindTargets() const {
  const std::vector<Collider*> touched = Physics::Overlap(*col, layerTarget);
  std::vector<SceneObject*> targets;
  targets.reserve(2 * touched.size());
  for (const Collider* other : touched) targets.push_back(&other->Object());
  for (const Collider* other : touched) {
    if (!other->IsTrigger()) targets.push_back(&other->Object());
  }
  return targets;
}

void Enemy_CollisionAttack::OnUpdate() {
  // Time counts on during a freeze, so a tick that fell due meanwhile strikes on the first update
  // after the thaw.
  if (t < timeAttack || IsFrozen(affect)) {
    t += Time::Delta();
    return;
  }
  t = 0;
  const std::vector<SceneObject*> targets = FindTargets();
  if (targets.empty()) return;
  if (skeletonAnimation) skeletonAnimation->PlayOnce(1, stateAttack, kAttackMix);
  HitAll(targets, damager());
}

}  // namespace tf
