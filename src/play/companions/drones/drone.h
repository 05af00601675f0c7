#pragma once

#include <memory>

#include "core/catalogue/drone_database.h"
#include "play/combat/base_data.h"
#include "play/combat/find_target.h"
#include "play/combat/stats_as.h"

namespace tf {

/// The drone's stats: its record's, at the level that the player has bought.
class Drone_Data : public Base_Data {
 public:
  /// Set by whoever creates the drone, before it starts.
  RecordRef<const DroneDatabase> database;

  const DroneData& currentData() const { return *stats; }
  template <std::derived_from<DroneData> Stats>
  const Stats& StatsAs() const {
    return tf::StatsAs<Stats>(*stats, *this);
  }

  void OnObjectInited() override;

 private:
  std::unique_ptr<DroneData> stats = std::make_unique<DroneData>();

  DESCRIBE(Drone_Data, Base_Data)
};

class Drone_FindTarget : public Area_FindTarget {
  DESCRIBE(Drone_FindTarget, Area_FindTarget)
};

/// Drifts after a place beside the hero.
class Drone_FollowHero : public Component {
 public:
  Vec2 offset{-1, 1};

  void SetFollow(SceneObject* hero) { target = hero; }

 private:
  void OnLateUpdate() override;

  Ref<SceneObject> target;

  DESCRIBE(Drone_FollowHero, Component, offset)
};

/// A random place in the square that reaches `reach` from `centre` each way.
Vec2 ScatteredRound(Vec2 centre, float reach);

}  // namespace tf
