#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "platform/clock.h"

namespace tf {

struct BonusChestShop {
  int rank = 1;
  /// A weight; a chest's need not add up to 100.
  int percentage = 0;

  DESCRIBE_FIELDS(BonusChestShop, rank, percentage)
};

/// Sells chests, one or ten at a time. Each holds an item of a random kind, its rank drawn from `bonus`.
class ChestShopItem : public Component {
 public:
  Ref<Text> priceTextX1;
  Ref<Text> priceTextX10;
  std::vector<BonusChestShop> bonus;
  int priceX1 = 0;
  int priceX10 = 0;
  /// Opens with the special chest's look.
  bool vip = false;

  virtual void Setup();
  void BuyX1() { Buy(1, priceX1); }
  void BuyX10() { Buy(kBundle, priceX10); }
  /// The items are saved before they are shown.
  void Claim(int count);
  int GetRankRandom() const;

  std::string Validate() const override;

 protected:
  void OnStart() override { Setup(); }

 private:
  static constexpr int kBundle = 10;

  void Buy(int count, int price);

  DESCRIBE(ChestShopItem, Component, priceTextX1, priceTextX10, bonus, priceX1, priceX10, vip, BuyX1, BuyX10)
};

/// A chest that an advert also opens, once every few hours.
class NormalChestShopItem : public ChestShopItem {
 public:
  Ref<SceneObject> buttonOpenByGem;
  Ref<SceneObject> buttonOpenByAds;
  /// Hours. All free chests share one saved time, so they had best wait alike.
  int timeGetAds = 5;

  /// Whether the last advert's wait is over.
  bool IsFree() const;

  void Setup() override;
  void OpenWithAds();

 private:
  void OnStart() override;
  void OnAdvertWatched();
  /// When an advert watched now would let the chest be opened free again.
  DateTime FreeAgainAt() const { return Clock::Now().AddHours(timeGetAds); }

  DESCRIBE(NormalChestShopItem, ChestShopItem, buttonOpenByGem, buttonOpenByAds, timeGetAds, OpenWithAds)
};

}  // namespace tf
