#pragma once

#include "core/catalogue/hero_talents.h"
#include "play/heroes/hero_attack.h"
#include "play/weapons/strike_weapon.h"

namespace tf {

class Fiden_FindTarget : public Hero_FindTarget {
  DESCRIBE(Fiden_FindTarget, Hero_FindTarget)
};

/// A breath straight ahead that burns its area five times. Any enemy near sets it off, in front or not.
class Fiden_Attack : public AnimatedAttack<FidenAttackDatabase> {
 public:
  /// The flame's picture, which hides itself.
  Ref<SceneObject> fire;
  /// Grows with the talent.
  Ref<SceneObject> fireObject;
  Ref<Collider_FindTarget> findTargets;
  LayerMask layerTarget;

  float range() const override { return 5; }
  float timeAttack() const override;

 private:
  void OnWake() override;
  void OnUpdate() override { TrackTarget(); }
  void OnLevelChanged() override;
  void Attack() override;
  Routine IEFire();

  DESCRIBE(Fiden_Attack, AnimatedAttack<FidenAttackDatabase>, fire, fireObject, findTargets, layerTarget)
};

class Burn_FindTarget : public Screen_FindTarget {
  DESCRIBE(Burn_FindTarget, Screen_FindTarget)
};

/// Fiden's hero talent: fire that erupts under enemies.
class Burn_Attack : public StrikeWeapon<BurnFidenDatabase> {
 public:
  Template burnSource;

 private:
  int countAttack() const override { return Current(database->countBurns); }
  const Template& strikeSource() const override { return burnSource; }

  DESCRIBE(Burn_Attack, StrikeWeapon<BurnFidenDatabase>, burnSource)
};

}  // namespace tf
