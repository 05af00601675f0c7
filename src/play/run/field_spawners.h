#pragma once

#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace tf {

/// Drops pools of poison near the middle of the view, in the hard and very hard runs of a stage.
class PoisonSpawner : public Component {
 public:
  Template poisonSource;
  /// The shortest and the longest wait, in seconds.
  Vec2 timeSpawns{5, 10};
  /// Of each hit, on stage 1.
  float damage = 0;
  float timeLife = 0;
  float range = 0;

 private:
  void OnStart() override;
  Routine IESpawn();

  DESCRIBE(PoisonSpawner, Component, poisonSource, timeSpawns, damage, timeLife, range)
};

/// Names an experience gem, and does nothing with it.
class DiamondSpawner : public Component {
 public:
  Template diamondSource;

  DESCRIBE(DiamondSpawner, Component, diamondSource)
};

}  // namespace tf
