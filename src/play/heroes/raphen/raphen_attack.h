#pragma once

#include "core/catalogue/hero_talents.h"
#include "play/heroes/hero_attack.h"

namespace tf {

class Raphen_FindTarget : public Hero_FindTarget {
  DESCRIBE(Raphen_FindTarget, Hero_FindTarget)
};

/// The crossbow: turns to the nearest enemy and shoots once it points there. During the skill it pours out weaker
/// arrows round its aim, with a target or without.
class Raphen_Attack : public HeroAttack<RaphenAttackDatabase> {
 public:
  /// Shoots along its up axis.
  Ref<SceneObject> gunAttack;
  Template arrowSource;
  Template arrowSkillSource;
  std::string stateAttack = "attack";
  std::string stateAttackSkill = "attack_skill";
  Ref<Skeleton> BodyskeletonAnimation;
  Ref<Skeleton> GunSkeletonAnimation;

  float range() const override;
  float timeAttack() const override;
  Damager damager() override;
  void OnObjectInited() override;

 private:
  void OnUpdate() override;
  SceneObject* PickTarget() const override { return findTarget->FindTargetNearest(); }
  void Attack() override;

  Routine IEFire();
  void FireArrow(bool spread);
  void FireSkillArrow();
  void Launch(const Template& source, Vec2 aim, float lead);

  Vec2 pointAttack;
  bool lookTarget = false;
  /// A shot is under way, which freezes the aim.
  bool action = false;

  DESCRIBE(Raphen_Attack, HeroAttack<RaphenAttackDatabase>, gunAttack, arrowSource, arrowSkillSource, stateAttack,
           stateAttackSkill, BodyskeletonAnimation, GunSkeletonAnimation)
};

}  // namespace tf
