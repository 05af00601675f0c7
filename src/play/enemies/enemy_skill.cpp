/*
 * Drives special attacks: damage is scaled once at the start, and a routine plays the animation
 * whose events call Attack.
 */
#include "play/enemies/enemy_skill.h"

#include "play/enemies/enemy_scaling.h"

namespace tf {

Damager Enemy_Skill::damager() {
  // The upgrade is read at each attack, unlike the stage and difficulty, which OnStart fixes.
  return {damageCurrent * ShareLeftBy(GeneralUpgradeID::decreaseDamageRangeEnemy), this};
}

void Enemy_Skill::OnStart() { damageCurrent = ScaleSkillDamage(damage); }

void Enemy_AnimatedSkill::OnWake() {
  Enemy_Skill::OnWake();
  skeletonAnimation->OnEventOf(stateAttack, {this, &Enemy_AnimatedSkill::Attack});
}

void Enemy_AnimatedSkill::OnObjectInited() {
  Run(RepeatAttack(*skeletonAnimation, {.state = stateAttack, .mix = mix, .rest = timeAttack}));
}

// The skill that runs it sits on the rig's own enemy, so the rig outlives the routine.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Routine RepeatAttack(Skeleton& skeleton, AttackRhythm rhythm) {
  const Enemy_Affect* affect = skeleton.GetInParents<Enemy_Affect>();
  while (true) {
    // The rest comes first, so no enemy attacks as it appears. A rest of 10 and an animation of
    // 1.5 seconds make a period of 11.5.
    co_await Seconds(rhythm.rest);
    co_await Until([affect] { return !IsFrozen(affect); });
    skeleton.PlayOnce(rhythm.track, rhythm.state, rhythm.mix);
    co_await Seconds(skeleton.Duration(rhythm.state));
  }
}

}  // namespace tf
