#pragma once

#include "engine/animation/skeleton.h"
#include "play/companions/ally_attack.h"

namespace tf {

class Grove_Turrent_FindTargets : public Ally_FindTarget {
  DESCRIBE(Grove_Turrent_FindTargets, Ally_FindTarget)
};

/// A plant that sprouts, shoots thorns at the event of its animation, and is gone when its time is up.
class Grove_Turrent_Attack : public Ally_Attack {
 public:
  Template bulletSource;
  Ref<SceneObject> posAttack;
  std::string stateAttack = "attack";
  std::string stateApear = "appear";

  /// Begins a life that lasts `time` seconds beyond its sprouting, in which every shot deals `hit`.
  void Plant(float time, const Damager& hit);

  Damager damager() override { return shot; }
  void OnObjectInited() override;

 private:
  void OnWake() override;
  void Attack(SceneObject& victim) override;
  void Fire();
  Routine IELife();

  Ref<Skeleton> skeletonAnimation;
  float timeLife = 0;
  Damager shot;

  DESCRIBE(Grove_Turrent_Attack, Ally_Attack, bulletSource, posAttack, stateAttack, stateApear)
};

}  // namespace tf
