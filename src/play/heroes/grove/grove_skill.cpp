/*
 * Plays the skill animation, whose event starts the timed part. That part switches the vines'
 * object on and off, and the vines hit their area for as long as they are on.
 */
#include "play/heroes/grove/grove_skill.h"

#include "engine/content/register.h"
#include "play/combat/find_target.h"
#include "play/combat/hit.h"
#include "play/heroes/aim.h"

namespace tf {
namespace {

constexpr float kVineGap = 0.1F;

}  // namespace

Routine ThornVines::IEAction() {
  auto* findTargets = Get<Collider_FindTarget>();
  findTargets->layerTarget = layerTargets;
  while (true) {
    HitAll(findTargets->FindTargets(), damager);
    co_await Seconds(kVineGap);
  }
}

void Grove_Skill::OnWake() {
  Hero_Skill::OnWake();
  // Handed over once; the vines pass it to their own search each time their routine starts.
  thornVineObj->Get<ThornVines>()->layerTargets = layerTarget;
  skeletonAnimation->OnEventOf(stateAction, {this, [this] { Run(IEAction()); }});
}

void Grove_Skill::Perform() { skeletonAnimation->PlayOnce(kOverTrack, stateAction); }

void Grove_Skill::SetIsSkilling(bool value) {
  Hero_Skill::SetIsSkilling(value);
  // Tied to the flag, so whatever ends the skill through this call also takes the vines away.
  thornVineObj->SetActive(value);
}

Routine Grove_Skill::IEAction() {
  // Must come before the vines are switched on, since that starts the routine which reads it.
  thornVineObj->Get<ThornVines>()->damager = damager();
  SetIsSkilling(true);
  co_await Seconds(data->StatsAs<GroveData>().timeMainSkill);
  SetIsSkilling(false);
}

REGISTER(ThornVines, Grove_Skill, Grove_TakeDamage);

}  // namespace tf
