#pragma once

#include "play/bosses/boss_trail.h"
#include "play/combat/combat_interfaces.h"
#include "play/combat/object_init.h"

namespace tf {

/// A trail of poison.
class Boss_ScatterPoison : public BossTrail {
 public:
  Template poisonSource;

 private:
  const Template& patchSource() const override { return poisonSource; }

  DESCRIBE(Boss_ScatterPoison, BossTrail, poisonSource)
};

/// Brings minions at a steady rate, and takes those that are left away with the boss.
class Boss_Spawner : public Component, public IObjectInit, public IObjectDestroyed {
 public:
  Template source;
  int countSpawn = 3;
  float timeSpawn = 10;

  void OnObjectInited() override { Run(IESpawn()); }
  void OnObjectDestroyed() override;

 private:
  Routine IESpawn();
  void OnEnemyDestroyed(SceneObject& enemy);

  std::vector<Ref<ObjectInit>> childs;

  DESCRIBE(Boss_Spawner, Component, source, countSpawn, timeSpawn)
};

}  // namespace tf
