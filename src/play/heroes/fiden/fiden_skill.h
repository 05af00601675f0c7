#pragma once

#include "play/heroes/hero_skill.h"
#include "play/projectiles/projectile.h"

namespace tf {

/// Falls to a point with its down axis leading, and bursts there.
class FidenMetoer : public DamageArea {
 public:
  Template explosiveSource;

  void Fire(Vec2 point, float speed, Callback<> explosive = {});
  float range() const override;

  DESCRIBE(FidenMetoer, DamageArea, explosiveSource)
};

/// A rain of meteors at random round the hero.
class Fiden_Skill : public Hero_Skill {
 public:
  Template rocketSource;

 private:
  void Perform() override;
  Routine IEFire();
  void DropMeteor();

  DESCRIBE(Fiden_Skill, Hero_Skill, rocketSource)
};

}  // namespace tf
