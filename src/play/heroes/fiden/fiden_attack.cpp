/*
 * Starts the flame and the burning together with the attack animation, without waiting for its
 * strike event. IEFire then burns the area in passes, and the skill shortens the cooldown between
 * breaths.
 */
#include "play/heroes/fiden/fiden_attack.h"

#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "play/combat/hit.h"

namespace tf {
namespace {

constexpr float kSkillCooldownFactor = 0.1F;
constexpr int kBreathPasses = 5;
constexpr float kBreathGap = 0.2F;

}  // namespace

float Fiden_Attack::timeAttack() const {
  // A cooldown of 2 seconds drops to 0.2 during the skill. A breath burns for about a second, so
  // several then run at once and their hits add up.
  return AnimatedAttack::timeAttack() * (IsSkilling() ? kSkillCooldownFactor : 1);
}

void Fiden_Attack::OnWake() {
  AnimatedAttack::OnWake();
  findTargets->layerTarget = layerTarget;
}

void Fiden_Attack::OnLevelChanged() {
  fireObject->SetLocalScale(Current(database->sizeBurn));
  AnimatedAttack::OnLevelChanged();
}

void Fiden_Attack::Attack() {
  if (!target()) return;
  AnimatedAttack::Attack();
  // Off first, so that a breath which overlaps the last starts the flame afresh.
  fire->SetActive(false);
  fire->SetActive(true);
  Run(IEFire());
}

Routine Fiden_Attack::IEFire() {
  AudioManager::PlaySoundStatic("BABY BREATHING FIRE 4");
  for (int pass = 0; pass < kBreathPasses; ++pass) {
    // The area is searched afresh at each pass, so an enemy that walks in late is still burnt.
    HitAll(findTargets->FindTargets(), damager());
    co_await Seconds(kBreathGap);
  }
}

REGISTER(Fiden_FindTarget, Fiden_Attack, Burn_FindTarget, Burn_Attack);

}  // namespace tf
