/*
 * Declares the tab that lists vehicles and the card that it generates for each of them.
 */
#pragma once

#include "core/catalogue/vehicle_database.h"
#include "core/pools/element_struct.h"
#include "core/save/ids.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/shell/menu.h"

namespace tf {

/// A vehicle's card, which sells its next level.
class VehicleItem : public Component {
 public:
  Ref<Image> preview;
  Ref<Text> levelText;
  Ref<Text> describeText;
  Ref<Text> priceUpgradeText;
  // Either this or `maxObj` is active, depending on whether the vehicle has reached its highest
  // level.
  Ref<SceneObject> buttonUpgrade;
  Ref<SceneObject> maxObj;

  void Setup(const VehicleDatabase& value);
  void Upgrade();
  // The callback of the gem payment. Calling it directly raises the level without charging for it.
  void LevelUp();
  void OnChanged(VehicleID vehicleID);

 private:
  void OnStart() override;

  // Null until Setup, which stores the address of its argument, so the entry must outlive the
  // card.
  const VehicleDatabase* database = nullptr;

  DESCRIBE(VehicleItem, Component, preview, levelText, describeText, priceUpgradeText, buttonUpgrade, maxObj, Upgrade)
};

/// Lists the catalogue's vehicles.
class TabVehicles : public Component, public IMenuItem {
 public:
  ElementStruct vehicleStruct;

  void Generate();

 private:
  void OnStart() override { Generate(); }

  DESCRIBE(TabVehicles, Component, vehicleStruct)
};

}  // namespace tf
