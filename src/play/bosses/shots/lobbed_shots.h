#pragma once

#include "play/projectiles/bullet_curve.h"

namespace tf {

/// Flies to a point, bursts there, and leaves a pool of poison as wide as its blast.
class Boss2_BulletPoison : public DamageArea {
 public:
  Optional<Template> explosiveSource;
  Template poisonSource;

  void Fire(Vec2 point);

 private:
  void Burst();

  DESCRIBE(Boss2_BulletPoison, DamageArea, explosiveSource, poisonSource)
};

/// A curving missile that also bursts on the first target it touches, and harmlessly at a wall.
class BulletCurve_Boss10 : public BulletCurve, public IContactListener {
 public:
  void OnTriggerEnter(Collider& other) override;

  DESCRIBE(BulletCurve_Boss10, BulletCurve)
};

}  // namespace tf
