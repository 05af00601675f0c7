#pragma once

#include "core/catalogue/talents.h"
#include "engine/animation/animator.h"
#include "play/weapons/talent_weapon.h"
#include "play/weapons/talents/orbiters.h"
#include "play/weapons/talents/ring.h"
#include "play/weapons/talents/vortex_weapon.h"

namespace tf {

// The parts of a ring are given their hits when the level changes, and keep them until the next level.

/// Blades at a fixed distance, shown for a lifetime in each cooldown; at the top level, for ever and further out.
class SawBlade_Attack : public TalentWeapon<SawBladeDatabase> {
 public:
  /// Its parameter "activate" shows the blades, and must take their colliders away when false.
  Ref<Animator> anim;
  Ring<Saw> saws;
  float radius = 2;

  float Radius() const;
  void OnObjectInited() override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnLevelChanged() override;
  void Attack() override;
  void SetShow(bool value);
  void Deactive() { SetShow(false); }

  bool show = false;

  DESCRIBE(SawBlade_Attack, TalentWeapon<SawBladeDatabase>, anim, saws, radius)
};

/// Axes that spiral outwards, as many units a second as they turn radians, until their lifetime is over.
class Axe_Attack : public TalentWeapon<AxeDatabase> {
 public:
  Ring<Axe> axes;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnLevelChanged() override;
  void Attack() override;
  void DeactiveAxe() const { axes.parent->SetActive(false); }

  float range = 0;

  DESCRIBE(Axe_Attack, TalentWeapon<AxeDatabase>, axes)
};

class LaserVortex_Attack : public VortexWeapon<LaserVortexDatabase> {
  int countLaser() const override { return database->countLaser; }
  std::string_view sound() const override { return "beam_thin"; }

  DESCRIBE(LaserVortex_Attack, VortexWeapon<LaserVortexDatabase>)
};

}  // namespace tf
