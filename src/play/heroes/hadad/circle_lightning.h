#pragma once

#include "core/catalogue/hero_talents.h"
#include "engine/render/particle_system.h"
#include "play/projectiles/projectile.h"
#include "play/weapons/talent_weapon.h"

namespace tf {

/// A turning ring that grows and then fades. It hurts and pushes away what it reaches, and again what leaves it.
class CircleLightning : public Projectile {
 public:
  Ref<ParticleSystem> particle1;
  Ref<ParticleSystem> particle2;
  float degreesPerSecond = 60;
  /// The scale that it grows to.
  float size = 1;
  /// Shrinks back before it fades.
  bool isMax = false;

  void Action() { Run(IEAction()); }

 private:
  void OnUpdate() override;
  void OnTriggerExit(Collider& other) override { OnTriggerEnter(other); }
  void OnStruck(Collider& target) override;
  Routine IEAction();
  void SetAlpha(float alpha);

  DESCRIBE(CircleLightning, Projectile, particle1, particle2, degreesPerSecond)
};

/// Hadad's hero talent: one ring at each cooldown.
class CircleLightning_Attack : public TalentWeapon<CircleLightningHadadDatabase> {
 public:
  Template cirlceLightningSource;
  LayerMask layerTarget;

  Damager damager() override { return TalentWeapon::damager().Scaled(database->ratioDamage); }

 private:
  void Attack() override;

  DESCRIBE(CircleLightning_Attack, TalentWeapon<CircleLightningHadadDatabase>, cirlceLightningSource, layerTarget)
};

}  // namespace tf
