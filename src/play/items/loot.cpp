/*
 * Credits loot when it arrives: gold goes to the run's data after a cut that depends on the game
 * mode, while the other kinds go to what the player keeps. Equipment chooses its kind on being
 * enabled, not on use, so the icon on the ground matches what is granted.
 */
#include "play/items/loot.h"

#include "core/catalogue/equipment_database.h"
#include "core/catalogue/game_setup.h"
#include "core/catalogue/resources_data.h"
#include "core/save/game_datas.h"
#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "engine/math/random.h"
#include "play/run/game_play_data.h"

namespace tf {
namespace {

constexpr std::string_view kLootSound = "gold";
constexpr float kArenaGoldShare = 0.2F;
constexpr float kEndlessGoldShare = 0.5F;
constexpr int kGemsPerItem = 10;

// A pile of 50 gold is worth 10 in the arena, 25 in the endless mode and 50 elsewhere.
float GoldShare(GameMode mode) {
  if (mode == GameMode::arena) return kArenaGoldShare;
  return mode == GameMode::endless ? kEndlessGoldShare : 1;
}

}  // namespace

REGISTER(ItemGold, ItemGem, ItemAncientCoin, ItemEquipment);

void ItemGold::Use() {
  GamePlay_Data::SetGold(GamePlay_Data::Gold() +
                         ToInt(static_cast<float>(gold) * GoldShare(GameSetup::Current().gameMode)));
  AudioManager::PlaySoundStatic(kLootSound);
}

void ItemGem::Use() {
  // The saturated sum stops at the limit of the number instead of wrapping round.
  GameDatas::SetGem(SaturatedSum(GameDatas::Gem(), kGemsPerItem));
  AudioManager::PlaySoundStatic(kLootSound);
}

void ItemAncientCoin::Use() {
  GameDatas::SetAncientCoin(SaturatedSum(GameDatas::AncientCoin(), 1));
  AudioManager::PlaySoundStatic(kLootSound);
}

void ItemEquipment::OnEnable() {
  // The base call resets the pick, without which a reused item could not be picked again.
  Item::OnEnable();
  const auto& kinds = ResourcesData::GetEquipmentDatabases();
  if (kinds.empty()) return;
  database = Random::Pick(kinds);
  icon->sprite = database->icon;
}

void ItemEquipment::Use() {
  if (database) database->Grant(1);
  AudioManager::PlaySoundStatic(kLootSound);
}

}  // namespace tf
