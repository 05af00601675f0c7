#pragma once

#include "play/bosses/boss_action.h"
#include "play/enemies/aiming.h"

namespace tf {

/// A boss action that can keep one part of the boss turned to the hero.
class AimingAction : public Component, public IBossAction {
 protected:
  static constexpr float kQuickTurn = 10;

  explicit AimingAction(float turnRate = kQuickTurn) : turnRate(turnRate) {}

  virtual SceneObject& aimedPart() const = 0;

  Routine IEAim(float seconds) {
    lookAtPlayer = true;
    co_await Seconds(seconds);
    lookAtPlayer = false;
  }

  /// Ends whatever the action was doing and runs `routine`. Gives `wait`, for Action to hand on.
  float Restart(Routine routine, float wait) {
    StopRoutines();
    Run(std::move(routine));
    return wait;
  }

  /// It outlasts a return to the pool, unless the action clears it.
  bool lookAtPlayer = false;

 private:
  void OnUpdate() override {
    if (lookAtPlayer) TurnTowards(aimedPart(), DirectionToHero(*this), turnRate);
  }

  float turnRate;

  DESCRIBE(AimingAction, Component)
};

/// One that aims its `gun`.
class GunAction : public AimingAction {
 public:
  Ref<SceneObject> gun;

 private:
  SceneObject& aimedPart() const override { return *gun; }

  DESCRIBE(GunAction, AimingAction, gun)
};

}  // namespace tf
