/*
 * Runs a boss attack: Action starts the routine and returns the controller's wait, while OnUpdate
 * turns the body for as long as the routine keeps `action` set.
 */
#include "play/bosses/boss_attack.h"

#include "engine/math/random.h"

namespace tf {
namespace {

constexpr float kTooNearToAim = 0.1F;

}  // namespace

float BossAttack::Action() {
  // A routine left from an earlier start would otherwise clear `action` in the middle of this one.
  StopRoutines();
  Run(IEAction());
  return DrawWait();
}

float BossAttack::DrawWait() const {
  return wait.most > wait.least ? Random::Range(wait.least, wait.most) : wait.least;
}

Damager BossAttack::damager() { return {BossDamagerCaculate::GetValue(damage), this}; }

Routine BossAttack::IEPlay(int track, std::string state, float mix) {
  skeletonAnimation->PlayOnce(track, state, mix);
  co_await Seconds(skeletonAnimation->Duration(state));
}

void BossAttack::OnUpdate() {
  if (!action || !body) return;
  const Vec2 offset = Target() - Position();
  // An offset close to zero gives no steady direction to turn to.
  if (Length(offset) > kTooNearToAim) TurnTowards(*body, offset, turnRate);
}

Routine StrikeAttack::IEAction() {
  action = true;
  for (int i = 0; i < playing.times; ++i) co_await IEPlay(playing.track, stateAttack, playing.mix);
  action = false;
}

}  // namespace tf
