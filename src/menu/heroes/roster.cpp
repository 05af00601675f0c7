/*
 * Holds the lookups and event subscriptions that the hero and drone screens share, so that they
 * agree on when a level can be bought and when to redraw.
 */
#include "menu/heroes/roster.h"

#include "core/catalogue/resources_data.h"
#include "core/events/event_dispatcher.h"
#include "core/language/language_manager.h"
#include "core/save/game_datas.h"

namespace tf {

const HeroDatabase& Roster::Hero(HeroID heroID) {
  const HeroDatabase* hero = ResourcesData::GetHeroDatabase(heroID);
  // The catalogue must have a record for hero1, because the fallback is dereferenced without a
  // test.
  return hero ? *hero : *ResourcesData::GetHeroDatabase(HeroID::hero1);
}

bool Roster::CanLevelUp(const HeroDatabase* hero) {
  // The null test must stay first, as the rest read the record. Gold equal to the price is enough:
  // 500 buys a level costing 500.
  return hero && hero->unlocked() && !hero->isMaxLevel() && GameDatas::Gold() >= hero->priceUpgrade();
}

std::string Roster::LevelText(int level) { return Format(LanguageManager::GetText("roster_level"), level); }

void Roster::OnHeroesChanged(Referent* owner, const std::function<void()>& refresh) {
  for (const EventID event :
       {EventID::HeroUnlocked, EventID::HeroLevelChanged, EventID::HeroUsedChanged, EventID::HeroLevelSkillChanged}) {
    EventDispatcher::AddEvent(event, owner, refresh);
  }
}

void Roster::OnDronesChanged(Referent* owner, const std::function<void()>& refresh) {
  for (const EventID event : {EventID::DroneUnlocked, EventID::DroneLevelChanged, EventID::DroneUsedChanged}) {
    EventDispatcher::AddEvent(event, owner, refresh);
  }
}

}  // namespace tf
