#pragma once

#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "play/combat/combat_interfaces.h"
#include "play/combat/object_init.h"

namespace tf {

/// Leaves lasting poison wherever the boss goes, and renews it where the boss stays.
class Boss_ScatterPoison : public Component {
 public:
  Template poisonSource;
  LayerMask layerTarget;
  float damage = 0;

 private:
  void OnUpdate() override;

  /// Of the last area.
  Vec2 pointCurrent{0, 0};
  float t = 0;

  DESCRIBE(Boss_ScatterPoison, Component, poisonSource, layerTarget, damage)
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
