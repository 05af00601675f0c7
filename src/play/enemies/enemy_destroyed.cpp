/*
 * Carries out an enemy's death and keeps the spawner's list of living enemies. A knock-down counts
 * for the quests at once and starts a routine that, at the end of the frame, sends the object away
 * and then spawns its burst, sound and drops. The run's own kill count is separate: it rises when
 * Enemy_Manager is disabled, whatever the cause.
 */
#include "play/enemies/enemy_destroyed.h"

#include "core/pools/pooling_manager.h"
#include "core/save/quest_value.h"
#include "core/sound/audio_manager.h"
#include "core/util/weighted_pick.h"
#include "engine/animation/skeleton.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "play/combat/base_take_damage.h"
#include "play/combat/object_init.h"
#include "play/items/drops.h"
#include "play/items/item_diamond.h"
#include "play/run/game_play_data.h"
#include "play/run/game_play_spawn_enemies.h"

namespace tf {

REGISTER(Enemy_Destroyed, MiniBoss_Destroyed, Enemy_Manager);

namespace {

constexpr int kGemsPerLostPercent = 2;
constexpr int kLeastGemChance = 5;
constexpr float kDropRadius = 0.5F;
/// The radius of the enemy that a death burst is drawn for.
constexpr float kBurstRadius = 0.3F;

}  // namespace

void CountQuestKill() { QuestValue::SetCountKillEnemies(SaturatedSum(QuestValue::countKillEnemies(), 1)); }

void Enemy_Destroyed::OnWake() {
  Get<Base_TakeDamage>()->onKnockedDown.Add(this, [this] {
    CountQuestKill();
    Run(IEDestroyed());
  });
}

void Enemy_Destroyed::OnObjectDestroyed() {
  if (auto* skeleton = GetInChildren<Skeleton>()) {
    // Track 1 is where RepeatAttack and the collision attack play their animations by default.
    skeleton->SetEmpty(1);
    skeleton->SetEmpty(2);
  }
}

Routine Enemy_Destroyed::IEDestroyed() {
  // Other listeners to the same knock-down, such as those that split the enemy or leave poison,
  // read its position, so it stays in place until the frame ends.
  co_await EndOfFrame();
  Get<ObjectInit>()->DestroyObject();
  SpawnDestroyExplosive();
  if (!soundDies.empty()) AudioManager::PlaySoundStatic(CosmeticRandom::Pick(soundDies));
  DropDiamond();
  DropByUpgrade(GeneralUpgradeID::spawnAncientCoinOnKillEnemy, ancientCoinItemSource, Position(), kDropRadius);
  DropByUpgrade(GeneralUpgradeID::spawnGoldOnKillEnemy, goldItemSource, Position(), kDropRadius);
  DropByUpgrade(GeneralUpgradeID::spawnGemOnKillEnemy, gemItemSource, Position(), kDropRadius);
}

Template Enemy_Destroyed::GetDiamondSource() const {
  const DiamondStruct* row = PickByWeight(diamondStructs);
  return row ? row->source : Template();
}

// Gems grow rarer as their kind piles up on the field.
void Enemy_Destroyed::DropDiamond() {
  const Template source = GetDiamondSource();
  if (!source) return;
  const int lying = GamePlay_Data::GetCountDiamond(ItemDiamond::TypeOf(source));
  // With 40 gems of the kind lying about, the chance is 100 - 40 / 2 = 80 percent. From 190 on it
  // stays at 5, so gems never dry up altogether.
  if (Random::Range(0, 100) < std::max(100 - lying / kGemsPerLostPercent, kLeastGemChance)) {
    PoolingManager::GetObjectPooled(source, Position());
  }
}

SceneObject* Enemy_Destroyed::SpawnDestroyExplosive() {
  return PoolingManager::GetObjectPooled(explosiveSource, Position());
}

SceneObject* MiniBoss_Destroyed::SpawnDestroyExplosive() {
  SceneObject* burst = Enemy_Destroyed::SpawnDestroyExplosive();
  const auto* circle = Get<CircleCollider>();
  // An enemy of radius 0.9 gets a burst three times the drawn size. Without a circle collider the
  // burst keeps the scale it came with.
  if (burst && circle) burst->SetLocalScale(circle->Radius() / kBurstRadius);
  return burst;
}

void Enemy_Manager::OnEnable() {
  if (GamePlay_SpawnEnemies::Instance) GamePlay_SpawnEnemies::Instance->enemiesActivate.emplace_back(&Object());
}

void Enemy_Manager::OnDisable() {
  // Unloading the world disables enemies too, and those must not count as kills.
  if (World::IsUnloading() || !GamePlay_SpawnEnemies::Instance) return;
  std::erase(GamePlay_SpawnEnemies::Instance->enemiesActivate, &Object());
  GamePlay_Data::SetCountEnemiesKilled(GamePlay_Data::CountEnemiesKilled() + 1);
}

}  // namespace tf
