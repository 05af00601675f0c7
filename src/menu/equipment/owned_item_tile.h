#pragma once

#include "core/widgets/equipment_preview.h"
#include "core/widgets/image_parts.h"
#include "engine/ui/text.h"
#include "menu/equipment/owned_item.h"

namespace tf {

/// A tile that stands for an owned item, and shows it afresh whenever it changes.
class OwnedItemTile : public EquipmentPreview {
 public:
  const OwnedItem& item() const { return owned; }
  void Setup(OwnedItem value);

 protected:
  void OnStart() override;
  /// Updates the marks that lie over the tile.
  virtual void OnSetup() = 0;
  void OpenInfomation() const;

 private:
  void OnEquipmentChanged(const EquipmentKey& key);

  OwnedItem owned;

  DESCRIBE(OwnedItemTile, EquipmentPreview)
};

}  // namespace tf
