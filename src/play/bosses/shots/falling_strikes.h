#pragma once

#include "play/projectiles/projectile.h"

namespace tf {

/// A mark whose animation calls OffWarning, which brings a meteor down on `pos`.
class Boss10_SpawnMetoer : public Component {
 public:
  Template rocketSource;
  Damager damager;
  Vec2 pos;

  void OffWarning();

  DESCRIBE(Boss10_SpawnMetoer, Component, rocketSource, OffWarning)
};

/// Touches nothing on its way, and hurts a small circle where it lands.
class Boss10_Metoer : public DamageArea {
 public:
  Optional<Template> explosiveSource;

  float range() const override;
  /// `explosive` is called after the damage.
  void Fire(Vec2 position, float speed, Callback<> explosive = {});

  DESCRIBE(Boss10_Metoer, DamageArea, explosiveSource)
};

/// A mark whose animation calls OffWarning, which brings a rocket down on it.
class Boss6_RocketSpawn : public Component {
 public:
  Template rocketSource;

  void OffWarning();

  DESCRIBE(Boss6_RocketSpawn, Component, rocketSource, OffWarning)
};

/// Hurts what it falls through, then a wide circle where it lands. A wall sets it off without the blast.
class RoketBoss6 : public Base_FindTarget, public IContactListener {
 public:
  Optional<Template> explosiveSource;
  float damage = 0;

  float range() const override;
  void Fire(Vec2 target) { Run(IEFire(target)); }
  void Explosive();
  void OnTriggerEnter(Collider& other) override;

 private:
  void OnWake() override { pointerMovement = Get<PointerMovement>(); }
  // A move outlasts deactivation, and the next life begins by standing still.
  void OnDisable() override { pointerMovement->Stop(); }
  Routine IEFire(Vec2 target);
  void End();

  Ref<PointerMovement> pointerMovement;

  DESCRIBE(RoketBoss6, Base_FindTarget, explosiveSource, damage)
};

}  // namespace tf
