/*
 * Drives a run's enemies with coroutines over one spawn table, chosen by game mode. IESpawn
 * alternates between spawning a wave and IEBossPhase, while IESpawnAddition brings timed groups
 * beside it; a boss fight skips the wave and goes straight to the boss phase, with minions
 * alongside. The routines share wave, which indexes the table from 1 and is raised at the end of a
 * boss phase, and enemiesActivate, which limits spawning and shows when the field is empty.
 */
#include "play/run/game_play_spawn_enemies.h"

#include "core/catalogue/data_fightboss.h"
#include "core/catalogue/game_settings.h"
#include "core/catalogue/game_setup.h"
#include "core/catalogue/general_upgrade_database.h"
#include "core/catalogue/resources_data.h"
#include "core/pools/pooling_manager.h"
#include "core/sound/audio_manager.h"
#include "core/util/weighted_pick.h"
#include "engine/content/register.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "play/bosses/boss_controller.h"
#include "play/combat/object_init.h"
#include "play/enemies/enemy_data.h"
#include "play/heroes/hero_motor.h"
#include "play/items/item_diamond.h"
#include "play/run/boss_barrier.h"
#include "play/run/game_play_controller.h"
#include "play/run/game_play_data.h"
#include "play/run/screen_effects.h"
#include "play/weapons/hero_find_target.h"

