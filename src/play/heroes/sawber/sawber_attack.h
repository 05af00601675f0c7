#pragma once

#include "core/catalogue/hero_talents.h"
#include "play/heroes/hero_attack.h"

namespace tf {

class Sawber_FindTarget : public Hero_FindTarget {
  DESCRIBE(Sawber_FindTarget, Hero_FindTarget)
};

/// Throws two returning saws ahead at each cooldown, enemy or no enemy, while the side blades grind all they touch.
class Sawber_Attack : public AnimatedAttack<SawberAttackDatabase> {
 public:
  Template sawSource;
  /// A point straight ahead.
  Ref<SceneObject> posAttack;
  Ref<Collider_FindTarget> leftFindTargets;
  Ref<Collider_FindTarget> rightFindTargets;

  float range() const override { return 5; }
  Damager damager() override { return AnimatedAttack::damager().Scaled(database->ratioDamage); }
  void OnObjectInited() override;

 private:
  void OnWake() override;
  void Strike() override;
  Routine TakeDamageArea();

  RoutineHandle sideBlades;

  DESCRIBE(Sawber_Attack, AnimatedAttack<SawberAttackDatabase>, sawSource, posAttack, leftFindTargets, rightFindTargets)
};

}  // namespace tf
