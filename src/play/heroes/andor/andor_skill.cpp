/*
 * Runs the whirl as two routines: IEAction steps through raising, whirling and lowering the sword,
 * while IERoll deals the damage in between. EndRoll is the shared way out of the whirl, used at
 * its normal end, on a new start and on disabling.
 */
#include "play/heroes/andor/andor_skill.h"

#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "engine/physics/physics.h"
#include "play/combat/find_target.h"
#include "play/combat/hit.h"
#include "play/heroes/aim.h"

namespace tf {
namespace {

constexpr float kRollRadius = 3.5F;
constexpr float kRollDamageRatio = 2;
constexpr float kRollGap = 0.1F;

}  // namespace

void Andor_Skill::Perform() {
  // The roll is a routine of its own, so it is stopped here along with its sound before the
  // sequence starts over.
  EndRoll();
  Restart(IEAction());
}

Routine Andor_Skill::IEAction() {
  SetIsSkilling(true);
  skeletonAnimation->PlayOnce(kAttackTrack, stateUp);
  co_await Seconds(skeletonAnimation->Duration(stateUp));

  rolling = Run(IERoll());
  skillSoundSource = AudioManager::PlaySoundStatic("WHOOSH_Miss_mono");
  skeletonAnimation->Set(kAttackTrack, stateRoll, Loop::yes);
  spinObj->SetActive(true);
  co_await Seconds(data->StatsAs<AndorData>().timeMainSkill);

  // Damage ends before the sword comes down, so for that last animation IsSkilling still holds but
  // IsRolling does not.
  EndRoll();
  skeletonAnimation->PlayOnce(kAttackTrack, stateDown);
  co_await Seconds(skeletonAnimation->Duration(stateDown));
  SetIsSkilling(false);
}

Routine Andor_Skill::IERoll() {
  // Worked out once, so a change in damage during the whirl counts from the next one.
  Damager hit = damager().Scaled(kRollDamageRatio);
  hit.effect = effectHit;
  while (true) {
    for (const Collider* victim : Physics::OverlapCircle(Position(), kRollRadius, layerTarget)) {
      if (IsFairTarget(&victim->Object(), Position(), kRollRadius)) Hit(victim->Object(), hit);
    }
    co_await Seconds(kRollGap);
  }
}

void Andor_Skill::EndRoll() {
  rolling.Stop();
  skillSoundSource.Stop();
  spinObj->SetActive(false);
}

REGISTER(Andor_Skill, Andor_TakeDamage);

}  // namespace tf
