#pragma once

#include "engine/animation/skeleton.h"
#include "engine/audio/audio_source.h"
#include "play/heroes/hero_skill.h"
#include "play/heroes/hero_take_damage.h"

namespace tf {

/// Raises the sword, whirls it through everything near for the skill's time, and lowers it.
class Andor_Skill : public Hero_Skill {
 public:
  std::string stateUp = "up";
  std::string stateRoll = "roll";
  std::string stateDown = "down";
  Ref<Skeleton> skeletonAnimation;
  /// Shown while he whirls.
  Ref<SceneObject> spinObj;
  Template effectHit;
  LayerMask layerTarget;

  bool IsRolling() const { return rolling.IsRunning(); }

 private:
  void Perform() override;
  void OnDisable() override { EndRoll(); }
  Routine IEAction();
  Routine IERoll();
  void EndRoll();

  RoutineHandle rolling;
  Playback skillSoundSource;

  DESCRIBE(Andor_Skill, Hero_Skill, stateUp, stateRoll, stateDown, skeletonAnimation, spinObj, effectHit, layerTarget)
};

class Andor_TakeDamage : public SkillGuardedTakeDamage {
  DESCRIBE(Andor_TakeDamage, SkillGuardedTakeDamage)
};

}  // namespace tf
