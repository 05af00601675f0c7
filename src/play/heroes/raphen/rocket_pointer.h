#pragma once

#include "play/heroes/raphen/raphen_attack.h"
#include "play/projectiles/projectile.h"

namespace tf {

/// A rocket that curves to a point and bursts there. `Range` is the blast's radius.
class RocketPointer : public DamageArea {
 public:
  Template explosiveSource;
  /// Shifts its whole course, which is how it homes.
  Callback<Vec2()> offset;

  /// A positive curvature bends to the left.
  void Fire(Vec2 point, float curvature);

 private:
  void OnWake() override;
  void Explosive();

  DESCRIBE(RocketPointer, DamageArea, explosiveSource)
};

/// Raphen's hero talent: a fan of rockets at whatever the crossbow aims at.
class RocketPointer_Attack : public TalentWeapon<SuperCannonDatabase> {
 public:
  Template rocketPointerSource;
  Ref<Raphen_Attack> raphen_Attack;

  bool active() const override { return TalentWeapon::active() && raphen_Attack->target(); }
  Damager damager() override { return TalentWeapon::damager().Scaled(database->ratioDamage); }

 private:
  bool firesOnAnyTalent() const override { return true; }
  void Attack() override { Run(IEFire(raphen_Attack->target())); }
  Routine IEFire(Ref<SceneObject> target);

  DESCRIBE(RocketPointer_Attack, TalentWeapon<SuperCannonDatabase>, rocketPointerSource, raphen_Attack)
};

}  // namespace tf
