#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/ui/image.h"
#include "play/heroes/hero_skill.h"

namespace tf {

/// Rapid fire. The crossbow does the shooting; this keeps the time and shows what is left of it.
class Raphen_Skill : public Hero_Skill {
 public:
  Ref<SceneObject> loaderObj;
  Ref<Image> loader;

 private:
  void Perform() override { Restart(IEAction()); }
  void SetIsSkilling(bool value) override;
  Routine IEAction();

  DESCRIBE(Raphen_Skill, Hero_Skill, loaderObj, loader)
};

/// The drill on Raphen's nose: knocks back, stuns and grazes what its solid collider runs into.
class RaphenDrill : public Component, public IContactListener {
 public:
  float Dmg = 3;
  float force = 3;
  LayerMask layerTarget;

 private:
  void OnCollisionEnter(Collider& other) override;

  DESCRIBE(RaphenDrill, Component, Dmg, force, layerTarget)
};

}  // namespace tf
