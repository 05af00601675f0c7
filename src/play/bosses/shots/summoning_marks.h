#pragma once

#include <vector>
#include "core/widgets/animator_event_catcher.h"
#include "play/projectiles/projectile.h"

namespace tf {

/// A mark that brings an enemy two seconds after it appears.
class WarningSpawner : public Component {
 public:
  Optional<Template> explosiveObj;
  Template spawnSource;

  void SpawnEnemy();

 private:
  void OnEnable() override { Run(IEWait()); }
  Routine IEWait();

  DESCRIBE(WarningSpawner, Component, explosiveObj)
};

/// The hive queen's mark.
class WarningSpawner_Boss4 : public WarningSpawner {
  DESCRIBE(WarningSpawner_Boss4, WarningSpawner)
};

/// The salamander's mark.
class WarningSpawner_Boss12 : public WarningSpawner {
  DESCRIBE(WarningSpawner_Boss12, WarningSpawner)
};

/// A mark that calls in a lightning strike at any event that `eventCatcher` relays.
class LightningSpawn_Boss1 : public Component {
 public:
  Ref<AnimatorEventCatcher> eventCatcher;
  Template lightningObject;
  LayerMask layerTarget;
  Damager damager;
  float Range = 0;
  std::vector<Template> listEnemySpawns;

  void Fire();

 private:
  void OnWake() override;

  DESCRIBE(LightningSpawn_Boss1, Component, eventCatcher, lightningObject)
};

/// One blow on all within `Range`, which leaves three enemies of its list behind.
class PointerLightningSpawner_Boss1 : public DamageArea {
 public:
  std::vector<Template> listEnemySpawners;

  void Fire(Vec2 point);

  DESCRIBE(PointerLightningSpawner_Boss1, DamageArea)
};

}  // namespace tf
