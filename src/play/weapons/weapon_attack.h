#pragma once

#include "core/save/ids.h"
#include "play/combat/combat_interfaces.h"

namespace tf {

class Hero_Data;

/// The level at which the run holds a talent, from 0 to 6.
int TalentLevel(TalentID talentID);

/// A weapon beneath a hero that fires by itself: as soon as it is active, then once every cooldown, never in a pause
/// and at most once a frame. The bracer, the energy cube and the critical talent act on every weapon through this base.
class Weapon_Attack : public Component, public IObjectInit {
 public:
  /// Seconds between shots; read anew every frame.
  virtual float timeAttack() const { return timeAttackMultiply; }
  /// Seconds for which what it leaves behind lasts.
  virtual float timeLife() const { return timeLifeMultiply; }
  virtual bool active() const = 0;
  /// A new hit of the hero's damage, with critical rolls of its own. Scale it with Damager::Scaled.
  virtual Damager damager();

  /// Each is a fresh roll. The three are independent, and their factors stack.
  static bool crit();
  static bool critX10();
  static bool critX100();
  /// Ends the running cooldown.
  void ResetAttack() { t = std::numeric_limits<float>::infinity(); }
  void OnObjectInited() override;

 protected:
  /// One shot. It spends the cooldown even if it finds nothing to do.
  virtual void Attack() = 0;
  /// Hears every talent that is chosen or announced again. An override calls this one first.
  virtual void OnTalentChanged(TalentID talentID);

  void OnWake() override;
  void OnStart() override;

  Ref<Hero_Data> data;
  float timeAttackMultiply = 1;
  float timeLifeMultiply = 1;

 private:
  Routine IEAttack();
  void ReadBoosts();

  float t = 0;
  float percentageIncreaseDamageCrit = 0;
  RoutineHandle fireLoop;

  DESCRIBE(Weapon_Attack, Component)
};

}  // namespace tf
