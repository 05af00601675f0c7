/*
 * Photographs the roster: heroes, team, drones, equipment, and the lessons that lead a new player
 * through it. Locked or empty pages are shot before anything is granted, then the catalogue's own
 * Unlock and Grant put items into the save. Scenarios that open the tab through OpenHeroesTab
 * share its progress and money, while the lessons set only the current stage.
 */
#include "core/catalogue/drone_database.h"
#include "core/catalogue/equipment_database.h"
#include "core/catalogue/hero_database.h"
#include "core/catalogue/resources_data.h"
#include "playtest/quiet_menu.h"
#include "playtest/scenario.h"

namespace tf {
namespace {

void OpenHeroesTab(Photographer& game) {
  ReachStage(7);
  GameDatas::SetGold(24'500);
  GameDatas::SetGem(3200);
  StartInQuietMenu(game);
  game.Tap("ButtonHeroes");
  game.StepSeconds(1);
}

// Takes heroes in catalogue order; `count` must not exceed the size of the catalogue.
void UnlockHeroes(int count) {
  for (int i = 0; i < count; ++i) ResourcesData::GetHeroDatabases()[i]->Unlock();
}

// Gives each kind one good piece and three spares. The third kind, at slot 2, gets a best piece
// two ranks below the top at three times its rank in levels, and spares of rank 1 at levels 1, 2
// and 4.
void GrantEquipment() {
  int slot = 0;
  for (const EquipmentDatabase* kind : ResourcesData::GetEquipmentDatabases()) {
    const int rank = EquipmentRankConverter::kMaxRank - slot;
    const std::string best = kind->Grant(rank, rank * 3);
    // Only the first four kinds are worn; the best pieces of later kinds stay in the bag.
    if (slot < 4) kind->UseEquipment(best, slot);
    for (const int level : {1, 2, 4}) kind->Grant(slot < 2 ? 2 : 1, level);
    ++slot;
  }
}

}  // namespace

SCENARIO("roster/heroes") {
  // Three are unlocked, which leaves the fourth card below to show the locked state.
  UnlockHeroes(3);
  GameDatas::SetLevelHero(HeroID::hero1, 12);
  GameDatas::SetLevelSkillHero(HeroID::hero1, HeroDatabase::kDamageSkill, 6);
  GameDatas::SetLevelSkillHero(HeroID::hero1, HeroDatabase::kHpSkill, 3);
  OpenHeroesTab(game);
  game.Shoot();
  game.TapAndShoot("ButtonUpgrade", "board");
  game.TapAndShoot("LevelUp", "level-up", 0.25F);
  game.Tap("BoardHeroInfomation/Close");
  game.TapAndShoot("HeroCard#4", "locked");
  game.TapAndShoot("ButtonUnlock", "locked-board");
}

SCENARIO("roster/team") {
  OpenHeroesTab(game);
  game.Tap("ButtonTeam");
  game.TapAndShoot("Slot1", "nobody");
  game.Tap("Picker/Close");
  // Unlocked only after the picker has been shot with nobody to choose. The second that follows
  // lets the open page catch up.
  UnlockHeroes(8);
  GameDatas::SetHeroesTeam(HeroID::hero1, {{HeroID::hero2, 1}, {HeroID::hero5, 3}, {HeroID::hero7, 6}});
  game.StepSeconds(1);
  game.Shoot();
  game.TapAndShoot("Slot2", "picker");
}

SCENARIO("roster/drones") {
  OpenHeroesTab(game);
  game.TapAndShoot("ButtonPageDrones", "none");
  game.TapAndShoot("DroneCard", "locked-board");
  game.Tap("Unlock");
  game.Tap("LevelUp");
  game.TapAndShoot("Select", "board");
  game.TapAndShoot("BoardDroneInfomation/Close");
}

SCENARIO("roster/equipment") {
  OpenHeroesTab(game);
  game.TapAndShoot("ButtonPageEquipment", "empty");
  GrantEquipment();
  // One frame for the page to show what was just granted.
  game.Step();
  game.Shoot();
  game.TapAndShoot("Slot2", "board");
  game.Tap("BoardEquipmentInfomation/Close");
  game.TapAndShoot("ButtonMerge", "merge");
  // Numbers count matches from 1, so these picks depend on the order of the list and on what
  // GrantEquipment gave.
  game.Tap("BoardEquipmentMerge/Item#8");
  game.TapAndShoot("BoardEquipmentMerge/Item#10", "merge-picked");
  game.TapAndShoot("Merge", "merged", 1.5F);
}

// The pictures follow the lesson's own order. Each tap is the one that the lesson waits for, so
// leaving one out would stop the rest.
SCENARIO("roster/lesson") {
  GameDatas::SetStageCurrent(2);
  StartInQuietMenu(game);
  game.StepSeconds(1.5F);
  game.Shoot("1");
  game.TapAndShoot("ButtonHeroes", "2");
  game.TapAndShoot("ButtonUpgrade", "3");
  game.Tap("DamageSkill/Raise");
  game.TapAndShoot("BoardHeroInfomation/Close", "4");
  game.TapAndShoot("ButtonHome", "5");
  game.TapAndShoot("Stage2", "6");
}

SCENARIO("roster/lesson-backup") {
  GameDatas::SetStageCurrent(4);
  StartInQuietMenu(game);
  game.StepSeconds(1.5F);
  game.Shoot();
}

}  // namespace tf
