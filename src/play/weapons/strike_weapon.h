#pragma once

#include "play/projectiles/arming.h"
#include "play/projectiles/strike.h"
#include "play/weapons/burst.h"
#include "play/weapons/talent_weapon.h"

namespace tf {

/// Every four seconds, and whenever any talent is chosen, strikes the ground under enemies picked at random from those
/// that the Screen_FindTarget on its object sees, none twice in a volley.
template <class Database>
class StrikeWeapon : public TalentWeapon<Database> {
 public:
  float timeAttack() const override { return this->timeAttackMultiply * kCooldown; }
  Damager damager() override { return TalentWeapon<Database>::damager().Scaled(this->database->ratioDamage); }

 private:
  static constexpr float kCooldown = 4;

  virtual int countAttack() const = 0;
  /// Carries a PointerStrike.
  virtual const Template& strikeSource() const = 0;

  const Screen_FindTarget& findTarget() const { return *this->template Get<Screen_FindTarget>(); }
  bool firesOnAnyTalent() const override { return true; }

  void Attack() override {
    std::vector<SceneObject*> targets = findTarget().FindTargets();
    Random::Shuffle(targets);
    this->Run(FireInTurn(std::move(targets), countAttack(), [this](int, Vec2 point) { Strike(point); }));
  }

  void Strike(Vec2 point) {
    auto* strike = Arm<PointerStrike>(strikeSource(), point, damager(), findTarget().layerTarget);
    if (!strike) return;
    strike->Range = this->Current(this->database->ranges);
    strike->Fire(point);
  }

  DESCRIBE(StrikeWeapon, TalentWeapon<Database>)
};

}  // namespace tf
