#pragma once

#include "engine/render/sprite_renderer.h"
#include "play/items/item.h"

namespace tf {

class EquipmentDatabase;

/// Gold for the run, which is saved when the run ends. It is worth less in the arena and the endless mode.
class ItemGold : public Item {
 public:
  int gold = 0;

 private:
  void Use() override;

  DESCRIBE(ItemGold, Item, gold)
};

/// Ten gems, saved at once.
class ItemGem : public Item {
  void Use() override;

  DESCRIBE(ItemGem, Item)
};

/// An ancient coin, saved at once.
class ItemAncientCoin : public Item {
  void Use() override;

  DESCRIBE(ItemAncientCoin, Item)
};

/// A piece of equipment of a random kind, saved at once.
class ItemEquipment : public Item {
 public:
  Ref<SpriteRenderer> icon;

 private:
  void Use() override;
  void OnEnable() override;

  const EquipmentDatabase* database = nullptr;

  DESCRIBE(ItemEquipment, Item, icon)
};

}  // namespace tf
