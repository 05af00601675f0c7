#include "play/bosses/shots/summoning_marks.h"

#include "core/sound/audio_manager.h"
#include "core/widgets/game_object_activate.h"
#include "engine/content/register.h"
#include "engine/math/random.h"
#include "play/enemies/spawning.h"
#include "play/run/game_play_spawn_enemies.h"

namespace tf {
namespace {

constexpr float kSummonSeconds = 2;
constexpr int kEnemiesPerStrike = 3;
constexpr float kStrikeShownSeconds = 2;

}  // namespace

REGISTER(WarningSpawner_Boss4, WarningSpawner_Boss12, LightningSpawn_Boss1, PointerLightningSpawner_Boss1);

Routine WarningSpawner::IEWait() {
  co_await Seconds(kSummonSeconds);
  SpawnEnemy();
}

void WarningSpawner::SpawnEnemy() {
  ShowEffect(explosiveObj, Position());
  GamePlay_SpawnEnemies::StartEnemy(spawnSource, Position());
  Object().SetActive(false);
}

void LightningSpawn_Boss1::OnWake() {
  eventCatcher->Event.Add(this, [this](const std::string&) { Fire(); });
}

void LightningSpawn_Boss1::Fire() {
  if (auto* strike = Arm<PointerLightningSpawner_Boss1>(lightningObject, Position(), damager, layerTarget)) {
    strike->Range = Range;
    strike->listEnemySpawners = listEnemySpawns;
    strike->Fire(Position());
  }
  Object().SetActive(false);
}

void PointerLightningSpawner_Boss1::Fire(Vec2 point) {
  Object().SetPosition(point);
  HitTargets();
  for (int i = 0; i < kEnemiesPerStrike && !listEnemySpawners.empty(); ++i) {
    GamePlay_SpawnEnemies::StartEnemy(Random::Pick(listEnemySpawners), point);
  }
  AudioManager::PlaySoundStatic("lightning_shoots");
  GameExtension::SetOff(Object(), kStrikeShownSeconds);
}

}  // namespace tf
