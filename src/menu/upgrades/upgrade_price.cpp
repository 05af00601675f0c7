/*
 * Finds the currency in which an upgrade is sold and routes the balance check and the payment to
 * it through function pointers.
 */
#include "menu/upgrades/upgrade_price.h"

#include "core/notices/game_purchaser.h"
#include "core/save/game_datas.h"
#include "core/util/text_utils.h"
#include "engine/ui/format.h"

namespace tf {

UpgradePrice::UpgradePrice(const GeneralUpgradeDatabase& kind, int level) {
  const std::pair<int, Currency> offers[] = {
      {kind.GetPriceGold(level), {TextIcon::gold, GameDatas::Gold, GamePurchaser::UseGold}},
      {kind.GetPriceGem(level), {TextIcon::gem, GameDatas::Gem, GamePurchaser::UseGem}},
      {kind.GetPriceAncientCoin(level).value_or(0),
       {TextIcon::ancientCoin, GameDatas::AncientCoin, GamePurchaser::UseAncientCoin}}};
  for (const auto& offer : offers) {
    // A later offer replaces an earlier one, so ancient coins win over gems and gems over gold.
    // With 500 gold and no other price, the result is 500 gold.
    if (offer.first > 0) std::tie(amount, currency) = offer;
  }
}

std::string UpgradePrice::ToText() const { return currency ? Format("{0} {1}", currency->icon, amount) : ""; }

void UpgradePrice::Pay(const Callback<>& paid) const {
  // Without a currency nothing is charged and `paid` is not called, so the level cannot be gained
  // for free.
  if (currency) currency->spend(amount, paid);
}

}  // namespace tf
