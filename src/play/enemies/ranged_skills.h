#pragma once

#include "engine/animation/animator.h"
#include "play/enemies/enemy_skill.h"

namespace tf {

/// One shot at the hero.
class Enemy_ClusterBullets : public Enemy_AnimatedSkill {
 public:
  Template bulletSource;
  Ref<SceneObject> posAttack;

  Enemy_ClusterBullets() : Enemy_AnimatedSkill(/*mix=*/0.2F) {}

 private:
  void Attack() override;

  DESCRIBE(Enemy_ClusterBullets, Enemy_AnimatedSkill, bulletSource, posAttack)
};

/// A ring of shots, a whole number of degrees apart.
class Enemy_RadianBullets : public Enemy_AnimatedSkill {
 public:
  Template bulletSource;
  int countFire = 10;

 private:
  void Attack() override;

  DESCRIBE(Enemy_RadianBullets, Enemy_AnimatedSkill, bulletSource, countFire)
};

/// Shields itself for a while.
class Enemy_Shield : public Enemy_AnimatedSkill {
 public:
  float timeShield = 5;

 private:
  void Attack() override;

  DESCRIBE(Enemy_Shield, Enemy_AnimatedSkill, timeShield)
};

/// Sends a cutting wave ahead whenever the hero is near. Its animator's state "attack" raises the event "attack".
class Enemy_Slash : public Enemy_Skill {
 public:
  Ref<Animator> anim;
  Template slashSource;
  /// The wave goes this way from the enemy.
  Ref<SceneObject> head;

  void OnObjectInited() override { Run(IEAttack()); }

 private:
  void OnStart() override;

  Routine IEAttack();
  void Attack();

  DESCRIBE(Enemy_Slash, Enemy_Skill, anim, slashSource, head)
};

/// Leaves a trail of poison.
class Enemy_ScatterPoison : public Enemy_Skill {
 public:
  Template poisonSource;
  float timeLife = 0;
  float range = 0;

 private:
  void OnUpdate() override;

  /// Of the last pool.
  Vec2 pos{0, 0};

  DESCRIBE(Enemy_ScatterPoison, Enemy_Skill, poisonSource, timeLife, range)
};

}  // namespace tf
