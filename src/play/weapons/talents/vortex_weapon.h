#pragma once

#include "core/sound/audio_manager.h"
#include "play/weapons/talent_weapon.h"
#include "play/weapons/talents/orbiters.h"
#include "play/weapons/talents/ring.h"

namespace tf {

/// Beams that spiral in on the hero in two seconds. They are given their hits when the level changes.
template <class Database>
class VortexWeapon : public TalentWeapon<Database> {
 public:
  Ring<LaserVortex> laserVortexs;

 private:
  static constexpr float kClosingRate = 0.5F;

  virtual int countLaser() const = 0;
  virtual std::string_view sound() const = 0;

  void OnUpdate() override {
    laserVortexs.Turn();
    range -= kClosingRate * Time::Delta();
    if (range <= 0) return laserVortexs.parent->SetActive(false);
    Place();
  }

  void OnLevelChanged() override {
    laserVortexs.SetCount(countLaser());
    for (LaserVortex* vortex : laserVortexs.parts) {
      vortex->damager = this->damager().Scaled(this->Current(this->database->ratioDamages));
      vortex->Object().SetLocalScale(this->Current(this->database->sizes));
    }
    this->ResetAttack();
  }

  void Attack() override {
    laserVortexs.delta = 0;
    range = 1;
    Place();
    laserVortexs.parent->SetActive(true);
    AudioManager::PlaySoundStatic(sound());
  }

  void Place() const { laserVortexs.Place(this->Current(this->database->ranges) * range); }

  /// The share of the first radius that is left.
  float range = 0;

  DESCRIBE(VortexWeapon, TalentWeapon<Database>, laserVortexs)
};

}  // namespace tf
