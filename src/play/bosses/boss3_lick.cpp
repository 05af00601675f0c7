/*
 * Closes in on the hero, then hits the targets found at each event of the lick animation.
 */
#include "play/bosses/boss3_lick.h"

#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "play/combat/hit.h"

namespace tf {
namespace {

constexpr float kReach = 4.5F;
constexpr float kLickingDistance = 2;

}  // namespace

REGISTER(Boss3_Lick);

float Boss3_Lick::range() const { return kReach; }

Routine Boss3_Lick::IEAction() {
  // Set before the walk so that the body already turns on the way; the base routine clears it.
  action = true;
  co_await WalkUpToHero(*this, kLickingDistance);
  co_await StrikeAttack::IEAction();
}

void Boss3_Lick::OnAttack() {
  AudioManager::PlaySoundStatic("boss3_attack1");
  HitAll(FindTargets(), damager());
}

}  // namespace tf
