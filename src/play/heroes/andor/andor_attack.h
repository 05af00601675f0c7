#pragma once

#include "core/catalogue/hero_talents.h"
#include "play/heroes/hero_attack.h"

namespace tf {

class Andor_FindTarget : public Hero_FindTarget {
  DESCRIBE(Andor_FindTarget, Hero_FindTarget)
};

/// A sword sweep that hits everything in its area. Its talent makes it look further and adds a fan of flying slashes.
class Andor_Attack : public AimedAttack<AndorAttackDatabase> {
 public:
  LayerMask layerTarget;
  Template slashSource;
  Template effectHit;
  /// The sword's area.
  Ref<Collider_FindTarget> findTargets;
  /// Swings together with the body's skeleton, whose event is the one that strikes.
  Ref<Skeleton> GunSkeletonAnimation;
  Ref<Skeleton> BodyskeletonAnimation;
  /// How far it looks until the talent is taken.
  float rangeCheck = 3;

  float range() const override { return RangeByLevel(rangeCheck); }

 private:
  void OnWake() override;
  Skeleton& StrikingSkeleton() const override { return *BodyskeletonAnimation; }
  void Attack() override;
  void Fire(SceneObject& victim) override;

  DESCRIBE(Andor_Attack, AimedAttack<AndorAttackDatabase>, layerTarget, slashSource, effectHit, findTargets,
           GunSkeletonAnimation, BodyskeletonAnimation, rangeCheck)
};

/// Andor's hero talent: a series of slashes that wheels round him.
class BladeUltimate_Attack : public TalentWeapon<BladeUltimateDatabase> {
 public:
  Template bladeUltimateSource;
  LayerMask layerTarget;

  float timeAttack() const override;
  bool active() const override { return TalentWeapon::active() && !series.IsRunning(); }
  Damager damager() override { return TalentWeapon::damager().Scaled(database->ratioDamage); }

 private:
  bool firesOnAnyTalent() const override { return true; }
  void Attack() override { series = Run(IEFire()); }
  Routine IEFire();

  RoutineHandle series;

  DESCRIBE(BladeUltimate_Attack, TalentWeapon<BladeUltimateDatabase>, bladeUltimateSource, layerTarget)
};

}  // namespace tf
