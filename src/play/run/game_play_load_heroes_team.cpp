/*
 * Places the saved support heroes in a ring, each at the offset of its slot, which Hero_Auto also
 * receives. The record and offset are set before InitObject, so initialisation can already use
 * them.
 */
#include "play/run/game_play_load_heroes_team.h"

#include "core/catalogue/game_setup.h"
#include "core/catalogue/resources_data.h"
#include "core/save/game_datas.h"
#include "engine/content/register.h"
#include "play/combat/object_init.h"
#include "play/companions/hero_auto.h"
#include "play/heroes/hero_data.h"

namespace tf {
namespace {

// The first slot lies to the right of the hero, and the others follow anticlockwise.
constexpr int kSlotCount = 8;
constexpr float kSlotDistance = 2.5F;

}  // namespace

void GamePlay_LoadHeroesTeam::OnStart() {
  for (const HeroTeamStruct& member : GameDatas::GetHeroesTeam(GameSetup::Current().heroSelected())) {
    const HeroDatabase* record = ResourcesData::GetHeroDatabase(member.heroID);
    if (!record || member.slot < 1 || member.slot > kSlotCount) continue;
    // Slots count from 1 and lie 45 degrees apart: slot 3 gives 45 * 2 = 90 degrees, straight up
    // at 2.5 units.
    const Vec2 offset = Direction(360.0F / kSlotCount * static_cast<float>(member.slot - 1)) * kSlotDistance;
    const SceneObject* support = record->sourceAuto.Instantiate(offset);
    support->Get<Hero_Data>()->database = record;
    support->Get<Hero_Auto>()->offset = offset;
    support->Get<ObjectInit>()->InitObject();
  }
}

REGISTER(GamePlay_LoadHeroesTeam);

}  // namespace tf
