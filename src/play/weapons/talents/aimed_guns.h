#pragma once

#include "core/catalogue/talents.h"
#include "play/combat/find_target.h"
#include "play/weapons/talent_weapon.h"

namespace tf {

/// The turning part of a gun. It holds on to one target for as long as its search accepts it.
struct GunMount {
  /// Drawn facing +y.
  Ref<SceneObject> body;
  Ref<SceneObject> posAttack;
  Ref<Area_FindTarget> findTarget;
  Ref<SceneObject> target;
  bool lookTarget = false;

  /// Turns for one frame towards the target as seen from `origin`, or else to the direction `rest`.
  void Aim(Vec2 origin, float range, Vec2 rest);
  bool IsOnTarget() const { return target && lookTarget; }

  DESCRIBE_FIELDS(GunMount, body, posAttack, findTarget)
};

// Both guns fire from the start of the run. A cooldown that ends while one is still turning is spent.

/// Fires a fan of missiles that explode where the target stood.
class Missile_Attack : public TalentWeapon<MissileDatabase> {
 public:
  Template bulletSource;
  GunMount mount;
  /// What it faces at rest.
  Ref<SceneObject> head;

  static constexpr float range() { return 6; }
  static constexpr float rangeExplosive() { return 1.5F; }
  float timeAttack() const override { return timeAttackMultiply; }
  bool active() const override { return true; }

 private:
  void OnUpdate() override;
  void Attack() override;

  DESCRIBE(Missile_Attack, TalentWeapon<MissileDatabase>, bulletSource, mount, head)
};

/// Fires one bullet along its barrel, through everything in the way.
class Penetrating_Attack : public TalentWeapon<PenetratingDatabase> {
 public:
  Template bulletSource;
  GunMount mount;
  /// At rest it points the same way as this.
  Ref<SceneObject> playerBody;
  /// Until the talent is chosen.
  float ratioDamage = 5;

  static constexpr float range() { return 7; }
  bool active() const override { return true; }
  SceneObject* targetCurrent() const { return mount.target; }
  void Fire();

 private:
  void OnUpdate() override;
  void Attack() override;

  DESCRIBE(Penetrating_Attack, TalentWeapon<PenetratingDatabase>, bulletSource, mount, playerBody, ratioDamage)
};

}  // namespace tf
