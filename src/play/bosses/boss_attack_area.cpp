/*
 * Slams that hit the targets found round a centre in front of the boss. The dashing one replaces
 * the StrikeAttack routine: it aims at a marked spot, then starts the animation and the dash
 * together. The walking ones go up to the hero and then hand over to the StrikeAttack routine,
 * differing only in wait and sound.
 */
#include "play/bosses/boss_attack_area.h"

#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "play/combat/character_pointer_movement.h"
#include "play/combat/hit.h"
#include "play/projectiles/projectile.h"
#include "play/run/camera_vibrate.h"

namespace tf {

REGISTER(Boss1_AttackArea, Boss6_AttackArea, Boss7_AttackArea, Boss8_AttackArea, Boss11_AttackArea);

namespace {

constexpr float kDashRange = 3.5F;
constexpr ActionWait kDashWait{3, 5};
constexpr float kDashWarningSeconds = 1.5F;
constexpr float kDashSpeedFactor = 8;
constexpr float kDashTurnRate = 5;
constexpr float kDashShake = 1;

constexpr float kWalkRange = 3;

}  // namespace

void Boss_AttackArea::OnAttack() { HitAll(FindTargets(), damager()); }

Boss1_AttackArea::Boss1_AttackArea() : Boss_AttackArea(kDashWait) { turnRate = kDashTurnRate; }

float Boss1_AttackArea::range() const { return kDashRange; }

void Boss1_AttackArea::OnObjectDestroyed() {
  action = false;
  warning.Hide();
}

Routine Boss1_AttackArea::IEAction() {
  // Stops short by the distance from the boss to its slam centre, so that the centre lands on the
  // hero's spot. With the hero 10 away and the centre 2 ahead, the boss moves 8.
  posMove = PointShortOf(Position(), HeroPosition(), Distance(Position(), posCheck()));
  warning.Show(warningObject, HeroPosition(), range());
  action = true;
  co_await Seconds(kDashWarningSeconds);
  // Ends the turning before the dash, which keeps the heading it has reached.
  action = false;
  AudioManager::PlaySoundStatic("boss1_attack1");
  skeletonAnimation->PlayOnce(1, stateAttack);
  auto* movement = Get<CharacterPointerMovement>();
  movement->SetDestination(posMove, {}, kDashSpeedFactor);
  co_await Until([movement] { return !movement->action(); });
  warning.Hide();
}

void Boss1_AttackArea::OnAttack() {
  Boss_AttackArea::OnAttack();
  // The barrier may keep the dash from ever arriving.
  warning.Hide();
  ShowEffect(landBrokenSource, posCheck(), range());
  CameraVibrate::Vibrate(kDashShake);
  AudioManager::PlaySoundStatic("boss1_attack2");
}

float Boss_WalkingAttackArea::range() const { return kWalkRange; }

Routine Boss_WalkingAttackArea::IEAction() {
  // Set ahead of the walk so that the boss faces the hero throughout; StrikeAttack::IEAction
  // clears it after the slam.
  action = true;
  co_await WalkUpToHero(*this);
  co_await StrikeAttack::IEAction();
}

void Boss_WalkingAttackArea::OnAttack() {
  AudioManager::PlaySoundStatic(sound);
  Boss_AttackArea::OnAttack();
}

}  // namespace tf
