#pragma once

#include "menu/heroes/roster_card.h"

namespace tf {

class HeroInventoryItem : public RosterCard {
 public:
  /// The frame round the card that is being looked at.
  Ref<SceneObject> selectingObj;
  const HeroDatabase* database = nullptr;

  void Setup(const HeroDatabase& hero);
  /// Shows the hero in the tab, or says why not.
  void Select();
  void Selecting(bool value) { selectingObj->SetActive(value); }
  bool NoticeActivate() override;

 private:
  void OnStart() override;

  DESCRIBE(HeroInventoryItem, RosterCard, selectingObj, Select)
};

/// A card for every hero of the catalogue.
class HeroInventory : public Component {
 public:
  Template heroInventoryItemSource;
  Ref<SceneObject> heroInventoryItemParent;

 private:
  void OnStart() override { GenerateHeroList(); }
  void GenerateHeroList();

  DESCRIBE(HeroInventory, Component, heroInventoryItemSource, heroInventoryItemParent)
};

}  // namespace tf
