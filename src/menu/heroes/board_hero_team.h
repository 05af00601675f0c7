#pragma once

#include "core/boards/board_interfaces.h"
#include "core/catalogue/hero_database.h"
#include "engine/scene/component.h"

namespace tf {

class GameObjectRenderer;
class PopupSelectHeroTeam;
class Text;

/// One place in the ring round the main hero.
class HeroTeamSlot : public Component {
 public:
  Ref<GameObjectRenderer> ren;
  Ref<PopupSelectHeroTeam> popupSelectHeroTeam;

  int slotIndex() const { return Object().SiblingIndex() + 1; }
  /// None empties it.
  void Setup(const HeroDatabase* database);
  void Select();

  DESCRIBE(HeroTeamSlot, Component, ren, popupSelectHeroTeam, Select)
};

/// The selected hero's team of support heroes, in which no hero and no slot appears twice.
class BoardHeroTeam : public Component, public IBoard {
 public:
  Ref<GameObjectRenderer> mainRen;
  Ref<Text> noticeText;
  Ref<SceneObject> highlight;

  void Setup();
  /// A hero who is in the team already moves, and whoever stood in the slot leaves.
  void AddSlot(int slotIndex, HeroID heroID);
  void RemoveSlot(int slotIndex);
  void ResetTeam();

 private:
  void OnStart() override;

  DESCRIBE(BoardHeroTeam, Component, mainRen, noticeText, highlight, RemoveSlot, ResetTeam)
};

}  // namespace tf
