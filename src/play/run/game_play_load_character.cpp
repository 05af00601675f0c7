/*
 * Puts the selected hero and drone on the field and connects the two skill loaders to them. On
 * wake the hero must come first, because the drone is placed at the hero's position and told to
 * follow it; OnStart adds vehicles in the first stage only. A later change of hero runs LoadHero
 * again, then points the drone at the new object and refreshes VehicleSpawner and the talents.
 */
#include "play/run/game_play_load_character.h"

#include "core/catalogue/equipment_data.h"
#include "core/catalogue/game_setup.h"
#include "core/catalogue/hero_database.h"
#include "core/catalogue/resources_data.h"
#include "core/pools/pooling_manager.h"
#include "engine/content/register.h"
#include "platform/log.h"
#include "play/combat/object_init.h"
#include "play/companions/drones/drone_skill.h"
#include "play/companions/vehicles/vehicle_charge.h"
#include "play/companions/vehicles/vehicle_spawner.h"
#include "play/heroes/hero_data.h"
#include "play/heroes/hero_motor.h"
#include "play/heroes/hero_skill.h"
#include "play/hud/skill_loader.h"
#include "play/run/game_play_data.h"

namespace tf {
namespace {

const Vec2 kEntrance(-4, 0);

// An id without a record falls back to hero1, and a catalogue without hero1 ends in Log::Fatal, so
// callers get a reference and need no null check.
const HeroDatabase& HeroOrDefault(HeroID heroID) {
  const HeroDatabase* record = ResourcesData::GetHeroDatabase(heroID);
  if (!record) record = ResourcesData::GetHeroDatabase(HeroID::hero1);
  if (!record) Log::Fatal("The catalogue lacks the first hero.");
  return *record;
}

bool IsAlive(const SceneObject* fighter) { return fighter && fighter->Get<Base_Data>()->isLife(); }

}  // namespace

REGISTER(GamePlay_LoadCharacter);

void GamePlay_LoadCharacter::OnWake() {
  Instance = this;
  LoadHero(GameSetup::Current().heroSelected());
  LoadDrone();
}

void GamePlay_LoadCharacter::OnStart() {
  if (!GameSetup::Current().isFirstStage()) return;
  for (const Template& source : vehiclesSource) {
    auto* vehicle = PoolingManager::GetObjectPooled<Vehicle_Charge>(source, currentHero->Position());
    vehicle->Init();
    vehicle->ForceUse(*currentHero->Get<Knot_Head>());
  }
}

void GamePlay_LoadCharacter::LoadHero(HeroID heroID) {
  // Held separately because currentHero is overwritten below. The old hero is switched off rather
  // than destroyed here, so its position can still be read for the new one.
  SceneObject* old = currentHero;
  if (old) old->SetActive(false);
  const HeroDatabase& record = HeroOrDefault(heroID);
  currentHero = record.source.Instantiate(old ? old->Position() : kEntrance);
  currentHero->Get<Hero_Data>()->database = &record;
  currentHero->Get<ObjectInit>()->InitObject();
  // Only the first hero starts at kEntrance and has to move in; a replacement stays where the old
  // one stood.
  currentHero->Get<Hero_Motor>()->moveToCenter = !old;
  for (const Knot_Body* link : GamePlay_Data::KnotBodys()) currentHero->Get<Knot_Head>()->AddKnot(link->Object());
  WireHeroSkill(record);
}

void GamePlay_LoadCharacter::WireHeroSkill(const HeroDatabase& record) {
  const auto stats = record.GetData();
  // The equipment value is a percentage: 20 turns a reload of 10 seconds into 10 * (1 - 0.2) = 8.
  const float reload = stats->timeLoadSkill * (1 - EquipmentValues::current().percentageReduceTimeLoadSkill / 100);
  // Bound to this hero's own Hero_Skill, so the loader must be wired again whenever LoadHero
  // replaces the hero. The condition below looks up currentHero at each check instead.
  heroSkillLoader->onAction = {currentHero->Get<Hero_Skill>(), &Hero_Skill::Action};
  heroSkillLoader->condition = {this, [this] { return IsAlive(currentHero); }};
  heroSkillLoader->Setup(record.mainSkillIcon, stats->maxSkill, reload);
}

void GamePlay_LoadCharacter::LoadDrone() {
  const DroneDatabase* record = ResourcesData::GetDroneDatabase(GameSetup::Current().droneSelected());
  // A drone marked commingSoon counts as none: the hint shows in place of the button, and
  // currentDrone stays empty, which IEChangeHero has to allow for.
  const bool hasDrone = record && !record->commingSoon();
  droneSkillHint->SetActive(!hasDrone);
  droneSkillLoader->Object().SetActive(hasDrone);
  if (!hasDrone) return;

  currentDrone = record->source.Instantiate(currentHero->Position());
  currentDrone->Get<Drone_FollowHero>()->SetFollow(currentHero);
  auto& data = *currentDrone->Get<Drone_Data>();
  data.database = record;
  currentDrone->Get<ObjectInit>()->InitObject();

  droneSkillLoader->onAction = {currentDrone->Get<Drone_Skill>(), &Drone_Skill::Action};
  droneSkillLoader->condition = {this, [this] { return IsAlive(currentHero) && IsAlive(currentDrone); }};
  // Read after InitObject, from the drone's current data rather than from the record. Unlike the
  // hero's reload, this one gets no equipment reduction here.
  droneSkillLoader->Setup(record->iconSkill, data.currentData().maxSkill, data.currentData().timeLoadSkill);
}

Routine GamePlay_LoadCharacter::IEChangeHero(HeroID heroID) {
  LoadHero(heroID);
  if (currentDrone) currentDrone->Get<Drone_FollowHero>()->SetFollow(currentHero);
  VehicleSpawner::Instance->Init();
  co_await EndOfFrame();
  GamePlay_Data::ReloadTalents();
}

}  // namespace tf
