/*
 * Lists the heroes who can fill one slot and hands the chosen one to the team board. Each row
 * remembers the slot and hero it was set up with, so a tap needs nothing more from the popup than
 * to be hidden.
 */
#include "menu/heroes/popup_select_hero_team.h"

#include "core/catalogue/resources_data.h"
#include "core/save/game_datas.h"
#include "engine/content/register.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/heroes/board_hero_team.h"
#include "menu/heroes/roster.h"

namespace tf {

REGISTER(HeroTeamItem, PopupSelectHeroTeam);

void HeroTeamItem::Setup(const HeroDatabase& database, int slot, bool selected) {
  slotIndex = slot;
  heroID = database.heroID;
  image->sprite = database.icon;
  image->SetNativeSize();
  levelText->text = Roster::LevelText(database.level());
  selectedObj->SetActive(selected);
}

void HeroTeamItem::Select() {
  GetInParents<BoardHeroTeam>()->AddSlot(slotIndex, heroID);
  GetInParents<PopupSelectHeroTeam>()->Object().SetActive(false);
}

void PopupSelectHeroTeam::Setup(HeroID main, int slotIndex) {
  const std::vector<HeroTeamStruct> team = GameDatas::GetHeroesTeam(main);
  // Rows from the previous opening go first, or they would be listed again with their old slot.
  heroStruct.Clear();
  for (const HeroDatabase* hero : ResourcesData::GetHeroDatabases()) {
    if (hero->heroID == main || !hero->unlocked()) continue;
    // A hero in the team is marked but still offered, since picking them moves them to this slot.
    const bool inTeam = std::ranges::find(team, hero->heroID, &HeroTeamStruct::heroID) != team.end();
    if (auto* row = heroStruct.Generate<HeroTeamItem>()) row->Setup(*hero, slotIndex, inTeam);
  }
  notice->SetActive(heroStruct.objs.empty());
}

}  // namespace tf
