#pragma once

#include <string_view>

#include "play/bosses/boss_attack.h"

namespace tf {

/// A slam: each event of the attack animation hits everything in a circle in front of the boss.
class Boss_AttackArea : public StrikeAttack {
 public:
  Ref<SceneObject> posCenterArea;

  Vec2 posCheck() const override { return posCenterArea->Position(); }

 protected:
  explicit Boss_AttackArea(ActionWait wait) : StrikeAttack(wait, {.mix = 0}) { stateAttack = "slam"; }

  void OnAttack() override;

  DESCRIBE(Boss_AttackArea, StrikeAttack, posCenterArea)
};

/// Marks the spot under the hero, turns to it, then dashes in and slams it.
class Boss1_AttackArea : public Boss_AttackArea, public IObjectDestroyed {
 public:
  Template warningObject;
  Template landBrokenSource;

  Boss1_AttackArea();

  float range() const override;
  void OnObjectDestroyed() override;

 private:
  Routine IEAction() override;
  Vec2 Target() const override { return posMove; }
  void OnAttack() override;

  Vec2 posMove;
  Warning warning;

  DESCRIBE(Boss1_AttackArea, Boss_AttackArea, warningObject, landBrokenSource)
};

/// Walks up to the hero, facing it all the while, and slams.
class Boss_WalkingAttackArea : public Boss_AttackArea {
 public:
  float range() const override;

 protected:
  Boss_WalkingAttackArea(float wait, std::string_view sound) : Boss_AttackArea({wait}), sound(sound) {}

 private:
  Routine IEAction() override;
  void OnAttack() override;

  std::string_view sound;

  DESCRIBE(Boss_WalkingAttackArea, Boss_AttackArea)
};

/// The mech's slam.
class Boss6_AttackArea : public Boss_WalkingAttackArea {
 public:
  Boss6_AttackArea() : Boss_WalkingAttackArea(/*wait=*/3, "boss6_attack1") {}

  DESCRIBE(Boss6_AttackArea, Boss_WalkingAttackArea)
};

/// The armadillo's slam.
class Boss7_AttackArea : public Boss_WalkingAttackArea {
 public:
  Boss7_AttackArea() : Boss_WalkingAttackArea(/*wait=*/2, "boss7_attack1") {}

  DESCRIBE(Boss7_AttackArea, Boss_WalkingAttackArea)
};

/// The yeti's slam.
class Boss8_AttackArea : public Boss_WalkingAttackArea {
 public:
  Boss8_AttackArea() : Boss_WalkingAttackArea(/*wait=*/2, "boss8_attack1") {}

  DESCRIBE(Boss8_AttackArea, Boss_WalkingAttackArea)
};

/// The golem's slam, which has no sound of its own.
class Boss11_AttackArea : public Boss_WalkingAttackArea {
 public:
  Boss11_AttackArea() : Boss_WalkingAttackArea(/*wait=*/4, /*sound=*/{}) {}

  DESCRIBE(Boss11_AttackArea, Boss_WalkingAttackArea)
};

}  // namespace tf
