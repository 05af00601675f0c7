#pragma once

#include "menu/equipment/owned_item.h"
#include "menu/tutorial/tutorial_base.h"

namespace tf {

/// Leads to the start of a stage. Its last hint lasts until the scene is left.
class GameMenu_Tutorial_StageHandle : public GameMenu_Tutorial_Base {
 public:
  Ref<SceneObject> buttonMap;
  Ref<SceneObject> buttonPlay;

  RoutineHandle PlayStage(int stage) { return Run(IEPlayStage(stage)); }
  RoutineHandle EnterStage(int stage) { return Run(IEEnterStage(stage)); }

 private:
  Routine IEPlayStage(int stage);
  Routine IEEnterStage(int stage);

  DESCRIBE(GameMenu_Tutorial_StageHandle, GameMenu_Tutorial_Base, buttonMap, buttonPlay)
};

/// Leads to the first point in the hero's damage skill, if it has none there and one to spend.
class GameMenu_Tutorial_HeroHandle : public GameMenu_Tutorial_Base {
 public:
  Ref<SceneObject> buttonHero;
  Ref<SceneObject> buttonUpgrade;
  Ref<SceneObject> buttonUpgradeDamage;

  RoutineHandle Upgrade() { return Run(IEUpgrade()); }

 private:
  Routine IEUpgrade();

  DESCRIBE(GameMenu_Tutorial_HeroHandle, GameMenu_Tutorial_Base, buttonHero, buttonUpgrade, buttonUpgradeDamage)
};

/// Leads to selecting a drone that is not in use.
class GameMenu_Tutorial_DroneHandle : public GameMenu_Tutorial_Base {
 public:
  Ref<SceneObject> buttonHero;
  Ref<SceneObject> buttonTabDrone;
  Ref<SceneObject> buttonSelectDrone;

  RoutineHandle SelectDrone(DroneID droneID) { return Run(IESelectDrone(droneID)); }

 private:
  Routine IESelectDrone(DroneID droneID);

  DESCRIBE(GameMenu_Tutorial_DroneHandle, GameMenu_Tutorial_Base, buttonHero, buttonTabDrone, buttonSelectDrone)
};

/// Leads to equipping an item.
class GameMenu_Tutorial_EquipmentHandle : public GameMenu_Tutorial_Base {
 public:
  Ref<SceneObject> buttonHero;
  Ref<SceneObject> buttonTabEquipment;
  Ref<SceneObject> buttonSelectEquipment;

  RoutineHandle SelectEquipment(const OwnedItem& item) { return Run(IESelectEquipment(item)); }

 private:
  Routine IESelectEquipment(OwnedItem item);

  DESCRIBE(GameMenu_Tutorial_EquipmentHandle, GameMenu_Tutorial_Base, buttonHero, buttonTabEquipment,
           buttonSelectEquipment)
};

/// Leads to the profile, and a signed-in player on to the backup.
class GameMenu_Tutorial_ProfileHandle : public GameMenu_Tutorial_Base {
 public:
  Ref<SceneObject> buttonProfile;
  Ref<SceneObject> buttonBackup;

  RoutineHandle Backup() { return Run(IEBackup()); }

 private:
  Routine IEBackup();

  DESCRIBE(GameMenu_Tutorial_ProfileHandle, GameMenu_Tutorial_Base, buttonProfile, buttonBackup)
};

}  // namespace tf
