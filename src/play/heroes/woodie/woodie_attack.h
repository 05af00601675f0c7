#pragma once

#include "core/catalogue/hero_talents.h"
#include "play/heroes/hero_attack.h"

namespace tf {

class Woodie_FindTarget : public Hero_FindTarget {
  DESCRIBE(Woodie_FindTarget, Hero_FindTarget)
};

/// One piercing bullet at the enemy that the gun faces. Its talent makes the bullet burst at every hit.
class Woodie_Attack : public AimedAttack<WoodieAttackDatabase> {
 public:
  Ref<SceneObject> posAttack;
  Template bulletSource;

  float range() const override { return 7; }

 private:
  void Fire(SceneObject& victim) override;

  DESCRIBE(Woodie_Attack, AimedAttack<WoodieAttackDatabase>, posAttack, bulletSource)
};

/// Woodie's hero talent: a rain of fire between him and his target. Without a target the cooldown is spent for nothing.
class BulletRain_Attack : public TalentWeapon<BulletRainDatabase> {
 public:
  Template bulletRainSource;
  LayerMask layerTarget;
  Ref<Woodie_Attack> woodie_Attack;

  float timeAttack() const override;
  Damager damager() override { return TalentWeapon::damager().Scaled(database->ratioDamage); }

 private:
  bool firesOnAnyTalent() const override { return true; }
  void Attack() override { Run(IEFire()); }
  Routine IEFire();

  DESCRIBE(BulletRain_Attack, TalentWeapon<BulletRainDatabase>, bulletRainSource, layerTarget, woodie_Attack)
};

}  // namespace tf
