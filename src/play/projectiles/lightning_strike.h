#pragma once

#include "play/projectiles/projectile.h"

namespace tf {

/// A bolt, drawn 2.56 long on +x, from a fixed start to a moving target. Its looping animation calls TakeDamage, and at
/// each strike it jumps on to a target near it, or ends.
class LightningBolt : public DamageArea {
 public:
  /// The jumps that it may still make.
  int spread = 0;

  virtual void Fire(const SceneObject& from, SceneObject* to) { Attack(from.Position(), to); }
  void Attack(Vec2 from, SceneObject* to);
  void FollowTarget();
  /// Deals its strike.
  void TakeDamage();

  float range() const override;

 private:
  void OnUpdate() override { FollowTarget(); }
  virtual float height() const { return 1; }

  Vec2 root;
  Ref<SceneObject> target;

  DESCRIBE(LightningBolt, DamageArea, TakeDamage)
};

/// Always starts with three jumps.
class LightningStrike : public LightningBolt {
 public:
  void Fire(const SceneObject& from, SceneObject* to) override;

  DESCRIBE(LightningStrike, LightningBolt)
};

class LightningStrike_Hadad : public LightningBolt {
  float height() const override { return 2; }

  DESCRIBE(LightningStrike_Hadad, LightningBolt)
};

class LightningStrikeClound_Hadad : public LightningBolt {
  DESCRIBE(LightningStrikeClound_Hadad, LightningBolt)
};

}  // namespace tf
