#pragma once

#include "engine/content/record.h"
#include "engine/content/template.h"
#include "platform/clock.h"

namespace tf {

struct EnemySpawn {
  Template source;
  /// A weight among the others of its wave; they need not add up to 100.
  int percentage = 100;
  DESCRIBE_FIELDS(EnemySpawn, source, percentage)
};

/// The enemies of one wave.
struct EnemySpawnGroup {
  std::vector<EnemySpawn> enemySpawns;
  DESCRIBE_FIELDS(EnemySpawnGroup, enemySpawns)
};

/// Enemies that come all at once when the run's clock has passed `timeSpawn` seconds.
struct EnemySpawnAddition {
  Template source;
  int count = 0;
  float timeSpawn = 0;
  DESCRIBE_FIELDS(EnemySpawnAddition, source, count, timeSpawn)
};

/// Side spawners that each fire once when the run's clock has passed `timeSpawn` seconds.
struct EnemySpawnerGroup {
  float timeSpawn = 0;
  std::vector<Template> source;
  DESCRIBE_FIELDS(EnemySpawnerGroup, timeSpawn, source)
};

/// All that a run brings on: its waves, extra groups, bosses and side spawners.
class DataSpawnEnemies : public Record {
 public:
  /// No wave enemy comes while this many are alive.
  int maxEnemies = 0;
  std::vector<EnemySpawnGroup> sourcesWaves;
  std::vector<EnemySpawnAddition> enemySpawnAdditions;
  /// One for each wave, or none at all.
  std::vector<Template> bosses;
  std::vector<EnemySpawnerGroup> spawnerSources;

  std::string Validate() const override;

  DESCRIBE(DataSpawnEnemies, Record, maxEnemies, sourcesWaves, enemySpawnAdditions, bosses, spawnerSources)
};

/// The factor on enemies' speed in each minute of a stage.
class DataEnemyWaveSpeed : public Record {
 public:
  std::vector<float> DataEnemySpeeds;

  /// The entry of the minute that `runClock` shows; the last one holds for the rest of the hour.
  float GetSpeedByTime(TimeSpan runClock) const;

  std::string Validate() const override;

  DESCRIBE(DataEnemyWaveSpeed, Record, DataEnemySpeeds)
};

}  // namespace tf
