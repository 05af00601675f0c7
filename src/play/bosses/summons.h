#pragma once

#include <vector>
#include "play/bosses/boss_attack.h"

namespace tf {

/// Puts a ring of marks round the boss, inside the walls, each of which brings an `enemySpawn`.
class BossSpawnRing : public StrikeAttack {
 public:
  Template spawnerObj;
  Template enemySpawn;
  int countSpawn = 10;

 protected:
  explicit BossSpawnRing(float radius) : StrikeAttack({3.5F}), radius(radius) {}

 private:
  void OnAttack() override;

  float radius;

  DESCRIBE(BossSpawnRing, StrikeAttack, spawnerObj, enemySpawn, countSpawn)
};

/// The hive queen's wide ring.
class Boss4_Spawner : public BossSpawnRing {
 public:
  Boss4_Spawner() : BossSpawnRing(5) {}

  DESCRIBE(Boss4_Spawner, BossSpawnRing)
};

/// The salamander's tight ring.
class Boss12_Spawner : public BossSpawnRing {
 public:
  Boss12_Spawner() : BossSpawnRing(2) {}

  DESCRIBE(Boss12_Spawner, BossSpawnRing)
};

/// Calls a series of lightning marks down on and round the hero's spot. Each strike also brings enemies.
class Boss1_SpawnerLightning : public StrikeAttack {
 public:
  std::vector<Template> listEnemySpawns;
  Template lightningWarningObject;

  Boss1_SpawnerLightning() : StrikeAttack({6, 8}) {}

  /// Lets a series that is under way run on.
  float Action() override;

 private:
  void OnAttack() override;
  Routine IESeries();
  void PlaceMark(Vec2 point);

  DESCRIBE(Boss1_SpawnerLightning, StrikeAttack, listEnemySpawns, lightningWarningObject)
};

}  // namespace tf
