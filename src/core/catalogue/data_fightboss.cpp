/*
 * Joins a boss-fight level with its saved boss level and scales its gifts by both.
 */
#include "core/catalogue/data_fightboss.h"

#include "core/catalogue/growth.h"
#include "core/save/game_datas.h"
#include "engine/content/register.h"

namespace tf {
namespace {

constexpr float kBossLevelStep = 0.05F;
constexpr float kFightLevelStep = 0.1F;
constexpr float kHighestFactor = 2;

}  // namespace

int DataFightboss::levelBoss() const { return GameDatas::GetLevelBossFightboss(level); }

void DataFightboss::SetLevelBoss(int value) const { GameDatas::SetLevelBossFightboss(level, value); }

Gifts DataFightboss::GetGifts() const {
  // The cap holds the product, not each factor: 1.5 times 1.6 would be 2.4, so the gifts grow by 2
  // and a count of 30 becomes 60.
  const float factor = std::min(Growth(kBossLevelStep, levelBoss()) * Growth(kFightLevelStep, level), kHighestFactor);
  Gifts gifts = GiftsOf(giftPacks);
  for (const auto& gift : gifts) gift->count = ToInt(factor * static_cast<float>(gift->count));
  return gifts;
}

REGISTER(DataFightboss);

}  // namespace tf
