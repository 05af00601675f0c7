/*
 * Draws and edits the support team saved for the currently selected hero. An edit reads the saved
 * list, changes that copy and writes the whole list back, so no team is kept in the board itself.
 * Drawing is separate: Setup reads the save afresh at the start and whenever the team or the used
 * hero changes.
 */
#include "menu/heroes/board_hero_team.h"

#include "core/catalogue/resources_data.h"
#include "core/events/event_dispatcher.h"
#include "core/language/language_manager.h"
#include "core/save/game_datas.h"
#include "core/util/text_utils.h"
#include "core/widgets/game_object_renderer.h"
#include "engine/content/register.h"
#include "engine/ui/text.h"
#include "menu/heroes/popup_select_hero_team.h"
#include "menu/heroes/roster.h"

namespace tf {
namespace {

std::vector<HeroTeamStruct> ReadTeam() { return GameDatas::GetHeroesTeam(GameDatas::heroSelected()); }
void SaveTeam(const std::vector<HeroTeamStruct>& team) { GameDatas::SetHeroesTeam(GameDatas::heroSelected(), team); }
auto FindSlot(std::vector<HeroTeamStruct>& team, int slotIndex) {
  return std::ranges::find(team, slotIndex, &HeroTeamStruct::slot);
}

}  // namespace

REGISTER(HeroTeamSlot, BoardHeroTeam);

void HeroTeamSlot::Setup(const HeroDatabase* database) { ren->SetPrefabs(database ? database->preview : Template()); }

void HeroTeamSlot::Select() {
  popupSelectHeroTeam->Object().SetActive(true);
  popupSelectHeroTeam->Setup(GameDatas::heroSelected(), slotIndex());
}

void BoardHeroTeam::OnStart() {
  Setup();
  EventDispatcher::AddEvent(EventID::HeroesTeamChanged, this, &BoardHeroTeam::Setup);
  EventDispatcher::AddEvent(EventID::HeroUsedChanged, this, &BoardHeroTeam::Setup);
}

void BoardHeroTeam::Setup() {
  std::vector<HeroTeamStruct> team = ReadTeam();
  // Hidden slots are filled too. A slot without an entry gets null, which clears the hero it
  // showed before.
  for (HeroTeamSlot* slot : Object().GetAllInChildren<HeroTeamSlot>(Inactive::include)) {
    const auto entry = FindSlot(team, slot->slotIndex());
    slot->Setup(entry != team.end() ? ResourcesData::GetHeroDatabase(entry->heroID) : nullptr);
  }
  noticeText->text =
      Format(LanguageManager::GetText("notice_hero_team_ability"),
             GameExtension::ToColor(Count(team) * HeroDatabase::kResistancePerSupportHero, TextColor::damageColor));
  mainRen->SetPrefabs(Roster::Hero(GameDatas::heroSelected()).preview);
  highlight->SetActive(true);
}

void BoardHeroTeam::AddSlot(int slotIndex, HeroID heroID) {
  std::vector<HeroTeamStruct> team = ReadTeam();
  // Removing the hero's old entry first keeps them from standing in two slots. With A in slot 1
  // and B in slot 2, putting A in slot 2 drops A's entry and then overwrites B's, leaving only A
  // in slot 2. The search must follow the removal, which shifts the entries.
  std::erase_if(team, [heroID](const HeroTeamStruct& entry) { return entry.heroID == heroID; });
  if (const auto entry = FindSlot(team, slotIndex); entry != team.end()) {
    entry->heroID = heroID;
  } else {
    team.push_back({heroID, slotIndex});
  }
  SaveTeam(team);
}

void BoardHeroTeam::RemoveSlot(int slotIndex) {
  std::vector<HeroTeamStruct> team = ReadTeam();
  // For a slot that is already empty, the list is saved back unchanged.
  if (const auto entry = FindSlot(team, slotIndex); entry != team.end()) team.erase(entry);
  SaveTeam(team);
}

void BoardHeroTeam::ResetTeam() { SaveTeam({}); }

}  // namespace tf
