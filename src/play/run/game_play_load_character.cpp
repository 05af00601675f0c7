#include "play/run/game_play_load_character.h"

#include "core/catalogue/equipment_data.h"
#include "core/catalogue/game_setup.h"
#include "core/catalogue/hero_database.h"
#include "core/catalogue/resources_data.h"
#include "engine/content/register.h"
#include "play/combat/object_init.h"
#include "play/heroes/hero_data.h"
#include "play/heroes/hero_motor.h"
#include "play/heroes/hero_skill.h"
#include "play/hud/skill_loader.h"
#include "play/run/game_play_data.h"
#include "platform/log.h"

namespace tf {
namespace {

const Vec2 kEntrance(-4, 0);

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

void GamePlay_LoadCharacter::LoadHero(HeroID heroID) {
  SceneObject* old = currentHero;
  if (old) old->SetActive(false);
  const HeroDatabase& record = HeroOrDefault(heroID);
  currentHero = record.source.Instantiate(old ? old->Position() : kEntrance);
  currentHero->Get<Hero_Data>()->database = &record;
  currentHero->Get<ObjectInit>()->InitObject();
  currentHero->Get<Hero_Motor>()->moveToCenter = !old;
  WireHeroSkill(record);
}

void GamePlay_LoadCharacter::WireHeroSkill(const HeroDatabase& record) {
  const auto stats = record.GetData();
  const float reload = stats->timeLoadSkill * (1 - EquipmentValues::current().percentageReduceTimeLoadSkill / 100);
  heroSkillLoader->onAction = {currentHero->Get<Hero_Skill>(), &Hero_Skill::Action};
  heroSkillLoader->condition = {this, [this] { return IsAlive(currentHero); }};
  heroSkillLoader->Setup(record.mainSkillIcon, stats->maxSkill, reload);
}

void GamePlay_LoadCharacter::LoadDrone() {
  droneSkillHint->SetActive(!currentDrone);
  droneSkillLoader->Object().SetActive(currentDrone);
}

Routine GamePlay_LoadCharacter::IEChangeHero(HeroID heroID) {
  LoadHero(heroID);
  co_await EndOfFrame();
  GamePlay_Data::ReloadTalents();
}

}  // namespace tf
