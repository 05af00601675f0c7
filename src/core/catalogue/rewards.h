#pragma once

#include "core/catalogue/gift.h"

namespace tf {

/// What winning a stage brings at each difficulty.
class VictoryReward : public Record {
 public:
  std::vector<GiftPack> giftPacksEasy;
  std::vector<GiftPack> giftPacksHard;
  std::vector<GiftPack> giftPacksVeryHard;

  Gifts GetGifts(GameLevel gameLevel) const;

  DESCRIBE(VictoryReward, Record, giftPacksEasy, giftPacksHard, giftPacksVeryHard)
};

struct ZoneRewardStruct {
  std::vector<GiftPack> giftPacks;
  DESCRIBE_FIELDS(ZoneRewardStruct, giftPacks)
};

/// What opening a zone brings.
class ZoneReward : public Record {
 public:
  /// From zone 2 on.
  std::vector<ZoneRewardStruct> zoneRewardStructs;

  /// Empty for a zone without an entry.
  Gifts GetGifts(int zone) const;

  DESCRIBE(ZoneReward, Record, zoneRewardStructs)
};

}  // namespace tf
