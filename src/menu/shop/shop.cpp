/*
 * Sells gold for gems: Buy asks GamePurchaser for the price, and Claim, handed over as the
 * callback, adds the gold to the save and plays the effect.
 */
#include "menu/shop/shop.h"

#include "core/effects/effect_manager.h"
#include "core/notices/game_purchaser.h"
#include "core/save/game_datas.h"
#include "core/util/text_utils.h"
#include "engine/content/register.h"
#include "engine/math/numbers.h"
#include "engine/ui/format.h"

namespace tf {

REGISTER(TabShop, ShopMenuItemNotification, BoardShop, GoldShopItem);

void GoldShopItem::Setup() {
  bonusText->text = Format("+{0:0,0}", bonus);
  priceText->text = Format("{0} {1}", TextIcon::gem, price);
}

void GoldShopItem::Buy() { GamePurchaser::UseGem(price, {this, &GoldShopItem::Claim}); }

void GoldShopItem::Claim() {
  // The sum saturates, so a huge balance stops at the limit instead of overflowing.
  GameDatas::SetGold(SaturatedSum(GameDatas::Gold(), bonus));
  EffectManager::GoldPop(&Object());
}

}  // namespace tf
