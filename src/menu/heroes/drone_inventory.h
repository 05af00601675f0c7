#pragma once

#include "core/catalogue/drone_database.h"
#include "menu/heroes/roster_card.h"

namespace tf {

class DroneInventoryItem : public RosterCard {
 public:
  const DroneDatabase* database = nullptr;

  void Setup(const DroneDatabase& drone);
  void Select();
  bool NoticeActivate() override { return false; }

 private:
  void OnStart() override;

  DESCRIBE(DroneInventoryItem, RosterCard, Select)
};

/// A card for every drone of the catalogue.
class DroneInventory : public Component {
 public:
  Template droneInventoryItemSource;
  Ref<SceneObject> droneInventoryItemParent;

  /// Null when it has no card.
  DroneInventoryItem* GetItem(DroneID droneID) const;

 private:
  void OnStart() override { GenerateDroneList(); }
  void GenerateDroneList();

  std::vector<DroneInventoryItem*> items;

  DESCRIBE(DroneInventory, Component, droneInventoryItemSource, droneInventoryItemParent)
};

/// Shows the selected drone, or a stand-in.
class DronePreview : public Component {
 public:
  Ref<Image> preview;
  Ref<Text> nameText;
  Sprite ImageDefault;

  void Setup();

 private:
  void OnStart() override;

  DESCRIBE(DronePreview, Component, preview, nameText, ImageDefault)
};

}  // namespace tf
