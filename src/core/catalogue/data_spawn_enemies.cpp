/*
 * Checks the spawn records, so that code reading them can rely on their shape, and looks up the
 * speed factor for a minute of the run.
 */
#include "core/catalogue/data_spawn_enemies.h"

#include "engine/content/register.h"

namespace tf {

std::string DataSpawnEnemies::Validate() const {
  if (maxEnemies <= 0) return "maxEnemies must be above 0";
  if (sourcesWaves.empty()) return "sourcesWaves needs a wave";
  for (const EnemySpawnGroup& wave : sourcesWaves) {
    const auto hasWeight = [](const EnemySpawn& spawn) { return spawn.percentage > 0; };
    if (std::ranges::none_of(wave.enemySpawns, hasWeight)) return "every wave needs an enemy with a percentage above 0";
  }
  // More bosses than waves pass; fewer do not, unless there are none.
  if (!bosses.empty() && bosses.size() < sourcesWaves.size()) return "bosses needs one for each wave, or none";
  // Equal times are allowed.
  if (!std::ranges::is_sorted(enemySpawnAdditions, {}, &EnemySpawnAddition::timeSpawn)) {
    return "enemySpawnAdditions must be in the order of their timeSpawn";
  }
  return {};
}

float DataEnemyWaveSpeed::GetSpeedByTime(TimeSpan runClock) const {
  // With three speeds, minute 7 is clamped to index 2. An empty list would leave clamp without a
  // valid range, which is why Validate refuses it.
  return DataEnemySpeeds[std::clamp(runClock.minutes(), 0, Count(DataEnemySpeeds) - 1)];
}

std::string DataEnemyWaveSpeed::Validate() const {
  return DataEnemySpeeds.empty() ? "DataEnemySpeeds needs a speed" : "";
}

REGISTER(DataSpawnEnemies, DataEnemyWaveSpeed);

}  // namespace tf
