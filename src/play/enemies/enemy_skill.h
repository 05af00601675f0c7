#pragma once

#include "engine/content/template.h"
#include "play/enemies/enemy_affect.h"

namespace tf {

/// The base of an enemy's one special attack: its damage, its period and whether it may act.
class Enemy_Skill : public Component, public IObjectInit {
 public:
  LayerMask layerTarget;
  float damage = 1000;
  /// Seconds between attacks.
  float timeAttack = 10;

  void OnObjectInited() override {}
  bool canAction() const { return !IsFrozen(affect); }
  /// Scaled by stage and difficulty, and cut by the player's upgrade against ranged enemies.
  Damager damager();

 protected:
  void OnWake() override { affect = Get<Enemy_Affect>(); }
  void OnStart() override;

 private:
  Ref<Enemy_Affect> affect;
  float damageCurrent = 0;

  DESCRIBE(Enemy_Skill, Component, layerTarget, damage, timeAttack)
};

/// A skill that does its work at each event of a skeleton's animation.
class Enemy_AnimatedSkill : public Enemy_Skill {
 public:
  std::string stateAttack = "attack";
  Ref<Skeleton> skeletonAnimation;

  /// Starts playing the animation every `timeAttack` seconds.
  void OnObjectInited() override;

 protected:
  explicit Enemy_AnimatedSkill(float mix = 0) : mix(mix) {}

  void OnWake() override;
  virtual void Attack() = 0;

 private:
  float mix;

  DESCRIBE(Enemy_AnimatedSkill, Enemy_Skill, stateAttack, skeletonAnimation)
};

/// How an enemy repeats an attack animation.
struct AttackRhythm {
  std::string state;
  int track = 1;
  float mix = 0;
  float rest = 0;
};

/// For ever: rests, waits for any freeze to end, and plays the attack through.
Routine RepeatAttack(Skeleton& skeleton, AttackRhythm rhythm);

}  // namespace tf
