#pragma once

#include "play/combat/base_take_damage.h"

namespace tf {

class Hero_Immune;

/// What the hero's saved support team takes off every hit.
class Hero_TeamAbility : public Component {
 public:
  Ref<SceneObject> highlightObj;
  float percentageDamageResistance = 0;

 private:
  void OnStart() override;

  DESCRIBE(Hero_TeamAbility, Component, highlightObj)
};

/// The hero's intake: the immortal save, immunity, the team's resistance and the dodge, in that order.
class Hero_TakeDamage : public Base_TakeDamage {
 public:
  /// A test switch: ignores every hit.
  bool isUnDead = false;

  void TakeDamage(Damager damager) override;

 protected:
  void OnWake() override;

 private:
  bool Dodges(const Damager& damager) const;

  Ref<Hero_Immune> immune;
  Ref<Hero_TeamAbility> teamAbility;
  Layer layerBulletEnemy;
  /// The immortal save has been bought, and this hero object has yet to use it.
  bool canImmortal = false;

  DESCRIBE(Hero_TakeDamage, Base_TakeDamage)
};

/// The intake of a hero whom nothing touches while his skill runs, so that not even the immortal save is spent.
class SkillGuardedTakeDamage : public Hero_TakeDamage {
 public:
  void TakeDamage(Damager damager) override;

  DESCRIBE(SkillGuardedTakeDamage, Hero_TakeDamage)
};

/// Tells the player of every hit that reaches the hero.
class Hero_Hitted : public Component {
  void OnWake() override;

  DESCRIBE(Hero_Hitted, Component)
};

}  // namespace tf
