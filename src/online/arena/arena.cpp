/*
 * Fills a new run from the local player, turns a room's creation time to and from its stored text,
 * and ranks the room's runs.
 */
#include "online/arena/arena.h"

#include <algorithm>

#include "core/catalogue/game_setup.h"
#include "core/save/game_datas.h"
#include "core/save/json_parse.h"
#include "online/arena/arena_setup.h"
#include "online/sign_in/service_manager.h"

namespace tf {

DateTime ArenaRoom::Info::timeCreated() const { return JsonParse::FromJson<DateTime>(timeCreatedJson); }

void ArenaRoom::Info::SetTimeCreated(DateTime value) { timeCreatedJson = JsonParse::ToJson(value); }

ArenaRun ArenaRun::GetMine() {
  return {.id = ServiceManager::GetUser().id,
          .playerName = GameDatas::playerName(),
          .playerLevel = GameDatas::playerLevel(),
          .countryCode = GameDatas::national(),
          .heroSelected = GameSetup::Current().heroSelected()};
}

int ArenaRun::CompareTo(const ArenaRun& other) const {
  // Time decides first and kills only break a tie, so 90 seconds with 5 kills beats 80 seconds
  // with 50.
  const auto order = std::tie(time, countKilled) <=> std::tie(other.time, other.countKilled);
  return (order > 0) - (order < 0);
}

bool ArenaRoom::avaiable() const { return activate && std::ssize(playerDatas) < ArenaSetup::limit; }

std::vector<ArenaRun> ArenaRoom::Standing() const {
  std::vector<ArenaRun> runs;
  runs.reserve(playerDatas.size());
  for (const auto& [id, run] : playerDatas) runs.push_back(run);
  // The arguments' order puts the best first; runs that tie keep the map's order, by player id.
  std::ranges::stable_sort(runs, [](const ArenaRun& a, const ArenaRun& b) { return a.CompareTo(b) > 0; });
  return runs;
}

}  // namespace tf
