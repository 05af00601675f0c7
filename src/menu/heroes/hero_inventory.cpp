/*
 * Builds the hero cards and handles a tap on one. A card redraws itself from its record when a
 * hero changes, and passes a permitted choice to the heroes tab above it, which shows the hero and
 * frames the card.
 */
#include "menu/heroes/hero_inventory.h"

#include "core/catalogue/resources_data.h"
#include "core/language/language_manager.h"
#include "core/notices/game_notice.h"
#include "core/save/game_datas.h"
#include "engine/content/register.h"
#include "menu/heroes/tab_heroes.h"

namespace tf {
namespace {

constexpr float kIconScale = 0.7F;

}  // namespace

REGISTER(HeroInventoryItem, HeroInventory);

void HeroInventoryItem::OnStart() {
  Roster::OnHeroesChanged(this, [this] { Setup(*database); });
}

void HeroInventoryItem::Setup(const HeroDatabase& hero) {
  database = &hero;
  Show(hero, hero.commingSoon);
  // The scale applies on top of the native size set by Show: an icon 100 wide appears 70 wide.
  if (!hero.commingSoon) icon->Object().SetLocalScale(kIconScale);
}

void HeroInventoryItem::Select() {
  // This test comes first, so an unreached stage is reported even for a hero still to come.
  if (GameDatas::StageCurrent() < database->stageUnlock) {
    return GameNotice::PushNotice(Format(LanguageManager::GetText("notice_requireUnlockArena"), database->stageUnlock));
  }
  if (database->commingSoon) return GameNotice::PushNoticeCommingSoon();
  GetInParents<TabHeroes>()->ShowHero(*this);
}

bool HeroInventoryItem::NoticeActivate() {
  // The hero on show gets no notice on their card, as the tab gives its own.
  return Roster::CanLevelUp(database) && database != GetInParents<TabHeroes>()->database;
}

void HeroInventory::GenerateHeroList() {
  for (const HeroDatabase* hero : ResourcesData::GetHeroDatabases()) {
    heroInventoryItemSource.Instantiate(heroInventoryItemParent)->Get<HeroInventoryItem>()->Setup(*hero);
  }
}

}  // namespace tf
