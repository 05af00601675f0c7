#pragma once

#include "core/boards/board_interfaces.h"
#include "core/save/ids.h"
#include "core/widgets/image_parts.h"
#include "core/widgets/rewards_list.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "menu/shell/item_state.h"
#include "menu/stage_map/stage_star.h"

namespace tf {

/// The button of one difficulty.
class StageLevel : public Component {
 public:
  Ref<SceneObject> selectedObj;
  Ref<SceneObject> starObj;
  /// Sprite 0 is the normal look and sprite 1 the locked one.
  Ref<ImageUI> imageUI;
  Ref<ImageMaterial> icon;
  GameLevel gameLevel = GameLevel::normal;

  void Setup(ItemState state);
  void Select();
  void Selected(bool value) { selectedObj->SetActive(value); }
  /// Whether it can be played.
  bool IsActivate() const { return activate; }

 private:
  bool activate = false;

  DESCRIBE(StageLevel, Component, selectedObj, starObj, imageUI, icon, gameLevel, Select)
};

/// Chooses the difficulty of a stage and launches it. Each difficulty opens when the one below has been won.
class BoardSelectLevel : public Component, public IBoard {
 public:
  Ref<StageStar> star;
  Ref<Text> stageText;
  Ref<Text> describeText;
  Ref<RewardsList> rewardsList;

  void Setup(int value);
  void SelectLevel(StageLevel* level);
  /// With a locked difficulty selected, it only moves the selection to one that can be played.
  void Play();

 private:
  void OnWake() override { stageLevels = Object().GetAllInChildren<StageLevel>(); }
  void SelectHardestOpen();

  std::vector<StageLevel*> stageLevels;
  Ref<StageLevel> stageLevel;
  int stage = 1;

  DESCRIBE(BoardSelectLevel, Component, star, stageText, describeText, rewardsList, Play)
};

}  // namespace tf
