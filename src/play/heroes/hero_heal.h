#pragma once

#include "core/save/ids.h"
#include "engine/scene/component.h"

namespace tf {

/// Gives the hero hit points back, and shows it.
class Hero_Heal : public Component {
 public:
  /// Shown at each heal; it hides itself.
  Ref<SceneObject> healObj;

  /// Does nothing for a hero that is down, or for a value that is not positive.
  void Heal(float value);

  DESCRIBE(Hero_Heal, Component, healObj)
};

/// Heals the hero when the heal talent is chosen.
class Hero_TalentHealCatcher : public Component {
  void OnStart() override;
  void OnTalentChanged(TalentID talentID);

  DESCRIBE(Hero_TalentHealCatcher, Component)
};

}  // namespace tf
