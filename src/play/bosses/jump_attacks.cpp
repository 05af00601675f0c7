/*
 * Two leaping attacks that share the marking, the time out of reach and the landing. IEAction
 * plays the states, but the blast comes from the event of stateDown, which calls Land. MarkLanding
 * has to run before the boss is moved to posJump, and the boss must stand there before
 * BossJumpAttack::Land, which breaks the ground at Position(), turns the collider back on and then
 * hits.
 */
#include "play/bosses/jump_attacks.h"

#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "play/combat/blood.h"
#include "play/combat/hit.h"
#include "play/run/camera_vibrate.h"

namespace tf {
namespace {

constexpr int kTrack = 2;
constexpr float kMix = 0.2F;
constexpr float kBlastRadius = 4.5F;
constexpr float kAirSeconds = 2;
constexpr float kShakeSeconds = 0.5F;

}  // namespace

REGISTER(Boss3_JumpAttack, Boss11_JumpAttack);

float BossJumpAttack::range() const { return kBlastRadius; }

void BossJumpAttack::OnWake() { skeletonAnimation->OnEventOf(stateDown, {this, &BossJumpAttack::Land}); }

void BossJumpAttack::ActiveCollision(bool value) {
  SetTouchable(value);
  shadowGameObject->SetActive(value);
}

void BossJumpAttack::SetTouchable(bool value) const {
  Get<Collider>()->SetEnabled(value);
  if (SceneObject* bar = Bar()) bar->SetActive(value);
}

void BossJumpAttack::MarkLanding() {
  posJump = HeroPosition();
  PoolingManager::GetObjectPooled(warningSource, posJump);
}

void BossJumpAttack::Land() {
  CameraVibrate::Vibrate(kShakeSeconds);
  PoolingManager::GetObjectPooled(landBreakGameObject, Position());
  ActiveCollision(true);
  HitAll(FindTargets(), damager());
}

Routine Boss3_JumpAttack::IEAction() {
  MarkLanding();
  // Held until the landing, or the boss would be seen on the ground while it is in the air.
  skeletonAnimation->Set(kTrack, stateUp, Loop::no);
  const float takeOff = skeletonAnimation->Duration(stateUp);
  co_await Seconds(takeOff);
  ActiveCollision(false);
  // The take-off is part of the two seconds: if it lasts 0.8, the drop starts 1.2 seconds later.
  co_await Seconds(kAirSeconds - takeOff);
  Object().SetPosition(posJump);
  skeletonAnimation->PlayOnce(kTrack, stateDown, kMix);
}

void Boss3_JumpAttack::Land() {
  BossJumpAttack::Land();
  AudioManager::PlaySoundStatic("boss3_attack3");
}

void Boss11_JumpAttack::OnWake() {
  // The base call adds the listener for stateDown, without which Land would not be called.
  BossJumpAttack::OnWake();
  skeletonAnimation->OnEventOf(stateUp, {this, [this] {
                                           shadowGameObject->SetActive(false);
                                           MarkLanding();
                                         }});
}

Routine Boss11_JumpAttack::IEAction() {
  action = true;
  skeletonAnimation->Set(kTrack, stateUp, Loop::no);
  // The shadow stays until the event of stateUp, so ActiveCollision would hide it too soon.
  SetTouchable(false);
  // Here the air time follows the take-off: 0.8 + 2 = 2.8 seconds.
  co_await Seconds(skeletonAnimation->Duration(stateUp) + kAirSeconds);
  co_await IEPlay(kTrack, stateDown, kMix);
  action = false;
}

SceneObject* Boss11_JumpAttack::Bar() const {
  // SetTouchable(false) switches the bar off, and it must still be found to be switched on again.
  const Blood* bar = GetInChildren<Blood>(Inactive::include);
  return bar ? &bar->Object() : nullptr;
}

void Boss11_JumpAttack::Land() {
  Object().SetPosition(posJump);
  BossJumpAttack::Land();
}

}  // namespace tf
