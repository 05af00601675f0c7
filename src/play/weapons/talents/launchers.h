#pragma once

#include "core/catalogue/talents.h"
#include "play/weapons/talent_weapon.h"

namespace tf {

// Each of these lets its objects go one after another, and each object has a hit of its own.

/// Opens holes two units from the hero.
class BlackHole_Attack : public TalentWeapon<BlackHoleDatabase> {
 public:
  Template blackHoleSource;
  /// Seconds between the pulses of a hole.
  float timeImpact = 0;

  std::string Validate() const override { return timeImpact > 0 ? "" : "timeImpact must be above 0"; }

 private:
  void Attack() override;
  void Launch();

  DESCRIBE(BlackHole_Attack, TalentWeapon<BlackHoleDatabase>, blackHoleSource, timeImpact)
};

/// Rolls mines two units from the hero.
class Mines_Attack : public TalentWeapon<MinesDatabase> {
 public:
  Template minesSource;

  /// The bracer does not lengthen a fuse.
  float timeLife() const override { return database->timeLife; }

 private:
  void Attack() override;
  void Launch();

  DESCRIBE(Mines_Attack, TalentWeapon<MinesDatabase>, minesSource)
};

/// Sends rockets off in random directions.
class Rocket_Attack : public TalentWeapon<RocketDatabase> {
 public:
  Template rocketSourceNormal;
  Template rocketSourceSuper;

 private:
  void Attack() override;
  void Launch();

  DESCRIBE(Rocket_Attack, TalentWeapon<RocketDatabase>, rocketSourceNormal, rocketSourceSuper)
};

/// Throws bottles evenly round the hero, and again whenever any talent is chosen.
class OilBottle_Attack : public TalentWeapon<OilBottleDatabase> {
 public:
  Template oilBottleSource;
  /// How far it throws.
  float radius = 3;

  /// The radius of each fire.
  float rangeAttack() const { return isSuper() ? 1 : 0.5F; }

 private:
  bool firesOnAnyTalent() const override { return true; }
  void Attack() override;
  void Launch(int degrees);

  DESCRIBE(OilBottle_Attack, TalentWeapon<OilBottleDatabase>, oilBottleSource, radius)
};

}  // namespace tf
