#include "play/bosses/boss_attack_area.h"

#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "engine/math/random.h"
#include "play/combat/character_pointer_movement.h"
#include "play/combat/hit.h"
#include "play/enemies/aiming.h"
#include "play/projectiles/projectile.h"
#include "play/run/camera_vibrate.h"

namespace tf {

REGISTER(Boss1_AttackArea, Boss6_AttackArea, Boss7_AttackArea, Boss8_AttackArea, Boss11_AttackArea);

namespace {

constexpr float kDashRange = 3.5F;
constexpr float kDashShortestWait = 3;
constexpr float kDashLongestWait = 5;
constexpr float kDashWarningSeconds = 1.5F;
constexpr float kDashSpeedFactor = 8;
constexpr float kDashTurnRate = 5;
constexpr float kDashShake = 1;

constexpr float kWalkRange = 3;
constexpr float kWalkTurnRate = 3;
constexpr float kTooCloseToTurn = 0.1F;

}  // namespace

void Boss_AttackArea::OnWake() { skeletonAnimation->OnEventOf(stateAttack, {this, &Boss_AttackArea::Strike}); }

void Boss_AttackArea::Strike() { HitAll(FindTargets(), damager()); }

float Boss1_AttackArea::range() const { return kDashRange; }

float Boss1_AttackArea::Action() {
  StopRoutines();
  Run(IEAttack());
  return Random::Range(kDashShortestWait, kDashLongestWait);
}

void Boss1_AttackArea::OnObjectDestroyed() {
  rotate = false;
  warning.Hide();
}

Routine Boss1_AttackArea::IEAttack() {
  posMove = PointShortOf(Position(), HeroPosition(), Distance(Position(), posCheck()));
  warning.Show(warningObject, HeroPosition(), range());
  rotate = true;
  co_await Seconds(kDashWarningSeconds);
  rotate = false;
  AudioManager::PlaySoundStatic("boss1_attack1");
  skeletonAnimation->PlayOnce(1, stateAttack);
  auto* movement = Get<CharacterPointerMovement>();
  movement->SetDestination(posMove, {}, kDashSpeedFactor);
  co_await Until([movement] { return !movement->action(); });
  warning.Hide();
}

void Boss1_AttackArea::OnUpdate() {
  if (rotate) TurnTowards(*body, Normalized(posMove - Position()), kDashTurnRate);
}

void Boss1_AttackArea::Strike() {
  Boss_AttackArea::Strike();
  ShowEffect(landBrokenSource, posCheck(), range());
  CameraVibrate::Vibrate(kDashShake);
  AudioManager::PlaySoundStatic("boss1_attack2");
}

float Boss_WalkingAttackArea::range() const { return kWalkRange; }

float Boss_WalkingAttackArea::Action() {
  StopRoutines();
  Run(IEAttack());
  return wait;
}

Routine Boss_WalkingAttackArea::IEAttack() {
  action = true;
  co_await WalkUpToHero(*this);
  skeletonAnimation->PlayOnce(1, stateAttack);
  co_await Seconds(skeletonAnimation->Duration(stateAttack));
  action = false;
}

void Boss_WalkingAttackArea::OnUpdate() {
  if (action && DistanceToHero(*this) > kTooCloseToTurn) TurnTowards(*body, DirectionToHero(*this), kWalkTurnRate);
}

void Boss_WalkingAttackArea::Strike() {
  AudioManager::PlaySoundStatic(sound);
  Boss_AttackArea::Strike();
}

}  // namespace tf
