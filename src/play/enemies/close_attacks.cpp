/*
 * Runs two attacks at close quarters. The melee enemy repeats its animation and strikes at the
 * event, with damage scaled once at the start. The bomber primes once, then hits, shows its blast
 * and destroys itself.
 */
#include "play/enemies/close_attacks.h"

#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "play/combat/hit.h"
#include "play/combat/object_init.h"
#include "play/enemies/aiming.h"
#include "play/enemies/enemy_scaling.h"
#include "play/projectiles/projectile.h"

namespace tf {

REGISTER(Enemy_AttackMelee, Enemy_Explosive_FindTarget, Enemy_Explosive);

namespace {

constexpr float kMeleeMix = 0.2F;
constexpr float kPrimingDistance = 3;
constexpr float kBlastRadius = 5;

}  // namespace

void Enemy_AttackMelee::OnWake() {
  // Victims are sought at the event, so one who has stepped out of the circle by then is spared.
  skeletonAnimation->OnEventOf(stateAttack, {this, [this] { HitAll(FindTargets(), {damageCurrent, this}); }});
}

void Enemy_AttackMelee::OnStart() { damageCurrent = ScaleSkillDamage(damage); }

void Enemy_AttackMelee::OnObjectInited() {
  Run(RepeatAttack(*skeletonAnimation, {.state = stateAttack, .track = 2, .mix = kMeleeMix, .rest = timeAttack}));
}

void Enemy_Explosive::OnUpdate() {
  // Once primed, it is not defused by the hero moving away.
  if (explosive || DistanceToHero(*this) >= kPrimingDistance) return;
  explosive = true;
  skeletonAnimation->PlayOnce(1, stateAttack);
  AudioManager::PlaySoundStatic("enemy_fuse");
}

void Enemy_Explosive::Attack() {
  auto* findTarget = Get<Enemy_Explosive_FindTarget>();
  findTarget->Range = kBlastRadius;
  HitAll(findTarget->FindTargets(), damager());
  ShowEffect(explosiveSource, Position(), kBlastRadius);
  // Comes last, since the search and the effect still need the bomber in place.
  Get<ObjectInit>()->DestroyObject();
}

}  // namespace tf
