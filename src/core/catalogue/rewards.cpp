/*
 * Picks the gifts that a won stage or a newly opened zone brings.
 */
#include "core/catalogue/rewards.h"

#include "engine/content/register.h"

namespace tf {
namespace {

constexpr int kFirstRewardedZone = 2;

}  // namespace

Gifts VictoryReward::GetGifts(GameLevel gameLevel) const {
  if (gameLevel == GameLevel::normal) return GiftsOf(giftPacksEasy);
  return GiftsOf(gameLevel == GameLevel::hard ? giftPacksHard : giftPacksVeryHard);
}

Gifts ZoneReward::GetGifts(int zone) const {
  // Zone 2 reads entry 0, so with three entries zone 4 reads the last and zones 1 and 5 get
  // nothing.
  if (zone < kFirstRewardedZone || zone - kFirstRewardedZone >= Count(zoneRewardStructs)) return {};
  return GiftsOf(zoneRewardStructs[zone - kFirstRewardedZone].giftPacks);
}

REGISTER(VictoryReward, ZoneReward);

}  // namespace tf
