#pragma once

#include "core/catalogue/talents.h"
#include "play/weapons/talent_weapon.h"
#include "play/weapons/talents/searches.h"

namespace tf {

/// Shakes the ground round the hero, twice a second.
class Earthquake_Attack : public TalentWeapon<EarthquakeDatabase> {
 public:
  /// Drawn with radius 1.
  Template earthquakeSource;
  Ref<Earthquake_FindTarget> findTarget;

  /// The damage of one quake.
  void Earthquake();

 private:
  void Attack() override;

  DESCRIBE(Earthquake_Attack, TalentWeapon<EarthquakeDatabase>, earthquakeSource, findTarget)
};

/// Strikes enemies on the screen at random, none twice in a burst.
class Lightning_Attack : public TalentWeapon<LightningDatabase> {
 public:
  Template lightningSourceNormal;
  Template lightningSourceSuper;
  Ref<Lightning_FindTarget> findTarget;

  float timeAttack() const override;

 private:
  bool firesOnAnyTalent() const override { return true; }
  void Attack() override;
  void Strike(Vec2 point);

  DESCRIBE(Lightning_Attack, TalentWeapon<LightningDatabase>, lightningSourceNormal, lightningSourceSuper, findTarget)
};

/// Fires a beam at each of the nearest enemies, from the start of the run.
class Laser_Attack : public TalentWeapon<LaserDatabase> {
 public:
  Template laserSources;
  Ref<Laser_FindTarget> findTarget;

  float timeAttack() const override;
  bool active() const override { return true; }

 private:
  void Attack() override;
  void FireAt(Vec2 point);

  DESCRIBE(Laser_Attack, TalentWeapon<LaserDatabase>, laserSources, findTarget)
};

}  // namespace tf
