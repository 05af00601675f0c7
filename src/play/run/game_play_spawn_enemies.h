#pragma once

#include <vector>

#include "core/catalogue/data_spawn_enemies.h"
#include "engine/scene/component.h"

namespace tf {

/// Brings on a run's enemies: waves that thicken as they go, timed groups, and a boss behind a barrier to close each
/// wave. It wins the run after the last one, or starts over in the endless mode.
class GamePlay_SpawnEnemies : public Component {
 public:
  static inline Ref<GamePlay_SpawnEnemies> Instance;

  /// A banner that hides itself; the boss phase waits for that.
  Ref<SceneObject> bossWarning;
  Ref<SceneObject> stageClearObj;
  /// Comes once, for a player who owns that upgrade.
  Template specialEnemySource;
  RecordRef<DataEnemyWaveSpeed> dataEnemyWaveSpeeds;
  /// What is cleared away before a boss.
  LayerMask layerTargetClean;

  /// The enemies and bosses on the field. Each adds and removes itself.
  std::vector<SceneObject*> enemiesActivate;
  /// From a boss warning to the end of its phase, and from the stage-clear banner on. The clock stands still.
  bool bossAction = false;
  static bool IsBossPhase() { return Instance && Instance->bossAction; }

  /// From 1.
  int Wave() const { return wave; }
  /// The pass through the waves, from 1; only the endless mode has more.
  int Loop() const { return loop; }
  /// In seconds of the run's clock.
  float WaveDuration() const { return waveDuration; }
  int MaxWave() const { return table ? Count(table->sourcesWaves) : 0; }

  /// Starts an enemy just out of sight: ahead of the hero while the player steers, otherwise on any side.
  SceneObject* GenerateEnemy(const Template& source);
  /// Starts an enemy from the pools at a place.
  static SceneObject* StartEnemy(const Template& source, Vec2 position);

 private:
  void OnWake() override;
  void OnStart() override;

  Routine IESpawn();
  Routine IESpawnAddition();
  Routine IESpawnBossFightBoss();
  Routine IESpawnEnemyFightBoss();
  Routine IEWaitForTurn();
  Routine IEBossPhase();
  Routine IEStageClear(float seconds);

  float SpawnInterval() const;
  Template GetEnemy() const;
  void GenerateEnemyFightboss(const Template& source);
  void GenerateBoss(Vec2 position);
  void ClearEnemies();
  static void Victory();

  const DataSpawnEnemies* table = nullptr;
  int wave = 1;
  int loop = 1;
  float waveDuration = 0;

  DESCRIBE(GamePlay_SpawnEnemies, Component, bossWarning, stageClearObj, specialEnemySource, dataEnemyWaveSpeeds,
           layerTargetClean)
};

}  // namespace tf
