/*
 * Photographs the heroes: one by one with their attack, talents and skill, and together as a team.
 * The chosen hero or team goes into the save first, because the run loads its characters from
 * there. Then the field starts, time is stepped, and pictures are taken at moments tuned to the
 * hero.
 */
#include "core/catalogue/hero_database.h"
#include "core/catalogue/resources_data.h"
#include "core/catalogue/talent_database.h"
#include "core/save/game_datas.h"
#include "play/combat/hit.h"
#include "play/heroes/hero_immune.h"
#include "play/heroes/hero_take_damage.h"
#include "play/run/game_play_data.h"
#include "play/run/game_play_load_character.h"
#include "playtest/quiet_field.h"
#include "playtest/scenario.h"

namespace tf {
namespace {

SceneObject& Hero() { return *GamePlay_LoadCharacter::CurrentHero(); }

// `strike` is how long after an enemy comes near its attack is best seen.
void ShowHero(Photographer& game, HeroID heroID, float strike) {
  GameDatas::SetHeroSelected(heroID);
  StartQuietField(game);
  // Keeps the hero alive among the crowd through all three pictures.
  Hero().Get<Hero_TakeDamage>()->isUnDead = true;
  game.StepSeconds(3);
  PlaceToughCrowd(18);
  game.StepSeconds(strike);
  game.Shoot("attack");

  for (const TalentDatabase* talent : ResourcesData::GetTalentDatabases()) {
    // The test for the hero sits in the loop condition, so talents of others get no levels and the
    // hero's own get four each.
    for (int level = 0; talent->heroID == heroID && level < 4; ++level) GamePlay_Data::AddTalent(talent->talentID);
  }
  game.StepSeconds(0.45F);
  game.Shoot("talents");

  game.StepSeconds(0.4F);
  game.PressKey(Key::space);
  game.StepSeconds(0.85F);
  game.Shoot("skill");
}

}  // namespace

SCENARIO("heroes/raphen") { ShowHero(game, HeroID::hero1, 0.7F); }
SCENARIO("heroes/hadad") { ShowHero(game, HeroID::hero2, 0.35F); }
SCENARIO("heroes/sawber") { ShowHero(game, HeroID::hero3, 0.35F); }
SCENARIO("heroes/andor") { ShowHero(game, HeroID::hero4, 0.5F); }
SCENARIO("heroes/kanika") { ShowHero(game, HeroID::hero5, 1.2F); }
SCENARIO("heroes/woodie") { ShowHero(game, HeroID::hero6, 0.3F); }
SCENARIO("heroes/fiden") { ShowHero(game, HeroID::hero7, 0.8F); }
SCENARIO("heroes/grove") { ShowHero(game, HeroID::hero8, 0.85F); }

SCENARIO("heroes/team") {
  std::vector<HeroTeamStruct> team;
  // Slot 1 gets the hero with value 2 and slot 7 the one with value 8, leaving hero1 to lead.
  for (int slot = 1; slot <= 7; ++slot) team.push_back({static_cast<HeroID>(slot + 1), slot});
  GameDatas::SetHeroesTeam(HeroID::hero1, team);
  StartQuietField(game);
  game.Press({540, 400});
  // The press must arrive in a frame of its own before the move. The pointer then stays down, so
  // the team is walking in the picture.
  game.Step();
  game.Move({640, 560});
  Hero().Get<Hero_Immune>()->Immunity(3);
  game.StepSeconds(1.5F);
  game.Shoot();

  game.Release({640, 560});
  // Far more damage than a support can have health. The five seconds after it show that loss
  // settled before the leader falls too.
  Hit(*game.Find("support"), {1e6F});
  game.StepSeconds(5);
  // Comes 6.5 seconds after Immunity(3) was granted, so that the hit can land.
  Hit(Hero(), {1e6F});
  game.StepSeconds(1.5F);
  game.Shoot("fallen");
}

}  // namespace tf
