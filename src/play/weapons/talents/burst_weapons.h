#pragma once

#include "core/catalogue/talents.h"
#include "play/weapons/strike_weapon.h"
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

/// Lightning from the sky, in gold at the top level.
class Lightning_Attack : public StrikeWeapon<LightningDatabase> {
 public:
  Template lightningSourceNormal;
  Template lightningSourceSuper;

 private:
  int countAttack() const override { return Current(database->countLightnings); }
  const Template& strikeSource() const override { return isSuper() ? lightningSourceSuper : lightningSourceNormal; }

  DESCRIBE(Lightning_Attack, StrikeWeapon<LightningDatabase>, lightningSourceNormal, lightningSourceSuper)
};

/// Fires a beam at each of the nearest enemies, from the start of the run.
class Laser_Attack : public TalentWeapon<LaserDatabase> {
 public:
  Template laserSources;
  Ref<Laser_FindTarget> findTarget;

  static constexpr float range() { return 10; }
  float timeAttack() const override;
  bool active() const override { return true; }

 private:
  void Attack() override;
  void FireAt(Vec2 point);

  DESCRIBE(Laser_Attack, TalentWeapon<LaserDatabase>, laserSources, findTarget)
};

}  // namespace tf
