#pragma once

#include "core/catalogue/talents.h"
#include "engine/render/camera.h"
#include "play/projectiles/projectile.h"
#include "play/weapons/talent_weapon.h"

namespace tf {

/// Bounces off the edges of the screen, piercing all it meets, until its lifetime is over.
class Drill : public Projectile {
 public:
  float speed = 2;
  float timeLife = 0;

  void Fire(Vec2 heading);
  void SetDirection(Vec2 heading);
  void DestroyDrill() { Object().SetActive(false); }

 private:
  void OnStart() override;
  void OnUpdate() override;

  Vec2 direction;
  Ref<Camera> camView;

  DESCRIBE(Drill, Projectile, speed)
};

/// Sends all its drills off at once, each its own way.
class DrillShot_Attack : public TalentWeapon<DrillShotDatabase> {
 public:
  Template drillSourceNormal;
  Template drillSourceSuper;

 private:
  void Attack() override;

  DESCRIBE(DrillShot_Attack, TalentWeapon<DrillShotDatabase>, drillSourceNormal, drillSourceSuper)
};

}  // namespace tf
