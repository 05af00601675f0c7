/*
 * Instantiates the map recorded for the selected stage as the scene wakes; a stage without a
 * record ends in Log::Fatal, since a run needs its ground.
 */
#include "play/run/map.h"

#include "core/catalogue/game_setup.h"
#include "core/catalogue/map_database.h"
#include "core/catalogue/resources_data.h"
#include "engine/content/register.h"
#include "platform/log.h"

namespace tf {

REGISTER(Map, GamePlay_LoadMap, Wall);

void GamePlay_LoadMap::OnWake() {
  const int stage = GameSetup::Current().stageSelected;
  const MapDatabase* map = ResourcesData::GetMapDatabase(stage);
  if (!map) Log::Fatal(fmt::format("The catalogue has no map for stage {}.", stage));
  map->source.Instantiate();
}

}  // namespace tf
