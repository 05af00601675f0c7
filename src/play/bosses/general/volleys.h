#pragma once

#include "engine/physics/collider.h"
#include "play/bosses/general/aiming_action.h"

namespace tf {

/// Aims, then throws five boomerangs in a fan that leans to the right of the hero.
class Boss_Bumerang : public GunAction {
 public:
  LayerMask layerTarget;
  Template bumerangSource;
  Ref<SceneObject> posAttack;
  float damage = 1000;

  float Action() override;

 private:
  Routine IEFire();
  void Fire(Vec2 direction);

  DESCRIBE(Boss_Bumerang, GunAction, layerTarget, bumerangSource, posAttack, damage)
};

/// Two volleys, each a narrow fan of five shots fired twice along the same line.
class Boss_RadiatingBullets : public Component, public IBossAction {
 public:
  LayerMask layerTarget;
  Template bulletSource;
  Ref<SceneObject> posAttack;
  float damage = 1000;

  float Action() override;

 private:
  Routine IEFire();
  void Fire(Vec2 direction);

  DESCRIBE(Boss_RadiatingBullets, Component, layerTarget, bulletSource, posAttack, damage)
};

/// Five shots in a row, each at where the hero is by then.
class Boss_StraightBullets : public GunAction {
 public:
  LayerMask layerTarget;
  Template bulletSource;
  Ref<SceneObject> posAttack;
  float damage = 1000;

  float Action() override;

 private:
  Routine IEFire();

  DESCRIBE(Boss_StraightBullets, GunAction, layerTarget, bulletSource, posAttack, damage)
};

/// Spinning fields that grow out from the boss, five seconds apart.
class Boss_MatrixBullet : public Component, public IBossAction {
 public:
  Template bulletSource;
  LayerMask layerTarget;
  float damage = 0;
  int countBullet = 3;

  float Action() override;

 private:
  Routine IEFire();

  DESCRIBE(Boss_MatrixBullet, Component, bulletSource, layerTarget, damage, countBullet)
};

/// Walks up to the hero, shows an area for two seconds, and blasts it.
class Boss_ClusterBullets : public GunAction, public IObjectDestroyed {
 public:
  LayerMask layerTarget;
  /// Its object is the warning.
  Ref<Collider> clusterArea;
  /// The blast, which hides itself.
  Ref<SceneObject> clusterBullets;
  float damage = 1000;

  float Action() override;
  void OnObjectDestroyed() override;

 private:
  Routine IEFire();
  void TakeDamage();

  DESCRIBE(Boss_ClusterBullets, GunAction, layerTarget, clusterArea, clusterBullets, damage)
};

}  // namespace tf
