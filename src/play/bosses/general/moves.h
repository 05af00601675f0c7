#pragma once

#include "engine/animation/animator.h"
#include "play/bosses/general/aiming_action.h"

namespace tf {

/// Chases the hero for five seconds, by the Enemy_Motor on its object.
class Boss_FollowPlayer : public Component, public IBossAction, public IObjectDestroyed {
 public:
  float Action() override;
  void OnObjectDestroyed() override { StopFollowing(); }

 private:
  Routine IEFollow();
  void StopFollowing();

  DESCRIBE(Boss_FollowPlayer, Component)
};

/// Three times: aims, marks the spot under the hero, and charges onto it.
class Boss_Gore : public GunAction, public IObjectDestroyed {
 public:
  Template hintSource;

  float Action() override;
  void OnObjectDestroyed() override { lookAtPlayer = false; }

 private:
  Routine IEGore();
  Routine IERunTo(Vec2 point);

  DESCRIBE(Boss_Gore, GunAction, hintSource)
};

/// One long charge, which turns back on the hero at every wall. The animator has "angry", "attack" and "gore".
class Boss_GoreReflection : public AimingAction, public IObjectDestroyed {
 public:
  LayerMask layerWall;
  Ref<SceneObject> body;
  Ref<Animator> anim;

  float Action() override;
  void OnObjectDestroyed() override { lookAtPlayer = false; }

 private:
  SceneObject& aimedPart() const override { return *body; }

  Routine IEGore();
  bool MeetsWall(Vec2 direction) const;

  DESCRIBE(Boss_GoreReflection, AimingAction, layerWall, body, anim)
};

/// Marks the spot under the hero, leaves the field, and lands there with a blast. The animator has "jump" and "drop".
class Boss_Jump : public Component, public IBossAction {
 public:
  LayerMask layerTarget;
  Template hintSource;
  Template smokeSource;
  Ref<Animator> anim;
  float damage = 10000;
  float range = 4;

  float Action() override;

 private:
  Routine IEJump();
  void TakeDamage();

  DESCRIBE(Boss_Jump, Component, layerTarget, hintSource, smokeSource, anim, damage, range)
};

}  // namespace tf