namespace tf {
namespace {

constexpr int kFirstLongStage = 3;
constexpr float kShortWaveMinutes = 3;
constexpr float kLongWaveMinutes = 5;
constexpr float kSecondsPerMinute = 60;

constexpr float kOpeningSeconds = 7;
constexpr float kSpawnDistance = 14;
constexpr float kSpreadAhead = 45;
constexpr float kSpreadAround = 180;
// Enemies a second gained with each second of a wave, in its three stretches.
constexpr std::array kRateGrowth{1 / 30.0F, 1 / 10.0F, 2.0F};

constexpr float kBarrierOffset = 3;
constexpr float kSecondsBeforeClearing = 2;
constexpr float kFlashSeconds = 1;
constexpr float kSecondsBeforeBoss = 4;
constexpr float kSecondsAfterBoss = 5;
constexpr float kBannerSeconds = 4;
constexpr float kBannerSecondsWithoutBoss = 2;

const DataSpawnEnemies* TableOf(const GameSetup& setup) {
  // Stages past the last numbered table reuse that table, and boss fights are capped in the same
  // way.
  const int number = std::min(setup.stageSelected, ResourcesData::kLastSpawnTable);
  switch (setup.gameMode) {
    case GameMode::normal: return ResourcesData::GetDataSpawnEnemies(number);
    case GameMode::arena: return ResourcesData::GetDataSpawnEnemiesArena();
    case GameMode::tryHero: return ResourcesData::GetDataSpawnEnemiesTryHero();
    case GameMode::endless: return ResourcesData::GetDataSpawnEnemiesEndless();
    case GameMode::fightboss:
      if (const DataFightboss* fight = ResourcesData::GetDataFightboss(number)) return fight->dataSpawn;
      break;
    case GameMode::none: break;
  }
  return nullptr;
}

Vec2 PointOutOfSight() {
  const Vec2 steering = Hero_Motor::direction();
  // Without steering there is no direction to favour, and 180 degrees to either side covers the
  // full circle. While the player steers, the angle stays within 45 degrees of the heading.
  const float spread = steering == Vec2() ? kSpreadAround : kSpreadAhead;
  const float angle = AngleOf(steering) + Random::Range(-spread, spread);
  // Measured from the centre of the camera's view, not from the hero.
  return Camera::ViewOf(CameraSubject::field).Centre() + Direction(angle) * kSpawnDistance;
}

}  // namespace

REGISTER(GamePlay_SpawnEnemies);

SceneObject* GamePlay_SpawnEnemies::GenerateEnemy(const Template& source) {
  return StartEnemy(source, PointOutOfSight());
}

SceneObject* GamePlay_SpawnEnemies::StartEnemy(const Template& source, Vec2 position) {
  SceneObject* enemy = PoolingManager::GetObjectPooled(source, position);
  // The enemy may be null, for instance when GetEnemy had nothing to pick, so callers must not
  // count on a result.
  if (enemy) enemy->Get<ObjectInit>()->InitObject();
  return enemy;
}

void GamePlay_SpawnEnemies::OnWake() {
  Instance = this;
  const float minutes = GameSetup::Current().stageSelected < kFirstLongStage ? kShortWaveMinutes : kLongWaveMinutes;
  // Stages 1 and 2 get waves of 3 * 60 = 180 seconds, later ones 300. With FastSpawnBoss the
  // number of minutes is taken as seconds, so a wave lasts 3 or 5.
  waveDuration = GameSettings::FastSpawnBoss() ? minutes : minutes * kSecondsPerMinute;
}

void GamePlay_SpawnEnemies::OnStart() {
  const GameSetup& setup = GameSetup::Current();
  table = TableOf(setup);
  // Without a table no routine may start, since they read it unchecked.
  if (!table) return Log::Error("The catalogue has no spawn table for stage {} of this mode.", setup.stageSelected);
  Run(setup.gameMode == GameMode::fightboss ? IESpawnBossFightBoss() : IESpawn());
  Run(IESpawnAddition());
}

Routine GamePlay_SpawnEnemies::IESpawn() {
  co_await EndOfFrame();
  co_await Seconds(kOpeningSeconds);
  if (HasGeneralUpgrade(GeneralUpgradeID::summonSpecialEnemy)) GenerateEnemy(specialEnemySource);

  while (true) {
    // The turn comes before the test, so a wave spawns at least once. The clock counts from the
    // start of the run: with waves of 180 seconds, wave 1 ends after 180 and wave 2 after 360.
    do {
      co_await IEWaitForTurn();
      GenerateEnemy(GetEnemy());
    } while (GamePlay_Data::TimeSeconds() / waveDuration <= static_cast<float>(wave));

    // A table without bosses ends the run after its first wave, once the field is empty.
    if (table->bosses.empty()) {
      co_await Until([this] { return enemiesActivate.empty(); });
      co_await IEStageClear(kBannerSecondsWithoutBoss);
      co_return;
    }
    co_await IEBossPhase();
    // IEBossPhase has already raised wave, so this asks whether another wave follows the one just
    // finished.
    if (wave <= MaxWave()) {
      GamePlay_Controller::Instance->PlaySoundTrack(false);
    } else if (GameSetup::Current().gameMode == GameMode::endless) {
      wave = 1;
      ++loop;
    } else {
      // The boss phase cleared this flag on its way out; it is set again to cover the banner.
      bossAction = true;
      co_await IEStageClear(kBannerSeconds);
      co_return;
    }
  }
}

Routine GamePlay_SpawnEnemies::IESpawnAddition() {
  for (const EnemySpawnAddition& addition : table->enemySpawnAdditions) {
    // Groups are handled in list order, so the list should be sorted by time: a group listed after
    // a later one has to wait for it.
    co_await Until([&] { return GamePlay_Data::TimeSeconds() > addition.timeSpawn; });
    for (int i = 0; i < addition.count; ++i) GenerateEnemy(addition.source);
  }
}

Routine GamePlay_SpawnEnemies::IESpawnBossFightBoss() {
  const RoutineHandle minions = Run(IESpawnEnemyFightBoss());
  co_await IEBossPhase();
  // Minions keep coming during the boss phase and must be stopped here, as their routine has no
  // end of its own. Those on the field also count towards the empty list that the phase waits for.
  minions.Stop();
  bossAction = true;
  co_await IEStageClear(kBannerSeconds);
}

Routine GamePlay_SpawnEnemies::IESpawnEnemyFightBoss() {
  co_await EndOfFrame();
  co_await Seconds(kOpeningSeconds);
  while (true) {
    co_await IEWaitForTurn();
    GenerateEnemyFightboss(GetEnemy());
  }
}

Routine GamePlay_SpawnEnemies::IEWaitForTurn() {
  // The pause is worked out once, before waiting. A full field then holds the spawn back until
  // there is room.
  co_await Seconds(SpawnInterval());
  while (Count(enemiesActivate) >= table->maxEnemies) co_await NextFrame();
}

Routine GamePlay_SpawnEnemies::IEBossPhase() {
  AudioManager::PlaySoundStatic("boss_warning");
  bossWarning->SetActive(true);
  bossAction = true;
  co_await Until([this] { return !bossWarning->IsActiveSelf(); });

  GamePlay_Controller::Instance->PlaySoundTrack(true);
  // The centre is fixed 3 units from where the hero stands now, and the boss appears there 2 + 4 =
  // 6 seconds later, wherever the hero has gone.
  Vec2 centre = HeroPosition() + Direction(static_cast<float>(Random::Range(0, 360))) * kBarrierOffset;
  BossBarrier::Instance->ActiveBarrier(true, centre);
  co_await Seconds(kSecondsBeforeClearing);
  ClearEnemies();
  LightScreen::Action(kFlashSeconds);
  co_await Seconds(kSecondsBeforeBoss);

  const GameSetup& setup = GameSetup::Current();
  const bool twins = setup.gameMode == GameMode::normal && setup.gameLevel == GameLevel::veryhard;
  for (int i = 0; i < (twins ? 2 : 1); ++i) {
    GenerateBoss(centre);
    // Bosses add themselves to enemiesActivate, so this wait also gives them time to appear there;
    // with the list still empty, the check below would end the phase at once. Twins come from the
    // same table entry, 5 seconds apart.
    co_await Seconds(kSecondsAfterBoss);
  }
  co_await Until([this] { return enemiesActivate.empty(); });
  BossBarrier::Instance->ActiveBarrier(false, centre);
  bossAction = false;
  // Must stay after GenerateBoss, which picks the boss by the current wave.
  ++wave;
}

Routine GamePlay_SpawnEnemies::IEStageClear(float seconds) {
  stageClearObj->SetActive(true);
  AudioManager::Clean();
  co_await Seconds(seconds);
  Victory();
}

void GamePlay_SpawnEnemies::Victory() {
  // Diamonds are collected before EndGame closes the run.
  ItemDiamond::PickAll();
  GamePlay_Controller::Instance->EndGame(true);
}

float GamePlay_SpawnEnemies::SpawnInterval() const {
  // Time since this wave began, never below 0.
  const float time = std::max(GamePlay_Data::TimeSeconds() - waveDuration * static_cast<float>(wave - 1), 0.0F);
  // Later waves reach the fast stretches sooner.
  const float stretchLength = waveDuration / static_cast<float>(Count(kRateGrowth) * wave);
  const int stretch = std::min(ToInt(time / stretchLength), Count(kRateGrowth) - 1);
  // In wave 1 of 180 seconds a stretch lasts 60. At 30 seconds the pause is 1 / (30 / 30 + 1) =
  // 0.5 seconds, and at 90, in the second stretch, 1 / (90 / 10 + 1) = 0.1. A wave opens with
  // pauses of 1 second.
  return 1 / (time * kRateGrowth[stretch] + 1);
}

Template GamePlay_SpawnEnemies::GetEnemy() const {
  const EnemySpawn* spawn = PickByWeight(table->sourcesWaves[wave - 1].enemySpawns);
  return spawn ? spawn->source : Template();
}

void GamePlay_SpawnEnemies::GenerateEnemyFightboss(const Template& source) {
  const Vec2 outside = PointOutOfSight();
  // If a wall stands between the hero and the chosen point, the enemy starts where the line meets
  // it, and so not beyond the wall.
  const auto wall = Physics::Linecast(HeroPosition(), outside, LayerMask::Named({"Wall"}));
  StartEnemy(source, wall ? wall->point : outside);
}

void GamePlay_SpawnEnemies::GenerateBoss(Vec2 position) {
  if (table->bosses.empty()) return;
  SceneObject* boss = PoolingManager::GetObjectPooled(table->bosses[wave - 1], position);
  // Set before InitObject, so the boss can know from its start whether it is the last.
  boss->Get<Boss_Controller>()->isLast = wave == Count(table->bosses);
  boss->Get<ObjectInit>()->InitObject();
}

void GamePlay_SpawnEnemies::ClearEnemies() {
  for (const Collider* collider : World::FindAll<Collider>()) {
    SceneObject& object = collider->Object();
    // Bosses are spared even if their layer is in the mask. An object may own several colliders,
    // and IsLive skips those already out of play.
    if (!collider->IsLive() || !layerTargetClean.Contains(object.GetLayer()) || object.Get<Boss_Data>()) continue;
    if (auto* fighter = object.Get<ObjectInit>()) {
      fighter->DestroyObject();
    } else {
      object.SetActive(false);
    }
  }
}

}  // namespace tf
