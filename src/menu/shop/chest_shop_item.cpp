/*
 * Sells chests for gems and, for the normal kind, also for a watched advert. Buy hands
 * GamePurchaser a callback that leads to Claim, while OpenWithAds reaches the same Claim through
 * OnAdvertWatched. Claim grants the items first, with a rank drawn for each, and then opens the
 * popup that shows them. The normal chest chooses between its two buttons in Setup, by comparing
 * the saved time with the clock.
 */
#include "menu/shop/chest_shop_item.h"

#include "core/boards/popup_uis.h"
#include "core/catalogue/equipment_database.h"
#include "core/catalogue/resources_data.h"
#include "core/events/event_dispatcher.h"
#include "core/events/event_id.h"
#include "core/language/language_manager.h"
#include "core/notices/game_purchaser.h"
#include "core/save/game_datas.h"
#include "core/util/text_utils.h"
#include "core/util/weighted_pick.h"
#include "engine/content/register.h"
#include "engine/math/random.h"
#include "engine/ui/format.h"
#include "menu/rewards/chest_popups.h"
#include "online/adverts/ad_manager.h"
#include "online/analytics/game_analytics.h"
#include "platform/clock.h"

namespace tf {
namespace {

constexpr char kAdvertPlace[] = "chest_shop";

std::string PriceText(int count, int price) {
  return Format("{0} x{1}\n<size=120%>{2} {3}", LanguageManager::GetText("open"), count, TextIcon::gem, price);
}

}  // namespace

REGISTER(ChestShopItem, NormalChestShopItem);

void ChestShopItem::Setup() {
  priceTextX1->text = PriceText(1, priceX1);
  priceTextX10->text = PriceText(kBundle, priceX10);
}

void ChestShopItem::Buy(int count, int price) {
  GamePurchaser::UseGem(price, {this, [this, count] { Claim(count); }});
}

void ChestShopItem::Claim(int count) {
  std::vector<PopupChestEquipment::Item> items;
  const auto& kinds = ResourcesData::GetEquipmentDatabases();
  // The kind is drawn anew for each item, so ten chests can repeat one. With an empty catalogue
  // there is nothing to pick from, and the loop is skipped.
  while (Count(items) < count && !kinds.empty()) {
    const EquipmentDatabase* kind = Random::Pick(kinds);
    items.push_back({kind, kind->GetEquipmentProperty(kind->Grant(GetRankRandom()))});
  }
  if (auto* popup = Popup_UIs::OpenPopup<PopupChestEquipment>("PopupChestEquipment"))
    popup->Setup(std::move(items), vip);
}

int ChestShopItem::GetRankRandom() const {
  const BonusChestShop* drawn = PickByWeight(bonus);
  // When nothing is drawn, the item gets rank 1.
  return drawn ? drawn->rank : 1;
}

std::string ChestShopItem::Validate() const {
  const bool sound = std::ranges::all_of(bonus, [](const BonusChestShop& entry) {
    return entry.rank >= 1 && entry.rank <= EquipmentRankConverter::kMaxRank && entry.percentage >= 0;
  });
  return sound ? "" : "ranks run from 1 to 6, and weights from 0";
}

bool NormalChestShopItem::IsFree() const { return GameDatas::TimeGetAdsChestNormal(FreeAgainAt()) < Clock::Now(); }

void NormalChestShopItem::OnStart() {
  ChestShopItem::OnStart();
  // The base OnStart has already run the overridden Setup, so the buttons are chosen before the
  // first event comes.
  EventDispatcher::AddEvent(EventID::TimeGetAdsChestNormal, this, &NormalChestShopItem::Setup);
}

void NormalChestShopItem::Setup() {
  ChestShopItem::Setup();
  const bool isFree = IsFree();
  buttonOpenByAds->SetActive(isFree);
  buttonOpenByGem->SetActive(!isFree);
}

void NormalChestShopItem::OpenWithAds() {
  AdManager::Instance()->ShowRewardEvent({this, &NormalChestShopItem::OnAdvertWatched}, kAdvertPlace);
}

void NormalChestShopItem::OnAdvertWatched() {
  Claim(1);
  // The end of the wait is saved, not its start: with 5 hours, an advert watched at 14:00 saves
  // 19:00.
  GameDatas::SetTimeGetAdsChestNormal(FreeAgainAt());
  GameAnalytics::LogEventWatchVideo(kAdvertPlace);
}

}  // namespace tf
