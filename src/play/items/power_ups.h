#pragma once

#include "engine/content/template.h"
#include "play/items/item.h"

namespace tf {

/// Heals the hero by a share of the maximum.
class ItemMeat : public Item {
  void Use() override;

  DESCRIBE(ItemMeat, Item)
};

/// Speeds the hero up for a while.
class ItemSpeed : public Item {
  void Use() override;

  DESCRIBE(ItemSpeed, Item)
};

/// Hits everything in sight, harder with each stage.
class ItemBomb : public Item {
 public:
  LayerMask layerTarget;
  Template ShockWaveSource;

 private:
  void Use() override;

  DESCRIBE(ItemBomb, Item, layerTarget, ShockWaveSource)
};

/// Draws every experience gem on the map to the hero.
class ItemMagnet : public Item {
  void Use() override;

  DESCRIBE(ItemMagnet, Item)
};

}  // namespace tf
