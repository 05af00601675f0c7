#pragma once

#include "play/combat/find_target.h"
#include "play/enemies/enemy_skill.h"

namespace tf {

/// Strikes a circle in front of it at a steady rhythm.
class Enemy_AttackMelee : public Area_FindTarget, public IObjectInit {
 public:
  float damage = 1000;
  /// Seconds between strikes.
  float timeAttack = 10;
  Ref<SceneObject> posAttack;
  std::string stateAttack = "attack";
  Ref<Skeleton> skeletonAnimation;

  Enemy_AttackMelee() { Range = 1; }

  Vec2 posCheck() const override { return posAttack->Position(); }
  void OnObjectInited() override;

 private:
  void OnWake() override;
  void OnStart() override;

  float damageCurrent = 0;

  DESCRIBE(Enemy_AttackMelee, Area_FindTarget, damage, timeAttack, posAttack, stateAttack, skeletonAnimation)
};

/// The search of a bomber's blast.
class Enemy_Explosive_FindTarget : public Area_FindTarget {
  DESCRIBE(Enemy_Explosive_FindTarget, Area_FindTarget)
};

/// A bomber: it primes when the hero comes close, and at its animation's event blows itself up, leaving nothing.
class Enemy_Explosive : public Enemy_AnimatedSkill {
 public:
  Template explosiveSource;

  void OnObjectInited() override { explosive = false; }

 private:
  void OnUpdate() override;
  void Attack() override;

  bool explosive = false;

  DESCRIBE(Enemy_Explosive, Enemy_AnimatedSkill, explosiveSource)
};

}  // namespace tf
