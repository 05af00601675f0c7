#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tf {

/// Shows the run's level and experience, and opens the talent board once for each level gained.
/// It must start before GamePlay_Data, whose first level is then a gain like any other.
class ExpCatcher : public Component {
 public:
  Ref<Text> levelText;
  Ref<Image> expBar;
  /// A flash for each gain. It hides itself.
  Ref<SceneObject> highlightObj;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnLevelChanged();
  void OnExpChanged();
  Routine IESelectTalents(int count);

  /// The level up to which choices have been queued.
  int levelCurrent = 1;

  DESCRIBE(ExpCatcher, Component, levelText, expBar, highlightObj)
};

}  // namespace tf
