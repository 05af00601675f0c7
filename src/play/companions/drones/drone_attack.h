#pragma once

#include <string>

#include "engine/animation/skeleton.h"
#include "play/combat/damager.h"
#include "play/companions/drones/drone.h"

namespace tf {

/// Plays its attack animation at a steady pace while an enemy is in range, and fires at the animation's event.
class Drone_Attack : public Component, public IObjectInit {
 public:
  /// The part that turns; its up axis aims.
  Ref<SceneObject> body;
  Ref<Skeleton> skeletonAnimation;
  std::string stateAttack = "attack";

  float timeAttack() const { return data->currentData().timeAttack; }
  float range() const { return data->currentData().range; }
  Damager damager();

  void OnObjectInited() override { Run(IEAttack()); }

 protected:
  virtual void Fire(SceneObject& victim) = 0;

  Ref<Drone_Data> data;
  Ref<Drone_FindTarget> findTarget;

 private:
  void OnWake() override;
  void OnStart() override { findTarget->Range = range(); }
  void OnLateUpdate() override;
  Routine IEAttack();
  void Attack();

  Ref<SceneObject> target;

  DESCRIBE(Drone_Attack, Component, body, skeletonAnimation, stateAttack)
};

/// Lightning that jumps on from its first victim.
class Coron_Attack : public Drone_Attack {
 public:
  Template lightningSource;
  Ref<SceneObject> posAttack;

 private:
  void Fire(SceneObject& victim) override;

  DESCRIBE(Coron_Attack, Drone_Attack, lightningSource, posAttack)
};

/// A fan of curved missiles, all bound for where the target stood.
class Craze_Attack : public Drone_Attack {
 public:
  Template bulletSource;
  int countBulletOnTurn = 5;
  float rangeExplosive = 1;
  /// How far off the mark a missile may land.
  float rangeFire = 0.5F;

 private:
  void Fire(SceneObject& victim) override { Run(IEVolley(victim.Position())); }
  Routine IEVolley(Vec2 point);

  DESCRIBE(Craze_Attack, Drone_Attack, bulletSource, countBulletOnTurn, rangeExplosive, rangeFire)
};

/// A shot that freezes all in its way.
class Fronzy_Attack : public Drone_Attack {
 public:
  Template bulletSource;

  float timeFreeze() const { return data->StatsAs<FronzyData>().timeFreeze; }

 private:
  void Fire(SceneObject& victim) override;

  DESCRIBE(Fronzy_Attack, Drone_Attack, bulletSource)
};

/// A tornado that sweeps enemies away.
class Tornado_Attack : public Drone_Attack {
 public:
  Template tornadoStormSource;

 private:
  void Fire(SceneObject& victim) override;

  DESCRIBE(Tornado_Attack, Drone_Attack, tornadoStormSource)
};

}  // namespace tf
