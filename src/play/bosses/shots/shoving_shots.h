#pragma once

#include <string>
#include <vector>
#include "engine/animation/skeleton.h"
#include "engine/content/template.h"
#include "play/projectiles/projectile.h"

namespace tf {

/// A straight shot that shoves every target on its way, cannot be shot down, and ends at a wall or with its flight.
class ShovingShot : public StraightShot {
 public:
  void OnTriggerEnter(Collider& other) override;

 protected:
  virtual void End() = 0;

 private:
  void OnStruck(Collider& target) override { PushAhead(target, kShotForce); }

  DESCRIBE(ShovingShot, StraightShot)
};

/// Once ended it is harmless and out of sight, and goes back to its pool a little later.
class BulletBoss2 : public ShovingShot {
 public:
  void Fire(Vec2 point);
  void DestroyBullet();
  void OnTriggerEnter(Collider& other) override;

 private:
  void End() override { DestroyBullet(); }
  Routine IELinger();

  bool ended = false;

  DESCRIBE(BulletBoss2, ShovingShot)
};

/// Ends by breaking open, while it flies on, and lets its enemies out at the event of `stateAttack`.
class BulletSpawner : public ShovingShot {
 public:
  std::string stateAttack = "hatch";
  std::vector<Template> listEnemySources;

  void Fire(Vec2 point);
  void Break();

 private:
  void OnWake() override;
  void End() override { Break(); }
  void Hatch();

  Ref<Skeleton> skeletonAnimation;

  DESCRIBE(BulletSpawner, ShovingShot, stateAttack)
};

}  // namespace tf
