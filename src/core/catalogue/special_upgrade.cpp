/*
 * Answers price, order and ownership questions from two parallel arrays and the saved next level.
 */
#include "core/catalogue/special_upgrade.h"

#include "core/save/game_datas.h"

namespace tf {

static_assert(SpecialUpgrade::levelsActivate.size() == SpecialUpgrade::pricesUpgrade.size());

std::optional<int> SpecialUpgrade::GetPriceUpgrade(int level) {
  const auto place = std::ranges::find(levelsActivate, level);
  if (place == levelsActivate.end()) return std::nullopt;
  // Level 8 sits at index 3, so it costs 5.
  return pricesUpgrade[place - levelsActivate.begin()];
}

int SpecialUpgrade::GetNextLevel(int level) {
  const auto place = std::ranges::find(levelsActivate, level);
  if (place == levelsActivate.end()) return levelsActivate.front();
  return level == levelsActivate.back() ? kFinished : *std::next(place);
}

bool SpecialUpgrade::IsOwned(int level) {
  const int next = GameDatas::GetLevelSpecialUpgrade();
  // kFinished is -1, below every level, so the comparison alone would call a finished track
  // unowned.
  return next == kFinished || level < next;
}

}  // namespace tf
