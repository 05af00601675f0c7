#pragma once

#include "core/boards/board_interfaces.h"
#include "core/catalogue/equipment_database.h"
#include "core/catalogue/gift.h"
#include "core/pools/element_struct.h"
#include "core/widgets/rewards_list.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/component.h"

namespace tf {

/// Opens a chest, then shows what it held. The rewards have been granted already.
class ChestPopup : public Component, public IPopup {
 public:
  std::string stateOpen;
  std::string stateIdleOpen;
  Ref<SceneObject> buttonContinue;

 protected:
  void Open(Skeleton& chest);
  virtual void Reveal() = 0;

 private:
  void OnWake() override;
  void OnAnimationComplete(const std::string& animation);

  DESCRIBE(ChestPopup, Component, stateOpen, stateIdleOpen, buttonContinue)
};

/// Reveals new equipment one item after another.
class PopupChestEquipment : public ChestPopup {
 public:
  struct Item {
    const EquipmentDatabase* kind;
    EquipmentProperty property;
  };

  ElementStruct equipmentStruct;
  /// The ordinary chest and the special one.
  std::array<Ref<Skeleton>, 2> skeletonGraphics;

  void Setup(std::vector<Item> items, bool vip);

 private:
  void Reveal() override { Run(IEReveal()); }
  Routine IEReveal();

  std::vector<Item> equipments;

  DESCRIBE(PopupChestEquipment, ChestPopup, equipmentStruct, skeletonGraphics)
};

/// Reveals a list of gifts all at once.
class PopupChestReward : public ChestPopup {
 public:
  Ref<RewardsList> rewardsList;

  void Setup(Gifts value);

 private:
  void Reveal() override { rewardsList->Setup(gifts); }

  Gifts gifts;

  DESCRIBE(PopupChestReward, ChestPopup, rewardsList)
};

}  // namespace tf
