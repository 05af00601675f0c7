#pragma once

#include <string_view>

#include "engine/animation/skeleton.h"
#include "play/combat/find_target.h"
#include "play/bosses/boss_action.h"

namespace tf {

/// A slam: each event of the attack animation hits everything in a circle in front of the boss.
class Boss_AttackArea : public Base_FindTarget, public IBossAction {
 public:
  float damage = 1000;
  Ref<SceneObject> posCenterArea;
  std::string stateAttack = "slam";
  Ref<Skeleton> skeletonAnimation;
  Ref<SceneObject> body;

  Vec2 posCheck() const override { return posCenterArea->Position(); }
  Damager damager() { return {BossDamagerCaculate::GetValue(damage), this}; }

 protected:
  void OnWake() override;
  virtual void Strike();

  DESCRIBE(Boss_AttackArea, Base_FindTarget, damage, posCenterArea, stateAttack, skeletonAnimation, body)
};

/// Marks the spot under the hero, turns to it, then dashes in and slams it.
class Boss1_AttackArea : public Boss_AttackArea, public IObjectDestroyed {
 public:
  Template warningObject;
  Template landBrokenSource;

  float range() const override;
  float Action() override;
  void OnObjectDestroyed() override;

 private:
  void OnUpdate() override;
  void Strike() override;

  Routine IEAttack();

  Vec2 posMove;
  bool rotate = false;
  Warning warning;

  DESCRIBE(Boss1_AttackArea, Boss_AttackArea, warningObject, landBrokenSource)
};

/// Walks up to the hero, facing it all the while, and slams.
class Boss_WalkingAttackArea : public Boss_AttackArea, public IObjectDestroyed {
 public:
  float range() const override;
  float Action() override;
  void OnObjectDestroyed() override { action = false; }

 protected:
  Boss_WalkingAttackArea(float wait, std::string_view sound) : wait(wait), sound(sound) {}

 private:
  void OnUpdate() override;
  void Strike() override;

  Routine IEAttack();

  float wait;
  std::string_view sound;
  bool action = false;

  DESCRIBE(Boss_WalkingAttackArea, Boss_AttackArea)
};

class Boss6_AttackArea : public Boss_WalkingAttackArea {
 public:
  Boss6_AttackArea() : Boss_WalkingAttackArea(/*wait=*/3, "boss6_attack1") {}

  DESCRIBE(Boss6_AttackArea, Boss_WalkingAttackArea)
};

class Boss7_AttackArea : public Boss_WalkingAttackArea {
 public:
  Boss7_AttackArea() : Boss_WalkingAttackArea(/*wait=*/2, "boss7_attack1") {}

  DESCRIBE(Boss7_AttackArea, Boss_WalkingAttackArea)
};

class Boss8_AttackArea : public Boss_WalkingAttackArea {
 public:
  Boss8_AttackArea() : Boss_WalkingAttackArea(/*wait=*/2, "boss8_attack1") {}

  DESCRIBE(Boss8_AttackArea, Boss_WalkingAttackArea)
};

class Boss11_AttackArea : public Boss_WalkingAttackArea {
 public:
  Boss11_AttackArea() : Boss_WalkingAttackArea(/*wait=*/4, /*sound=*/{}) {}

  DESCRIBE(Boss11_AttackArea, Boss_WalkingAttackArea)
};

}  // namespace tf
