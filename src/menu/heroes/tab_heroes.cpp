/*
 * Shows one hero's figures and buttons and carries out what the player does with that hero. Both
 * ways of showing a hero end in the overload that takes a record, which sets the current record
 * that the buttons then act on. The card's frame is tracked apart from it, so a redraw after a
 * saved change leaves the frame alone.
 */
#include "menu/heroes/tab_heroes.h"

#include "core/boards/board_uis.h"
#include "core/catalogue/game_setup.h"
#include "core/catalogue/resources_data.h"
#include "core/events/event_dispatcher.h"
#include "core/save/game_datas.h"
#include "core/scenes/loading_manager.h"
#include "core/util/text_utils.h"
#include "core/widgets/game_object_renderer.h"
#include "engine/content/register.h"
#include "menu/heroes/board_hero_infomation.h"
#include "menu/heroes/hero_inventory.h"

namespace tf {

REGISTER(TabHeroes, HeroMenuItemNotification);

void TabHeroes::OnStart() {
  Roster::OnHeroesChanged(this, [this] {
    // A change can arrive before any hero has been shown, and then there is nothing to redraw.
    if (database) ShowHero(*database);
  });
}

void TabHeroes::OnBegin() {
  // The selected hero is shown without going through a card, so the frame from the last visit is
  // taken off.
  Frame(nullptr);
  ShowHero(Roster::Hero(GameDatas::heroSelected()));
}

void TabHeroes::ShowHero(const HeroDatabase& hero) {
  database = &hero;
  // The record is set before this event goes out, so a listener that reads it finds the new hero.
  EventDispatcher::PostEvent(EventID::HeroShowingChanged);
  preview->SetPrefabs(hero.preview);
  nameText->text = hero.heroName;
  levelText->text = std::to_string(hero.level());
  const auto data = hero.GetData();
  damageText->text = GameExtension::NumberText(data->damage);
  hpText->text = GameExtension::NumberText(data->maxHp);
  buttonUpgrade->SetActive(hero.unlocked());
  buttonUnlock->SetActive(!hero.unlocked());
  buttonSelect->SetActive(hero.unlocked() && !hero.used());
  selectedObj->SetActive(hero.unlocked() && hero.used());
}

void TabHeroes::ShowHero(HeroInventoryItem& item) {
  if (item.database->commingSoon) return;
  Frame(&item);
  ShowHero(*item.database);
}

void TabHeroes::Frame(HeroInventoryItem* item) {
  // Unframing comes before framing so that tapping the same card twice leaves it framed.
  if (itemSelected) itemSelected->Selecting(false);
  itemSelected = item;
  if (item) item->Selecting(true);
}

void TabHeroes::Select() {
  if (database->unlocked()) GameDatas::SetHeroSelected(database->heroID);
}

void TabHeroes::TeamMatch() {
  if (!database->unlocked()) return;
  // The team board edits the selected hero's team, so the hero shown must be selected before it
  // opens.
  Select();
  Board_UIs::Instance->OpenBoard("BoardHeroTeam");
}

void TabHeroes::Try() {
  // The run's settings are filled in before the play scene is loaded.
  GameSetup& setup = GameSetup::Current();
  setup.heroTry = database->heroID;
  setup.gameMode = GameMode::tryHero;
  setup.stageSelected = 1;
  LoadingManager::LoadScene(kPlayScene);
}

void TabHeroes::ShowInfomation() {
  Board_UIs::Instance->Open<BoardHeroInfomation>(BoardHeroInfomation::kName)->Setup(*database);
}

bool TabHeroes::NoticeActivate() { return Roster::CanLevelUp(database); }

bool HeroMenuItemNotification::NoticeActivate() {
  return std::ranges::any_of(ResourcesData::GetHeroDatabases(), [](const HeroDatabase* hero) {
    return hero->unlocked() && hero->priceUpgrade() <= GameDatas::Gold();
  });
}

}  // namespace tf
