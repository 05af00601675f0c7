/*
 * Readies the beams on waking, then lets the animation lead the cast. Perform plays the state, the
 * state's event starts the routine, and the routine brings out the wheel and keeps the skilling
 * flag up for the time in the hero's record.
 */
#include "play/heroes/kanika/kanika_skill.h"

#include "engine/content/register.h"
#include "play/projectiles/laser.h"

namespace tf {

void RollBallLaserSkill::OnWake() {
  for (const SceneObject* ball : ballsList) {
    if (auto* laser = ball->GetInChildren<Laser>(Inactive::include)) laser->damager = {damage, this};
  }
}

void Kanika_Skill::OnWake() {
  Hero_Skill::OnWake();
  // The wheel may still be switched off at this point, so inactive beams are searched too.
  for (Laser* beam : parentLaserSkill->GetAllInChildren<Laser>(Inactive::include)) beam->layerTarget = layerTarget;
  skeletonAnimation->OnEventOf(stateAction, {this, [this] { Run(IEAction()); }});
}

Routine Kanika_Skill::IEAction() {
  animator->SetBool("isHide", false);
  parentLaserSkill->SetActive(true);
  SetIsSkilling(true);
  co_await Seconds(data->StatsAs<KanikaData>().timeMainSkill);
  SetIsSkilling(false);
  animator->SetBool("isHide", true);
}

REGISTER(RollBallLaserSkill, Kanika_Skill);

}  // namespace tf
