#pragma once

#include <memory>

#include "core/catalogue/vehicle_database.h"
#include "play/combat/combat_interfaces.h"
#include "play/combat/damager.h"
#include "play/combat/find_target.h"
#include "play/combat/stats_as.h"

namespace tf {

/// Names the vehicle's record, and holds its stats at the level that the player has bought.
class Vehicle_Data : public Component {
 public:
  RecordRef<VehicleDatabase> database;

  template <std::derived_from<VehicleData> Stats>
  const Stats& StatsAs() {
    if (!stats) stats = database->GetData();
    return tf::StatsAs<Stats>(*stats, *this);
  }

 private:
  std::unique_ptr<VehicleData> stats;

  DESCRIBE(Vehicle_Data, Component, database)
};

/// The stats of the vehicle that a part belongs to.
template <class Stats>
const Stats& VehicleStats(const Component& part) {
  return part.Get<Vehicle_Data>()->StatsAs<Stats>();
}

/// A vehicle's damage or effect with the player's upgrade.
float Powered(float value);

/// Makes a vehicle act ten times as often for a while.
class Vehicle_HellFire : public Component, public IObjectDestroyed {
 public:
  bool IsHellFire() const { return hellFire; }
  /// The first action comes at once.
  void HellFire(float time);

  void OnObjectDestroyed() override { hellFire = false; }

 private:
  Routine IEHellFire(float time);

  bool hellFire = false;

  DESCRIBE(Vehicle_HellFire, Component)
};

/// A weapon that attacks one enemy at a steady pace, for as long as that one stays in range.
class Vehicle_Attack : public Base_FindTarget, public IObjectInit {
 public:
  float timeAttack() const;
  float range() const override { return VehicleStats<VehicleRangeAttackData>(*this).range; }
  Damager damager() { return {Powered(VehicleStats<VehicleRangeAttackData>(*this).damage), this}; }

  void OnObjectInited() override;

 protected:
  virtual void Attack(SceneObject& victim) = 0;
  /// Follows the wait after each attack.
  virtual void Idle() {}

  Ref<SceneObject> target;

 private:
  Routine IEAttack();

  DESCRIBE(Vehicle_Attack, Base_FindTarget)
};

/// A weapon that acts on joining, and from then on at a steady pace.
class Vehicle_Auto_Attack : public Component, public IObjectInit {
 public:
  float timeAttack() const;

  void OnObjectInited() override;

 protected:
  virtual void Attack() = 0;

 private:
  Routine IEAttack();

  DESCRIBE(Vehicle_Auto_Attack, Component)
};

}  // namespace tf
