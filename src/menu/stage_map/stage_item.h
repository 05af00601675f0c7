#pragma once

#include "engine/scene/component.h"
#include "engine/ui/element.h"
#include "engine/ui/text.h"
#include "menu/stage_map/stage_star.h"

namespace tf {

/// The dots of the path that leads on from a stage: its direct children.
class Node_StageItem : public Component {
 public:
  void ShowAllChild() { SetAlpha(1); }
  void HideAllChild() { SetAlpha(kDimmed); }
  /// Lights them one after another.
  void ShowAllChildStage() { Run(IELight()); }

 private:
  static constexpr float kDimmed = 0.5F;

  void SetAlpha(float alpha);
  Routine IELight();

  DESCRIBE(Node_StageItem, Component)
};

/// A stage's node on the map. Its place among its siblings gives its number.
class StageItem : public Component {
 public:
  Ref<StageStar> star;
  Ref<Text> stageText;
  Ref<SceneObject> passObj;
  Ref<SceneObject> currentObj;
  Ref<SceneObject> lockedObj;
  Ref<Node_StageItem> nodeStageItemObj;
  /// The map's content, which the latest stage won brings into view.
  Ref<Element> parentGObj;

  int stage() const { return Object().SiblingIndex() + 1; }

  void Setup();
  void Select();

 private:
  void OnStart() override;
  void SetupPath();

  bool locked = true;
  bool commingSoon = false;

  DESCRIBE(StageItem, Component, star, stageText, passObj, currentObj, lockedObj, nodeStageItemObj, parentGObj, Select)
};

}  // namespace tf
