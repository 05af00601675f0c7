#pragma once

#include "core/catalogue/gift.h"

namespace tf {

/// What a closed room pays, by its rank and the player's place.
class ArenaReward : public Record {
 public:
  struct RewardRank {
    std::vector<GiftPack> top1, top2, top3, top4_10, top11_39, top40_50;

    DESCRIBE_FIELDS(RewardRank, top1, top2, top3, top4_10, top11_39, top40_50)
  };

  /// From the lowest rank to the highest.
  std::vector<RewardRank> rewardRanks;

  /// Grants nothing. The rank is held to those that exist.
  Gifts GetGift(int rank, int top) const;

  /// For authoring: raises the counts of each rank by half for every rank below it.
  void Caculate();
  static void Force(std::vector<GiftPack>& giftPacks, float multiply);

  std::string Validate() const override;

  DESCRIBE(ArenaReward, Record, rewardRanks)
};

}  // namespace tf
