#pragma once

#include "core/catalogue/hero_talents.h"
#include "play/heroes/hero_attack.h"
#include "play/weapons/talents/vortex_weapon.h"

namespace tf {

class Kanika_FindTarget : public Hero_FindTarget {
  DESCRIBE(Kanika_FindTarget, Hero_FindTarget)
};

/// A volley of up to three beams, one after another, each at an enemy of its own. None while the skill runs.
class Kanika_Attack : public HeroAttack<KanikaAttackDatabase> {
 public:
  /// Its children are the emitters, and the first child of each is a Laser that hides itself.
  Ref<SceneObject> lazersParent;

  float range() const override { return 10; }
  float timeAttack() const override;
  Damager damager() override { return HeroAttack::damager().Scaled(Current(database->ratioDamges, 1.0F)); }
  bool isAttacking() const { return attack.IsRunning(); }

 private:
  void Attack() override;
  void FireLaser(const SceneObject& emitter, Vec2 point);

  RoutineHandle attack;

  DESCRIBE(Kanika_Attack, HeroAttack<KanikaAttackDatabase>, lazersParent)
};

/// Kanika's hero talent: the vortex, with more beams at each level.
class Kanika_VortexLaser_Attack : public VortexWeapon<KanikaVortexLaserDatabase> {
  int countLaser() const override { return Current(database->countLaser); }
  std::string_view sound() const override { return "laser_shoot"; }

  DESCRIBE(Kanika_VortexLaser_Attack, VortexWeapon<KanikaVortexLaserDatabase>)
};

/// Spins its object, and holds it still during a volley.
class RollBallLaser : public Component {
 public:
  Ref<Kanika_Attack> attack;
  float degreesPerSecond = 250;

 private:
  void OnUpdate() override;

  DESCRIBE(RollBallLaser, Component, attack, degreesPerSecond)
};

}  // namespace tf
