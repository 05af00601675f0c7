#pragma once

#include "core/catalogue/hero_talents.h"
#include "play/heroes/hero_attack.h"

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

/// Fiden's hero talent: blasts under enemies picked at random from those in sight, no one twice in a volley.
class Burn_Attack : public TalentWeapon<BurnFidenDatabase> {
 public:
  Template burnSource;

  float timeAttack() const override;
  Damager damager() override { return TalentWeapon::damager().Scaled(database->ratioDamage); }

 private:
  bool firesOnAnyTalent() const override { return true; }
  void Attack() override { Run(IEFire()); }
  Routine IEFire();
  void Strike(Vec2 point);

  DESCRIBE(Burn_Attack, TalentWeapon<BurnFidenDatabase>, burnSource)
};

}  // namespace tf
