#pragma once

#include "core/boards/board_interfaces.h"
#include "core/widgets/scroll_rect_fixed.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "menu/shell/menu.h"
#include "menu/shop/chest_shop_item.h"

namespace tf {

class TabShop : public Component, public IMenuItem {
  DESCRIBE(TabShop, Component)
};

/// Lights the shop's badge while the free chest is ready.
class ShopMenuItemNotification : public Component, public INotice {
 public:
  /// The shop's free chest, whose wait the badge keeps.
  Ref<NormalChestShopItem> chest;

  bool NoticeActivate() override { return chest->IsFree(); }

  DESCRIBE(ShopMenuItemNotification, Component, chest)
};

/// The shop as a board, for a player who is short of gold or gems.
class BoardShop : public Component, public IBoard, public IShopBoard {
 public:
  Ref<ScrollRectFixed> scrollRect;

  void GotoGold() override { GlideTo(0); }
  void GotoGem() override { GlideTo(kGemPosition); }
  void GotoChest() { GlideTo(1); }

 private:
  static constexpr float kGemPosition = 0.35F;
  static constexpr float kGlideDelay = 0.5F;

  void GlideTo(float position) { scrollRect->SetPosition({0, position}, kGlideDelay); }

  DESCRIBE(BoardShop, Component, scrollRect, GotoGold, GotoGem, GotoChest)
};

/// Sells `bonus` gold for `price` gems.
class GoldShopItem : public Component {
 public:
  Ref<Text> bonusText;
  Ref<Text> priceText;
  int bonus = 0;
  int price = 0;

  void Setup();
  void Buy();
  void Claim();

 private:
  void OnStart() override { Setup(); }

  DESCRIBE(GoldShopItem, Component, bonusText, priceText, bonus, price, Buy)
};

}  // namespace tf
