#pragma once

#include "play/combat/find_target.h"

namespace tf {

class Ally_FindTarget : public Area_FindTarget {
  DESCRIBE(Ally_FindTarget, Area_FindTarget)
};

/// A fighter that stands where it is put, turns its head to an enemy in range and attacks it at a steady pace.
class Ally_Attack : public Component, public IObjectInit, public IObjectDestroyed {
 public:
  /// The head, whose up axis aims.
  Ref<SceneObject> body;
  float TimeAttack = 1;
  float Damage = 1000;
  float Range = 5;

  virtual float timeAttack() const { return TimeAttack; }
  float range() const { return Range; }
  virtual Damager damager() { return {Damage, this}; }
  void OnObjectInited() override { Run(IEAttack()); }
  void OnObjectDestroyed() override { StopRoutines(); }

 protected:
  virtual void Attack(SceneObject& victim) = 0;
  void OnWake() override;

  Ref<Ally_FindTarget> findTarget;
  /// The last one found, which may have fallen since.
  Ref<SceneObject> target;

 private:
  void OnLateUpdate() override;
  Routine IEAttack();

  DESCRIBE(Ally_Attack, Component, body, TimeAttack, Damage, Range)
};

}  // namespace tf
