/*
 * Fills the profile view from one Profile: texts, flag and character cells come straight from it,
 * while the arena rank is fetched by id and arrives later. The popup wraps the same table and
 * takes either a ready profile or an id, which it first resolves through a request.
 */
#include "menu/profile/profile_table.h"

#include "core/boards/popup_uis.h"
#include "core/catalogue/drone_database.h"
#include "core/catalogue/hero_database.h"
#include "core/catalogue/resources_data.h"
#include "core/language/language_manager.h"
#include "core/notices/game_notice.h"
#include "core/util/text_utils.h"
#include "engine/content/register.h"
#include "online/arena/arena_api.h"
#include "online/arena/arena_setup.h"
#include "platform/device.h"

namespace tf {
namespace {

std::string Amount(std::string_view key, std::string_view icon, int amount) {
  return Captioned(key, Format("{0} {1}", icon, amount));
}

// The catalogue decides which cells exist and the owned list only supplies levels: an entry {id,
// 4} gives an open cell of level 4, an absent id a locked one. The 1 passed for a locked cell is
// not shown.
template <class Id>
void AddCell(ElementStruct& grid, const Sprite& icon, Id id, const std::vector<std::pair<Id, int>>& owned) {
  const auto found = std::ranges::find(owned, id, &std::pair<Id, int>::first);
  const bool locked = found == owned.end();
  grid.Generate<CharacterProfileItem>()->Setup(icon, locked ? 1 : found->second, locked);
}

}  // namespace

REGISTER(CharacterProfileItem, ProfileTable, PopupProfilePlayer);

void CharacterProfileItem::Setup(const Sprite& icon, int level, bool locked) {
  preview->sprite = icon;
  levelText->text = locked ? "" : Format(LanguageManager::GetText("profile_short_level"), level);
  lockedObj->SetActive(locked);
}

void ProfileTable::Setup(const Profile& profile) {
  // Stored first, because ShowRank at the end asks for this id and compares the answer with it.
  id = profile.id;
  playerNameText->SetText(profile.playerName);
  levelText->text = Format(LanguageManager::GetText("profile_level"), profile.level);
  idText->text = Captioned("profile_id", id);
  expBar->fillAmount = profile.expRatio;
  flag->Setup(profile.national);
  stageText->text = Captioned("stage_unlocked", GameExtension::ToColor(profile.stageUnlocked, TextColor::highlight));
  starText->text = Amount("star_collected", TextIcon::star, profile.starCollected);
  goldText->text = Amount("gold_collected", TextIcon::gold, profile.goldCollected);
  gemText->text = Amount("gem_collected", TextIcon::gem, profile.gemCollected);
  ShowCharacters(profile);
  ShowRank();
}

void ProfileTable::ShowCharacters(const Profile& profile) {
  heroStruct.Clear();
  droneStruct.Clear();
  for (const HeroDatabase* hero : ResourcesData::GetHeroDatabases()) {
    AddCell(heroStruct, hero->icon, hero->heroID, profile.heroes);
  }
  for (const DroneDatabase* drone : ResourcesData::GetDroneDatabases()) {
    AddCell(droneStruct, drone->icon, drone->droneID, profile.drone);
  }
}

void ProfileTable::ShowRank() {
  // Stands in until the answer comes, and stays if there is no arena data for the player.
  rank->SetRank(ArenaSetup::rankMin);
  // The lambda keeps its own copy of the id, so an answer for player A is dropped once the table
  // shows player B.
  const auto show = [this, asked = id](const std::optional<Arena::PlayerData>& player) {
    if (player && asked == id) rank->SetRank(player->rank);
  };
  ArenaAPI::GetPlayerData(id, {this, show});
}

void ProfileTable::CopyID() {
  Device::SetClipboard(id);
  GameNotice::PushNotice(LanguageManager::GetText("notice_coppied_id"));
}

PopupProfilePlayer* PopupProfilePlayer::Open() {
  return Popup_UIs::OpenPopup<PopupProfilePlayer>("PopupProfilePlayer");
}

void PopupProfilePlayer::Setup(const std::string& id) {
  if (!id.empty()) Profile::GetProfile(id, {this, &PopupProfilePlayer::OnLoaded});
}

void PopupProfilePlayer::OnLoaded(const std::optional<Profile>& profile) {
  // Without a profile there is nothing to show, so the popup hides itself.
  if (!profile) return Object().SetActive(false);
  Setup(*profile);
}

}  // namespace tf
