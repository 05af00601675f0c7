/*
 * Sets an enemy's hit points, and in normal mode its speed boost, whenever it enters a new life.
 * The base class goes first, then one factor for the current game mode multiplies the base figure,
 * and a boss multiplies the result once more. Wave and loop come from the spawner, and where there
 * is none the wave counts as 1.
 */
#include "play/enemies/enemy_data.h"

#include "core/catalogue/game_setup.h"
#include "core/catalogue/growth.h"
#include "engine/content/register.h"
#include "online/arena/arena_setup.h"
#include "play/enemies/enemy_motor.h"
#include "play/enemies/enemy_scaling.h"
#include "play/run/game_play_data.h"
#include "play/run/game_play_spawn_enemies.h"

namespace tf {

REGISTER(Enemy_Data, Boss_Data);

namespace {

constexpr int kFirstTougherStage = 6;
constexpr int kLastTougherStage = 7;
constexpr float kTougherFactor = 1.1F;
constexpr float kLateStageFactor = 1.2F;
constexpr float kGrowthPerLateStage = 0.1F;

constexpr float kFirstWaveShare = 0.7F;
constexpr float kSharePerWave = 0.105F;
constexpr float kNormalModeShare = 0.6F;

constexpr float kGrowthPerRound = 0.4F;
constexpr float kGrowthPerBossLevel = 0.2F;

float StageFactor(int stage) {
  if (stage < kFirstTougherStage) return 1;
  if (stage <= kLastTougherStage) return kTougherFactor;
  // Stage 8 gives 1.2 + 0.1 * 1 = 1.3, and each further stage adds 0.1.
  return kLateStageFactor + kGrowthPerLateStage * static_cast<float>(stage - kLastTougherStage);
}

int CurrentWave() { return GamePlay_SpawnEnemies::Instance ? GamePlay_SpawnEnemies::Instance->Wave() : 1; }

float HitPointFactor() {
  const GameSetup& setup = GameSetup::Current();
  const GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance;
  const auto wavesPast = static_cast<float>(CurrentWave() - 1);
  switch (setup.gameMode) {
    case GameMode::normal: {
      // Wave 1 gives 0.7 * 0.6 = 0.42 and wave 5 gives (4 * 0.105 + 0.7) * 0.6 = 0.672.
      const float waveShare = spawner ? (wavesPast * kSharePerWave + kFirstWaveShare) * kNormalModeShare : 1;
      return DifficultyFactor() * StageFactor(setup.stageSelected) * waveShare;
    }
    case GameMode::arena: return wavesPast * kGrowthPerRound + static_cast<float>(ArenaSetup::Current().rankCurrent);
    case GameMode::endless: return Growth(kGrowthPerRound, CurrentWave() * (spawner ? spawner->Loop() : 1));
    case GameMode::fightboss:
      return Growth(kGrowthPerRound, setup.stageSelected) * Growth(kGrowthPerBossLevel, setup.levelBossFightboss);
    default: return 1;
  }
}

}  // namespace

void Enemy_Data::OnObjectInited() {
  Base_Data::OnObjectInited();
  const GameMode mode = GameSetup::Current().gameMode;
  if (mode == GameMode::tryHero || mode == GameMode::none) return;
  // Starts from healthy and not from maxHp, so the factor of an earlier life is not multiplied in
  // again.
  Fill(healthy * HitPointFactor());
  if (mode == GameMode::normal && GamePlay_SpawnEnemies::Instance) {
    SetSpeedPerTime(GamePlay_SpawnEnemies::Instance->dataEnemyWaveSpeeds->GetSpeedByTime(GamePlay_Data::TimeGame()));
  }
}

void Enemy_Data::SetSpeedPerTime(float value) {
  if (auto* motor = Get<Enemy_Motor>()) motor->speedUp = value;
}

void Boss_Data::OnObjectInited() {
  Enemy_Data::OnObjectInited();
  // Must follow the call above, because it builds on the maxHp set there: on wave 3 a boss has
  // three times an enemy's points.
  Fill(maxHp * static_cast<float>(CurrentWave()));
}

}  // namespace tf
