/*
 * Photographs what fights beside the hero, and the enemy groups that cross the field from the
 * side. The scenarios share one pattern: start a run with a hero who cannot die, add a crowd or a
 * group, step to a chosen moment and shoot. Times are counted from the event before them, so
 * moving a step shifts the moment seen. Most scenarios register through SCENARIO, while the
 * stages' side groups are added by a loop during static initialisation.
 */
#include "core/catalogue/data_spawn_enemies.h"
#include "core/catalogue/resources_data.h"
#include "core/save/game_datas.h"
#include "engine/ui/element.h"
#include "play/companions/vehicles/vehicle_charge.h"
#include "play/enemies/enemy_motor.h"
#include "play/enemies/spawning.h"
#include "play/heroes/hero_take_damage.h"
#include "play/run/field_spawners.h"
#include "play/run/game_play_load_character.h"
#include "play/run/side_spawners.h"
#include "playtest/quiet_field.h"
#include "playtest/scenario.h"

namespace tf {
namespace {

// Looked up afresh on each call and dereferenced, so it needs a run whose hero is loaded.
SceneObject& Hero() { return *GamePlay_LoadCharacter::CurrentHero(); }

// The flag sits on the hero, so it can only be set after the field has started. It keeps the crowd
// from ending the run before the picture.
void StartUnharmed(Photographer& game, const GameSetup& setup = {.stageSelected = 5}) {
  StartQuietField(game, setup);
  Hero().Get<Hero_TakeDamage>()->isUnDead = true;
}

// `strike` and `cast` are how long after they begin its attack and its skill are best seen.
void ShowDrone(Photographer& game, DroneID droneID, float strike, float cast) {
  // The choice of drone goes into the save before the run starts, so that the run starts with it.
  GameDatas::SetDroneSelected(droneID);
  StartUnharmed(game);
  game.StepSeconds(3);
  PlaceToughCrowd(18);
  // Counted from the crowd's arrival; the three seconds before it let the drone settle with
  // nothing to attack.
  game.StepSeconds(strike);
  game.Shoot("attack");
  game.Tap("DroneSkill");
  game.StepSeconds(cast);
  game.Shoot("skill");
}

SCENARIO("drones/craze") { ShowDrone(game, DroneID::craze, 0.6F, 0.9F); }
SCENARIO("drones/fronzy") { ShowDrone(game, DroneID::fronzy, 0.45F, 0.8F); }
SCENARIO("drones/coron") { ShowDrone(game, DroneID::coron, 0.23F, 0.5F); }
SCENARIO("drones/tornado") { ShowDrone(game, DroneID::tornado, 0.55F, 0.8F); }

// The vehicle comes from the pool and is readied by Init before use. The reference stays the
// pool's, so the caller must not delete it.
Vehicle_Charge& Park(std::string_view kind, Vec2 position) {
  const Template source = Template::Load("companions/vehicles/" + std::string(kind));
  auto& vehicle = *PoolingManager::GetObjectPooled<Vehicle_Charge>(source, position);
  vehicle.Init();
  return vehicle;
}

SCENARIO("companions/vehicles") {
  StartUnharmed(game);
  std::vector<Vehicle_Charge*> vehicles;
  for (const char* kind : {"machineGun", "freezeGun", "lightning", "shield", "heal", "burn"}) {
    // Taken before the push, so it is this vehicle's index. The six stand in two columns and three
    // rows: index 0 gives (-1, -1) * 3.5 + (0, -1.1) = (-3.5, -4.6), and index 5 gives (0, 1) *
    // 3.5 + (0, -1.1) = (0, 2.4).
    const int i = Count(vehicles);
    vehicles.push_back(&Park(kind, Vec2(i % 2 - 1, i / 2 - 1) * 3.5F + Vec2(0, -1.1F)));
  }
  game.StepSeconds(1.6F);
  game.Shoot("waiting");

  // All are hitched to the hero's own knot in the order in which they were parked.
  for (Vehicle_Charge* vehicle : vehicles) vehicle->OnUse(*Hero().Get<Knot_Head>());
  const Vec2 thumb(400, 500);
  Driver::Press(thumb);
  for (const Vec2& way : {Vec2(0, -1), Vec2(-1, 0), Vec2(0, 1)}) {
    // Press and Move only queue events. This frame lets the press arrive before the first move,
    // which steers the hero from the thumb's starting point.
    game.Step();
    // Offsets are from the first touch, not the last position: the thumb goes to (400, 350), then
    // (250, 500), then (400, 650).
    Driver::Move(thumb + way * 150.0F);
    game.StepSeconds(0.85F);
  }
  Driver::Release(thumb);
  PlaceToughCrowd(12);
  game.StepSeconds(0.55F);
  game.Shoot("chain");
}

void ShowActiveSkill(Photographer& game, std::string_view button, float seconds) {
  StartUnharmed(game);
  game.Tap(button);
  // Placed after the tap, so `seconds` runs from the use of the skill and the arrival of the crowd
  // alike.
  PlaceToughCrowd(30);
  game.StepSeconds(seconds);
  game.Shoot();
}

SCENARIO("companions/bomber") { ShowActiveSkill(game, "AirBomb", 3.1F); }
SCENARIO("companions/ice_sheet") { ShowActiveSkill(game, "Ice", 1.75F); }

SCENARIO("companions/poison") {
  StartUnharmed(game);
  // Borrows the range and lifetime of the stage's own spawner, so the pool matches the game's. The
  // world must hold at least one.
  const PoisonSpawner& spawner = *World::FindAll<PoisonSpawner>().front();
  SpawnPoison(spawner.poisonSource, {-1, 4}, {}, spawner.range, spawner.timeLife);
  game.StepSeconds(1);
  game.Shoot();
}

// The first group of a stage, on its way across the view.
void ShowSideGroup(Photographer& game, int stage, bool withWarning) {
  StartUnharmed(game, {.stageSelected = stage});
  const Template& source = ResourcesData::GetDataSpawnEnemies(stage)->spawnerSources.front().source.front();
  // With a spawn time of zero the group need not wait for its turn in the stage.
  source.Instantiate()->Get<EnemyDirectionSpawner>()->SetTimeSpawn(0);
  game.WaitFor("SideWarnings/Sign");
  game.StepSeconds(0.7F);
  if (withWarning) game.Shoot("warning");
  // Waits on position, not time, since groups differ in speed: any member within 2.5 units of the
  // origin will do, for up to 20 seconds.
  game.WaitUntil(
      "the group",
      [] {
        return std::ranges::any_of(World::FindAll<Enemy_Motor_Direction>(),
                                   [](auto* member) { return Length(member->Position()) < 2.5F; });
      },
      2 * Driver::kPatience);
  game.Shoot();
}

// A group from the right, at the height of the skill buttons.
SCENARIO("side_groups/warning-beside-skills") {
  StartUnharmed(game);
  WarningManager::Instance->CallWaring({100, Element::WorldBoxOf(*game.Find("DroneHint")).Centre().y});
  game.StepSeconds(0.7F);
  game.Shoot();
}

// The initialiser runs the loop before main, which is how the scenarios get registered. Stage 2
// becomes "side_groups/stage02" and is the only one that also shoots the warning. The lambda
// copies `stage`, because it runs long after the loop has ended.
const bool kSideGroups = [] {
  for (const int stage : {2, 6, 7, 8, 9, 10, 12, 13, 18}) {
    Photographer::Add(fmt::format("side_groups/stage{:02}", stage),
                      [stage](Photographer& game) { ShowSideGroup(game, stage, stage == 2); });
  }
  return true;
}();

}  // namespace
}  // namespace tf
