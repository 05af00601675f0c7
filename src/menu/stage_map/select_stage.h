#pragma once

#include "engine/scene/component.h"
#include "menu/stage_map/stage_item.h"

namespace tf {

/// The stage map. When it starts it glides to the stage to play.
class SelectStage : public Component {
 public:
  static inline Ref<SelectStage> Instance;

  /// Null when the map has no such node.
  StageItem* GetStageItem(int stage) const;
  int GetCountStage() const { return Count(stageItems); }
  void SelectStageItem(const StageItem& stageItem);

 private:
  void OnWake() override;
  void OnStart() override;

  std::vector<StageItem*> stageItems;

  DESCRIBE(SelectStage, Component)
};

/// Marks the scenery of one zone of the map.
class Zone : public Component {
  DESCRIBE(Zone, Component)
};

}  // namespace tf
