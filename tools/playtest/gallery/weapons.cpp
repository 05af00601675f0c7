/*
 * Photographs each listed weapon at levels 1 and 6 amid a crowd, and the effects in a grid. The
 * weapon scenarios are not written out: AddScenarios registers one for each pair of talent and
 * level while the program starts up, and each later calls ShowWeapon with its own values.
 */
#include "core/catalogue/resources_data.h"
#include "core/catalogue/talent_database.h"
#include "core/save/game_datas.h"
#include "core/util/enum_names.h"
#include "play/run/game_play_data.h"
#include "playtest/quiet_field.h"
#include "playtest/scenario.h"

namespace tf {
namespace {

constexpr int kCrowd = 26;

/// Takes the talent to `level` among beetles too tough to die.
void ShowWeapon(Photographer& game, TalentID talent, int level, float seconds) {
  // A hero's own talent needs that hero, who must be selected before the field starts.
  if (const HeroID owner = ResourcesData::GetTalentDatabase(talent)->heroID; owner != HeroID::none) {
    GameDatas::SetHeroSelected(owner);
  }
  StartQuietField(game);
  PlaceToughCrowd(kCrowd);
  game.Step();
  // Each call adds one level, so level 6 takes six. The wait after it counts from the last.
  for (int i = 0; i < level; ++i) GamePlay_Data::AddTalent(talent);
  game.StepSeconds(seconds);
  game.Shoot();
}

bool AddScenarios() {
  // Each with the moment at which it shows best.
  constexpr std::pair<TalentID, float> kWeapons[] = {
      {TalentID::magnetic, 0.9F},   {TalentID::sawBlade, 0.8F},    {TalentID::oilBottle, 1.4F},
      {TalentID::lightning, 0.22F}, {TalentID::slashVortex, 0.7F}, {TalentID::axe, 1},
      {TalentID::blackHole, 1.2F},  {TalentID::drillShot, 0.45F},  {TalentID::mines, 1.9F},
      {TalentID::rocket, 1.6F},     {TalentID::laserVortex, 0.7F}, {TalentID::earthquake, 0.2F},
      {TalentID::laser, 0.22F},     {TalentID::missile, 1.25F},    {TalentID::penetrating, 2.62F}};
  for (const auto& [talent, seconds] : kWeapons) {
    for (int level : {1, 6}) {
      // Captures by copy, since the scenario runs long after the loop's variables are gone.
      Photographer::Add(fmt::format("weapons/{}-{}", EnumName(talent), level),
                        [=](Photographer& game) { ShowWeapon(game, talent, level, seconds); });
    }
  }
  return true;
}

// Its initialiser does the registering; the value itself carries nothing.
const bool kAdded = AddScenarios();

}  // namespace

SCENARIO("weapons/effects") {
  StartQuietField(game);
  constexpr std::string_view kEffects[] = {"impact",
                                           "impact_energy",
                                           "impact_hostile",
                                           "muzzle_flash",
                                           "explosion_small",
                                           "explosion",
                                           "explosion_hostile",
                                           "explosion_large",
                                           "death",
                                           "death_green",
                                           "death_ice",
                                           "sparkle",
                                           "dust",
                                           "smoke",
                                           "heal",
                                           "freeze",
                                           "shock_ring",
                                           "shock_ring_hostile",
                                           "danger_ring"};
  for (int i = 0; i < Count(kEffects); ++i) {
    // Four to a row, 2.7 apart: effect 6 is in column 2 of row 1, at (1.4, 4).
    PlaceOnField(fmt::format("play/effects/{}", kEffects[i]), Vec2(i % 4, -(i / 4)) * 2.7F + Vec2(-4, 6.7F));
  }
  // The effects play on between the pictures, which show them at 5 and at 14 frames.
  game.Step(5);
  game.Shoot("early");
  game.Step(9);
  game.Shoot("late");
}

}  // namespace tf
