/*
 * Fills the rows and separators of a room's standing from the data of a run. In both, the sign of
 * `rankPlus` picks the mark: above zero for rising, below zero for dropping, and none at zero.
 */
#include "menu/arena/arena_rows.h"

#include "core/catalogue/drone_database.h"
#include "core/catalogue/hero_database.h"
#include "core/catalogue/resources_data.h"
#include "core/util/text_utils.h"
#include "engine/content/register.h"
#include "menu/profile/profile_table.h"
#include "online/arena/arena_api.h"

namespace tf {

REGISTER(ArenaPlayerItem, ArenaBarrierItem);

void ArenaPlayerItem::Setup(int rank, int rankPlus, const ArenaRun& data) {
  const auto& [rise, drop] = rankPlusObjs;
  rise->SetActive(rankPlus > 0);
  drop->SetActive(rankPlus < 0);
  ShowPlace(rank, data.playerName);
  countKilledText->text = Captioned("arena_killed", data.countKilled);
  timeText->text = GameExtension::GetDisplay(data.time);

  const HeroDatabase* hero = ResourcesData::GetHeroDatabase(data.heroSelected);
  // A hero that is not in the catalogue is shown as hero1. A missing drone hides its slot instead.
  if (!hero) hero = ResourcesData::GetHeroDatabase(HeroID::hero1);
  herosUsedItem->Setup(hero->icon);
  const DroneDatabase* drone = ResourcesData::GetDroneDatabase(data.droneSelected);
  droneUsedItem->Setup(drone ? drone->icon : Sprite());
  // Set both ways, because a row can be filled again with another run.
  droneUsedItem->Object().SetActive(drone != nullptr);

  // Kept for ShowProfile, which has no other link to the run.
  id = data.id;
  const bool mine = id == ArenaAPI::id();
  borderMineObj->SetActive(mine);
  SetBackground(LookOf(rank, mine));
  avatar->SetNational(data.countryCode);
}

void ArenaPlayerItem::ShowProfile() { PopupProfilePlayer::Show(id); }

void ArenaBarrierItem::Setup(int rankPlus) {
  describe->text = RankChangeText(rankPlus);
  upObj->SetActive(rankPlus > 0);
  downObj->SetActive(rankPlus < 0);
}

}  // namespace tf
