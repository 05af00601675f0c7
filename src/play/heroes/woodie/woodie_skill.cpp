/*
 * Plays a wind-up, loops the firing animation through a counted burst, then frees the animation
 * track. The skilling flag covers the whole of it, wind-up included. Each shot is a pooled object
 * that hurts once, when it is placed, and afterwards is only there to be seen.
 */
#include "play/heroes/woodie/woodie_skill.h"

#include "core/pools/pooling_manager.h"
#include "core/sound/audio_manager.h"
#include "core/widgets/game_object_activate.h"
#include "engine/content/register.h"
#include "play/combat/find_target.h"
#include "play/combat/hit.h"
#include "play/heroes/aim.h"

namespace tf {
namespace {

constexpr float kShotGap = 0.1F;
constexpr float kShotShownTime = 0.55F;

}  // namespace

Routine Woodie_Skill::IEAction() {
  SetIsSkilling(true);
  skeletonAnimation->Set(kOverTrack, stateUp, Loop::no);
  co_await Seconds(skeletonAnimation->Duration(stateUp));
  skeletonAnimation->Set(kOverTrack, stateSkill, Loop::yes);
  // The count sets the length of the burst: 10 shots take about a second after the wind-up.
  for (int i = 0; i < data->StatsAs<WoodieData>().countActiveMainSkill; ++i) {
    Fire();
    co_await Seconds(kShotGap);
  }
  skeletonAnimation->SetEmpty(kOverTrack);
  SetIsSkilling(false);
}

void Woodie_Skill::Fire() {
  AudioManager::PlaySoundStatic("gun_rifle_shot_01");
  SceneObject* shot = PoolingManager::GetObjectPooled(skillSource, posAttack->Position());
  if (!shot) return;
  // Must precede the search below, or the hit area would still lie the way an earlier shot
  // pointed.
  shot->SetRotation(posAttack->Rotation());
  // An area that is switched off is found too. Without one the shot still shows but hurts nothing.
  if (auto* area = shot->GetInChildren<Collider_FindTarget>(Inactive::include)) {
    area->layerTarget = layerTarget;
    HitAll(area->FindTargets(), damager());
  }
  GameExtension::SetOff(*shot, kShotShownTime);
}

REGISTER(Woodie_Skill);

}  // namespace tf
