/*
 * Prepares a save with a hero, a drone and two equal pieces of armor, makes the player's choices
 * by tapping through the menu, then starts stage 3 and reads the loadout off the running game.
 * Later taps rely on the boards that earlier ones opened or closed.
 */
#include "core/catalogue/drone_database.h"
#include "core/catalogue/equipment_database.h"
#include "core/catalogue/resources_data.h"
#include "core/scenes/loading_manager.h"
#include "play/companions/hero_auto.h"
#include "play/heroes/hero_data.h"
#include "play/run/game_play_load_character.h"
#include "playtest/quiet_menu.h"
#include "support/game_test.h"

namespace tf {
namespace {

using Loadout = GameTest;

TEST_F(Loadout, WhatIsChosenInTheHeroesTabGoesIntoTheNextRun) {
  ReachStage(3);
  const HeroDatabase& hero = *ResourcesData::GetHeroDatabase(HeroID::hero2);
  const EquipmentDatabase& armor = *ResourcesData::GetEquipmentDatabase(EquipmentID::armor);
  // Read before the upgrade, as the base for the figure expected below.
  const float freshHp = hero.GetData()->maxHp;
  hero.Unlock();
  ResourcesData::GetDroneDatabases()[0]->Unlock();
  // Two equal pieces, so that MergeAll has a pair to join.
  armor.Grant(1);
  armor.Grant(1);

  StartInQuietMenu(*this);
  const auto tapAll = [this](std::initializer_list<std::string_view> controls) {
    for (const std::string_view control : controls) Tap(control);
  };
  tapAll({"ButtonHeroes", "HeroCard#2", "ButtonUpgrade", "HealthSkill/Raise", "BoardHeroInfomation/Close"});
  tapAll({"ButtonTeam", "Slot1", "TeamCard", "BoardHeroTeam/Close"});
  tapAll({"ButtonPageEquipment", "ButtonMerge", "MergeAll", "BoardEquipmentMerge/Close", "Item", "Equip"});
  tapAll({"ButtonPageDrones", "DroneCard", "Select", "BoardDroneInfomation/Close"});
  tapAll({"ButtonHome", "Stage3", "BoardSelectLevel/ButtonPlay"});
  ASSERT_TRUE(WaitForScene(kPlayScene));
  Step(2);

  const float maxHp = GamePlay_LoadCharacter::CurrentHero()->Get<Hero_Data>()->currentData().maxHp;
  // The raised skill multiplies the fresh health by 1.1 and the armor's percentage goes on top:
  // 100 with armor of 20 percent would be 100 * 1.1 * 1.2 = 132.
  EXPECT_NEAR(maxHp, freshHp * 1.1F * (1 + armor.GetData({2, 1}).percentageHp / 100), 1);
  EXPECT_TRUE(GamePlay_LoadCharacter::Instance->drone());
  EXPECT_EQ(World::FindAll<Hero_Auto>().size(), 1U);
}

}  // namespace
}  // namespace tf
