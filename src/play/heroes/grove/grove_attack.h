#pragma once

#include "core/catalogue/hero_talents.h"
#include "play/heroes/hero_attack.h"

namespace tf {

class Grove_FindTarget : public Hero_FindTarget {
  DESCRIBE(Grove_FindTarget, Hero_FindTarget)
};

/// A stamp at each cooldown, enemy or no enemy, that raises spikes all round.
class Grove_Attack : public AnimatedAttack<GroveAttackDatabase> {
 public:
  Template groundSource;
  /// The patch's scale until the talent is taken. It reaches twice as far.
  float size = 2;
  /// The radius of its search until then. The stamp does not wait for what it finds.
  float rangeCheck = 4;

  float range() const override { return RangeByLevel(rangeCheck); }

 private:
  void Strike() override;

  DESCRIBE(Grove_Attack, AnimatedAttack<GroveAttackDatabase>, groundSource, size, rangeCheck)
};

/// Grove's hero talent: plants a group of turrets, one a frame, whether or not the last group still stands.
class Turrent_Attack : public TalentWeapon<GroveTurrentDatabase> {
 public:
  Template turrentSource;
  std::vector<Ref<SceneObject>> listPosSpawnTurrents;

  float timeAttack() const override { return timeAttackMultiply * Current(database->cooldowns); }
  Damager damager() override { return TalentWeapon::damager().Scaled(Current(database->ratioDamages)); }

 private:
  void Attack() override { Run(IEFire()); }
  Routine IEFire();

  DESCRIBE(Turrent_Attack, TalentWeapon<GroveTurrentDatabase>, turrentSource, listPosSpawnTurrents)
};

}  // namespace tf
