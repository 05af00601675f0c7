/*
 * Picks a room's reward from the list for its rank and the bracket of the player's place, and
 * scales the lists by rank for authoring.
 */
#include "online/arena/arena_reward.h"

#include "engine/content/register.h"
#include "engine/math/numbers.h"
#include "online/arena/arena_setup.h"

namespace tf {
namespace {

constexpr float kGrowthPerRank = 0.5F;

struct Bracket {
  int lastPlace;
  std::vector<GiftPack> ArenaReward::RewardRank::* packs;
};

// GetGift's binary search needs the places in rising order, and the last bound catches every place
// beyond 39. Place 7 falls in the bracket that ends at 10.
constexpr std::array<Bracket, 6> kBrackets{{{1, &ArenaReward::RewardRank::top1},
                                            {2, &ArenaReward::RewardRank::top2},
                                            {3, &ArenaReward::RewardRank::top3},
                                            {10, &ArenaReward::RewardRank::top4_10},
                                            {39, &ArenaReward::RewardRank::top11_39},
                                            {std::numeric_limits<int>::max(), &ArenaReward::RewardRank::top40_50}}};

}  // namespace

REGISTER(ArenaReward);

Gifts ArenaReward::GetGift(int rank, int top) const {
  const RewardRank& rewards = rewardRanks[ArenaSetup::Clamped(rank) - 1];
  return GiftsOf(rewards.*std::ranges::lower_bound(kBrackets, top, {}, &Bracket::lastPlace)->packs);
}

// The factors run 1, 1.5, 2 and so on, up to 5.5 for rank 10. The stored counts are overwritten,
// so a second call would multiply them again.
void ArenaReward::Caculate() {
  float multiply = 1;
  for (RewardRank& rewards : rewardRanks) {
    for (const Bracket& bracket : kBrackets) Force(rewards.*bracket.packs, multiply);
    multiply += kGrowthPerRank;
  }
}

void ArenaReward::Force(std::vector<GiftPack>& giftPacks, float multiply) {
  for (GiftPack& pack : giftPacks) pack.count = ToInt(static_cast<float>(pack.count) * multiply);
}

std::string ArenaReward::Validate() const {
  return Count(rewardRanks) == ArenaSetup::rankMax ? "" : "needs one entry for each rank";
}

}  // namespace tf
