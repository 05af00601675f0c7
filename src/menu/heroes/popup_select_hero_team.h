#pragma once

#include "core/catalogue/hero_database.h"
#include "core/pools/element_struct.h"
#include "engine/scene/component.h"

namespace tf {

class Image;
class Text;

/// A hero on offer for a slot of the team.
class HeroTeamItem : public Component {
 public:
  Ref<Image> image;
  Ref<Text> levelText;
  /// The hero is in the team already.
  Ref<SceneObject> selectedObj;

  void Setup(const HeroDatabase& database, int slot, bool selected);
  void Select();

 private:
  int slotIndex = 0;
  HeroID heroID = HeroID::none;

  DESCRIBE(HeroTeamItem, Component, image, levelText, selectedObj, Select)
};

/// Offers every owned hero but the main one. It lies beneath the team board.
class PopupSelectHeroTeam : public Component {
 public:
  ElementStruct heroStruct;
  /// Shown when there is nobody to pick.
  Ref<SceneObject> notice;

  void Setup(HeroID main, int slotIndex);

  DESCRIBE(PopupSelectHeroTeam, Component, heroStruct, notice)
};

}  // namespace tf
