#pragma once

#include "core/catalogue/talents.h"
#include "play/weapons/talent_weapon.h"
#include "play/weapons/talents/searches.h"

namespace tf {

/// Hurts everything within a circle round the hero at each cooldown.
class Magnetic_Attack : public TalentWeapon<MagneticDatabase> {
 public:
  /// Drawn with radius 1; holds the two looks.
  Ref<SceneObject> magneticObj;
  Ref<SceneObject> magneticObjNormal;
  Ref<SceneObject> magneticObjSuper;
  Ref<Magnetic_FindTarget> findTarget;

  void Super(bool value) const;

 private:
  void OnStart() override;
  void OnLevelChanged() override;
  void Attack() override;

  DESCRIBE(Magnetic_Attack, TalentWeapon<MagneticDatabase>, magneticObj, magneticObjNormal, magneticObjSuper,
           findTarget)
};

/// Makes the particles of the system on its object hurt what they touch.
class SlashVortex : public Component {
 public:
  LayerMask layerTarget;
  Damager damager;

 private:
  void OnWake() override;

  DESCRIBE(SlashVortex, Component, layerTarget)
};

/// Shows its storm at each cooldown. The storm turns itself off.
class SlashVortex_Attack : public TalentWeapon<SlashVortexDatabase> {
 public:
  Ref<SceneObject> slashObj;
  Ref<SlashVortex> slashVortex;

  float timeAttack() const override { return timeAttackMultiply * Current(database->timeLoads); }

 private:
  void Attack() override;

  DESCRIBE(SlashVortex_Attack, TalentWeapon<SlashVortexDatabase>, slashObj, slashVortex)
};

/// Heals the hero at each cooldown. A new level does not cut the wait short.
class EnergyDrink_Attack : public TalentWeapon<EnergyDrinkDatabase> {
 public:
  /// Shown at each heal, and turns itself off.
  Ref<SceneObject> healObj;

  float timeAttack() const override { return timeAttackMultiply * Current(database->timeReloads); }

 private:
  void OnLevelChanged() override {}
  void Attack() override;

  DESCRIBE(EnergyDrink_Attack, TalentWeapon<EnergyDrinkDatabase>, healObj)
};

}  // namespace tf
