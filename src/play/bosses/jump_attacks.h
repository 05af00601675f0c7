#pragma once

#include "play/bosses/boss_attack.h"

namespace tf {

/// Leaps out of reach, marks the hero's spot, and comes down on it with a blast at each event of `stateDown`.
class BossJumpAttack : public BossAttack, public IObjectDestroyed {
 public:
  std::string stateUp = "leap";
  std::string stateDown = "land";
  Template warningSource;
  Ref<SceneObject> shadowGameObject;
  Template landBreakGameObject;

  float range() const override;
  void OnObjectDestroyed() override { ActiveCollision(true); }
  /// Switches the collider, the hit-point bar and the shadow together.
  void ActiveCollision(bool value);

 protected:
  using BossAttack::BossAttack;

  void OnWake() override;
  /// The bar may be missing.
  virtual SceneObject* Bar() const = 0;
  void SetTouchable(bool value) const;
  void MarkLanding();
  virtual void Land();

  Vec2 posJump;

  DESCRIBE(BossJumpAttack, BossAttack, stateUp, stateDown, warningSource, shadowGameObject, landBreakGameObject)
};

/// Picks its spot at once, and can be hit until it has left the ground.
class Boss3_JumpAttack : public BossJumpAttack {
 public:
  Ref<SceneObject> bloodObj;

  Boss3_JumpAttack() : BossJumpAttack({7}) {}

 private:
  Routine IEAction() override;
  SceneObject* Bar() const override { return bloodObj; }
  void Land() override;

  DESCRIBE(Boss3_JumpAttack, BossJumpAttack, bloodObj)
};

/// Is out of reach at once, and picks its spot at the event of `stateUp`.
class Boss11_JumpAttack : public BossJumpAttack {
 public:
  Boss11_JumpAttack() : BossJumpAttack({6.5F}) {}

 private:
  void OnWake() override;
  Routine IEAction() override;
  SceneObject* Bar() const override;
  void Land() override;

  DESCRIBE(Boss11_JumpAttack, BossJumpAttack)
};

}  // namespace tf
