#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "play/combat/damager.h"
#include "play/companions/drones/drone.h"

namespace tf {

/// What the drone's button does: an animation, at whose event the skill takes effect.
class Drone_Skill : public Component {
 public:
  std::string stateSkill = "skill";

  virtual void Action();

 protected:
  virtual void Perform() = 0;

  /// A skill's damage or healing with the player's upgrade.
  static float Strengthened(float value);
  template <class Stats>
  Damager DamagerOf() {
    return {Strengthened(data->StatsAs<Stats>().damageSkill), this};
  }

  Ref<Drone_Data> data;

 private:
  void OnWake() override;

  Ref<Skeleton> skeletonAnimation;

  DESCRIBE(Drone_Skill, Component, stateSkill)
};

/// Heals the hero once a second. A new press ends the running cast.
class Coron_Skill : public Drone_Skill {
 public:
  float damageHeal() const { return Strengthened(data->StatsAs<CoronData>().damageHeal); }
  float timeHeal() const { return data->StatsAs<CoronData>().timeSkill; }

  void Action() override;

 private:
  void Perform() override { Run(IEHeal()); }
  Routine IEHeal();

  DESCRIBE(Coron_Skill, Drone_Skill)
};

/// Two opposite streams of missiles that sweep round the drone. A new press ends the running cast.
class Craze_Skill : public Drone_Skill {
 public:
  Template bulletSource;
  LayerMask layerTarget;
  /// Radians a second.
  float speedRotate = 0;
  float radius = 3;
  float rangeExplosive = 1;
  /// How far off the mark a missile may land.
  float rangeFire = 1;

  Damager damager() { return DamagerOf<CrazeData>(); }
  float timeAction() const { return data->StatsAs<CrazeData>().timeSkill; }

  void Action() override;

 private:
  void Perform() override { Run(IESkill()); }
  Routine IESkill();
  Routine IEFire();

  DESCRIBE(Craze_Skill, Drone_Skill, bulletSource, layerTarget, speedRotate, radius, rangeExplosive, rangeFire)
};

class Fronzy_Skill_FindTarget : public Area_FindTarget {
  DESCRIBE(Fronzy_Skill_FindTarget, Area_FindTarget)
};

/// A growing ring that freezes and hurts each enemy once.
class Fronzy_Skill : public Drone_Skill {
 public:
  /// The ring's picture, of radius 1.
  Ref<SceneObject> freezeObj;
  Ref<Fronzy_Skill_FindTarget> findTarget;

  Damager damager() { return DamagerOf<FronzyData>(); }
  float timeFreeze() const { return data->StatsAs<FronzyData>().timeFreezeSkill; }
  float rangeFreeze() const { return data->StatsAs<FronzyData>().rangeFreezeSkill; }

 private:
  void Perform() override { Run(IERing()); }
  Routine IERing();
  void Catch(float radius);

  std::vector<Ref<SceneObject>> targets;

  DESCRIBE(Fronzy_Skill, Drone_Skill, freezeObj, findTarget)
};

/// Tornadoes in every direction.
class Tornado_Skill : public Drone_Skill {
 public:
  Template tornadoStormSource;
  LayerMask layerTarget;

  Damager damager() { return DamagerOf<TornadoData>(); }
  int countTornado() const { return data->StatsAs<TornadoData>().countTornadoSkill; }

 private:
  void Perform() override;

  DESCRIBE(Tornado_Skill, Drone_Skill, tornadoStormSource, layerTarget)
};

}  // namespace tf
