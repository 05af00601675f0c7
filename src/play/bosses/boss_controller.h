#pragma once

#include "play/bosses/boss_action.h"
#include "play/combat/base_take_damage.h"

namespace tf {

/// A boss's brain: after its entrance it picks one of the actions on its object at random, never the same twice
/// running if there is a choice, and waits as long as that one asks.
class Boss_Controller : public Component, public IObjectInit, public IObjectDestroyed, public IVisible {
 public:
  /// Seconds of entrance, in which weapons do not aim at it.
  float timeDelay = 2;
  /// The last boss of the run. Whoever spawns it sets this before its life begins.
  bool isLast = false;

  void OnObjectInited() override;
  void OnObjectDestroyed() override;
  bool IsVisible() const override { return visible; }

 private:
  void OnWake() override;

  Routine IEAction();
  IBossAction* Pick() const;

  Ref<Base_Data> data;
  std::vector<IBossAction*> actions;
  IBossAction* actionCurrent = nullptr;
  bool visible = false;

  DESCRIBE(Boss_Controller, Component, timeDelay)
};

/// An intake that adds the player's upgrade against bosses to every hit.
class Boss_TakeDamage : public Base_TakeDamage {
 public:
  void TakeDamage(Damager damager) override;

 private:
  void OnWake() override;

  float percentageIncreaseDamage = 0;

  DESCRIBE(Boss_TakeDamage, Base_TakeDamage)
};

}  // namespace tf
