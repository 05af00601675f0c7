/*
 * Gathers the local player's profile from the save, the signed-in user's id and the hero and drone
 * databases. The result is a snapshot, so progress made afterwards shows only in a new one.
 */
#include "online/profile/profile.h"

#include "core/catalogue/drone_database.h"
#include "core/catalogue/hero_database.h"
#include "core/catalogue/resources_data.h"
#include "core/save/game_datas.h"
#include "engine/math/numbers.h"
#include "online/sign_in/service_manager.h"

namespace tf {

Profile Profile::GetMine() {
  const int level = GameDatas::playerLevel();
  // The experience that leads to the next level. A plain `level + 1` would overflow at the highest
  // int.
  const int need = GameDatas::GetPlayerExpForLevel(SaturatedSum(level, 1));
  // Both sides of expRatio are cast to float first: 30 of 120 gives 0.25, where whole-number
  // division would give 0.
  Profile mine{.playerName = GameDatas::playerName(),
               .id = ServiceManager::GetUser().id,
               .level = level,
               .expRatio = static_cast<float>(GameDatas::playerExp()) / static_cast<float>(need),
               .national = GameDatas::national(),
               .stageUnlocked = GameDatas::StageCurrent(),
               .starCollected = GameDatas::stars(),
               .goldCollected = GameDatas::Gold(),
               .gemCollected = GameDatas::Gem()};
  for (const HeroDatabase* hero : ResourcesData::GetHeroDatabases()) {
    if (hero->unlocked()) mine.heroes.emplace_back(hero->heroID, hero->level());
  }
  for (const DroneDatabase* drone : ResourcesData::GetDroneDatabases()) {
    if (drone->unlocked()) mine.drone.emplace_back(drone->droneID, drone->level());
  }
  return mine;
}

}  // namespace tf
