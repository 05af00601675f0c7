#pragma once

#include "engine/animation/animator.h"
#include "play/bosses/boss_action.h"
#include "play/projectiles/projectile.h"

namespace tf {

/// A thrown turret. It hurts at every physics step, and once it has landed fires three volleys at the hero.
/// It is drawn with its barrel along -y. Its animator has "appear", "attack" (with the event "attack") and "disappear".
class DebrisBoss12 : public StraightShot {
 public:
  Ref<Animator> anim;
  Template bulletSource;
  /// Shots leave along its +y axis.
  Ref<SceneObject> posAttack;
  /// The boss that threw it.
  Ref<SceneObject> master;

  void Fire(Vec2 point);
  /// Flies back to where its master is now, and is gone.
  void Return();

  void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }

 private:
  void OnWake() override;

  Routine IEAttack();

  DESCRIBE(DebrisBoss12, StraightShot, anim, bulletSource, posAttack)
};

/// In turn throws turrets at the walls (state and event "attack") and calls them back (state "attack2", event
/// "return"), with twenty seconds between one and the other.
class Boss_Action12 : public Component, public IBossAction, public IObjectDestroyed {
 public:
  Ref<Animator> anim;
  Template debrisSource;
  LayerMask layerWall;
  /// A turret leaves each of these along its +y axis.
  std::vector<Ref<SceneObject>> posThrows;
  LayerMask layerTarget;
  float damageFire = 0;

  bool CanAction() const override { return !action; }
  float Action() override;
  void Return() { Run(IEReturn()); }
  void OnObjectDestroyed() override;

 private:
  void OnWake() override;

  Routine IERest();
  Routine IEReturn();
  void Throw();

  std::vector<Ref<DebrisBoss12>> debrises;
  /// The turrets are out, so the next use recalls them.
  bool attacking = false;
  bool action = false;

  DESCRIBE(Boss_Action12, Component, anim, debrisSource, layerWall, posThrows, layerTarget, damageFire)
};

}  // namespace tf
